// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content.h"
#include "panel.h"

#include <QLabel>
#include <QPushButton>

namespace quiz {
// An answer button's letter, which its answer text begins with.
enum class Letter { A, B, C };
}  // namespace quiz

// What tells one quiz runner from another.
struct QuizDefinition {
    const Quiz& quiz;
    AnswerKey key;
    const char* title;
    const char* difficulty;         // the first word of the score line
    quiz::Letter answer_two_tests;  // the letter answer_two stands for; answer_three takes the other of B and C
};

// Asks the ten questions of one quiz, one answer each, counts the correct
// ones in the score line, ends with the final count and offers a restart.
// num_index runs 0..9 through the questions, is 11 once the quiz is
// finished and -1 on the restart screen.
class QuizRunner : public InnerView {
    Q_OBJECT
public slots:
    void answer_one();
    void answer_two();
    void answer_three();
    void check_answer();

protected:
    QuizRunner(QWidget* parent, const QuizDefinition& definition);

private:
    static constexpr int kFinished = 11;

    void answer(quiz::Letter letter);
    void next();
    void restart();
    void updateSum();
    void show_question();
    void write_score();
    void show_answer_buttons(bool shown);

    const QuizDefinition& definition_;
    int num_index = 0;
    int answer_index = 0;
    QLabel* label_image;
    QLabel* label_answers;
    QLabel* label_question;
    QLabel* label_info;
    QPushButton* button_answer_one;
    QPushButton* button_answer_two;
    QPushButton* button_answer_three;
    QPushButton* quiz_check_button;
};
