// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_one.h"

#include "topics.h"

namespace {

// Pairs the first quiz with its answer key. Each array lists the zero-based questions its letter
// answers: index 4, the fifth question, is under C.
constexpr int kCorrectA[] = {0, 1, 2};
constexpr int kCorrectB[] = {7, 8, 9};
constexpr int kCorrectC[] = {3, 4, 5, 6};

// The runner keeps a reference to this, so it must have static lifetime.
constexpr QuizDefinition kDefinition{
    quiz::quizzes[0], {kCorrectA, kCorrectB, kCorrectC}, "Quiz Eins", "Leichte", quiz::Letter::B};

}  // namespace

QuizOne::QuizOne(QWidget* parent) : QuizRunner(parent, kDefinition) {}
