/*
 * A card viewer fixed to the fifth sail topic, array index 4.
 */
#pragma once

#include "card_viewer.h"

class SailFive : public CardViewer {
    Q_OBJECT
public:
    explicit SailFive(QWidget* parent);
};
