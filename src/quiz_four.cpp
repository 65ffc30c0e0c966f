// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_four.h"

#include "topics.h"

namespace {

constexpr int kCorrectA[] = {0, 1, 2};
constexpr int kCorrectB[] = {7, 8, 9};
constexpr int kCorrectC[] = {3, 4, 5, 6};

// This runner's B button calls answer_three and its C button answer_two.
constexpr QuizDefinition kDefinition{
    quiz::quizzes[3], {kCorrectA, kCorrectB, kCorrectC}, "Quiz Vier", "Extra", quiz::Letter::C};

}  // namespace

QuizFour::QuizFour(QWidget* parent) : QuizRunner(parent, kDefinition) {}
