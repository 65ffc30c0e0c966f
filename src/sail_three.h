/*
 * A card viewer for the third sail topic, with its own rectangle.
 */
#pragma once

#include "card_viewer.h"

class SailThree : public CardViewer {
    Q_OBJECT
public:
    explicit SailThree(QWidget* parent);
};
