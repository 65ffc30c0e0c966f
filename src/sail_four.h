/*
 * A card viewer fixed to the fourth sail topic, array index 3.
 */
#pragma once

#include "card_viewer.h"

class SailFour : public CardViewer {
    Q_OBJECT
public:
    explicit SailFour(QWidget* parent);
};
