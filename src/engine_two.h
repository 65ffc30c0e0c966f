/*
 * Card viewer bound to engine::topics[1]; EnginePart opens it for tab 1.
 */
#pragma once

#include "card_viewer.h"

class EngineTwo : public CardViewer {
    Q_OBJECT
public:
    explicit EngineTwo(QWidget* parent);
};
