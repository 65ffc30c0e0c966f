// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_two.h"

#include "topics.h"

namespace {

// Hands the second quiz and its key to the shared runner. The arrays hold zero-based indices: 0
// under B makes B correct for question one.
constexpr int kCorrectA[] = {1, 2, 6, 7, 9};
constexpr int kCorrectB[] = {0, 4, 8};
constexpr int kCorrectC[] = {3, 5, 7};

constexpr QuizDefinition kDefinition{
    quiz::quizzes[1], {kCorrectA, kCorrectB, kCorrectC}, "Quiz Zwei", "Schwere", quiz::Letter::B};

}  // namespace

QuizTwo::QuizTwo(QWidget* parent) : QuizRunner(parent, kDefinition) {}
