/*
 * Card viewer bound to engine::topics[3]; EnginePart opens it for tab 3.
 */
#pragma once

#include "card_viewer.h"

class EngineFour : public CardViewer {
    Q_OBJECT
public:
    explicit EngineFour(QWidget* parent);
};
