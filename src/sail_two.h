// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "card_viewer.h"

class SailTwo : public CardViewer {
    Q_OBJECT
public:
    explicit SailTwo(QWidget* parent);
};
