// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tab_section.h"

// The quiz section: four quiz tabs over the runner of the active quiz.
class QuizPart : public TabSection {
    Q_OBJECT
public:
    explicit QuizPart(QWidget* parent);

public slots:
    void quiz_one();
    void quiz_two();
    void quiz_three();
    void quiz_four();

private:
    QPushButton* button_quiz_one;
    QPushButton* button_quiz_two;
    QPushButton* button_quiz_three;
    QPushButton* button_quiz_four;
};
