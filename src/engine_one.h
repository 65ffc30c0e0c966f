/*
 * Card viewer bound to engine::topics[0], the section's first content.
 */
#pragma once

#include "card_viewer.h"

class EngineOne : public CardViewer {
    Q_OBJECT
public:
    explicit EngineOne(QWidget* parent);
};
