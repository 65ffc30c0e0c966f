/*
 * Card viewer bound to engine::topics[2]; EnginePart opens it for tab 2.
 */
#pragma once

#include "card_viewer.h"

class EngineThree : public CardViewer {
    Q_OBJECT
public:
    explicit EngineThree(QWidget* parent);
};
