// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_three.h"

#include "topics.h"

namespace {

// Supplies the third quiz and its key of zero-based question indices: 3 and 4, the fourth and
// fifth questions, are answered by C.
constexpr int kCorrectA[] = {1, 2, 5, 7, 9};
constexpr int kCorrectB[] = {0, 6, 8};
constexpr int kCorrectC[] = {3, 4};

constexpr QuizDefinition kDefinition{
    quiz::quizzes[2], {kCorrectA, kCorrectB, kCorrectC}, "Quiz Drei", "Extreme", quiz::Letter::B};

}  // namespace

QuizThree::QuizThree(QWidget* parent) : QuizRunner(parent, kDefinition) {}
