#pragma once

#include "card_viewer.h"

class SailTwo : public CardViewer {
    Q_OBJECT
public:
    explicit SailTwo(QWidget* parent);
};
