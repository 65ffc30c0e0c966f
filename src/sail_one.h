/*
 * A card viewer fixed to the first sail topic, array index 0.
 */
#pragma once

#include "card_viewer.h"

class SailOne : public CardViewer {
    Q_OBJECT
public:
    explicit SailOne(QWidget* parent);
};
