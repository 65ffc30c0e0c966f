// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz_runner.h"

class QuizTwo : public QuizRunner {
    Q_OBJECT
public:
    explicit QuizTwo(QWidget* parent);
};
