/*
 * Card viewer bound to engine::topics[4]; EnginePart opens it for tab 4.
 */
#pragma once

#include "card_viewer.h"

class EngineFive : public CardViewer {
    Q_OBJECT
public:
    explicit EngineFive(QWidget* parent);
};
