// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_part.h"

#include "quiz_four.h"
#include "quiz_one.h"
#include "quiz_three.h"
#include "quiz_two.h"

namespace {

// Sets up four quiz tabs and opens a new runner for the one clicked. Tabs are known by position
// alone, so this table, the tab() calls, the slot list and the indices given to open_tab must keep
// the same order.
constexpr TabEntry kQuizTabs[] = {
    {"Quiz Eins", 30, "media/Quiz/number_1.png", "media/Quiz/number_1_active.png"},
    {"Quiz Zwei", 154, "media/Quiz/number_2.png", "media/Quiz/number_2_active.png"},
    {"Quiz Drei", 280, "media/Quiz/number_3.png", "media/Quiz/number_3_active.png"},
    {"Quiz Vier", 410, "media/Quiz/number_4.png", "media/Quiz/number_4_active.png"},
};

}  // namespace

QuizPart::QuizPart(QWidget* parent)
    : TabSection(parent, u"#FF9500", kQuizTabs),
      button_quiz_one(tab(0)),
      button_quiz_two(tab(1)),
      button_quiz_three(tab(2)),
      button_quiz_four(tab(3))
{
    // The third slot here serves tab 2, for example, and quiz_three opens its runner with that
    // same index.
    connect_tabs<QuizPart>({&QuizPart::quiz_one, &QuizPart::quiz_two, &QuizPart::quiz_three, &QuizPart::quiz_four});
    place_inner(new QuizOne(this));
}

void QuizPart::quiz_one() { open_tab<QuizOne>(0, "Quiz One Clicked!"); }
void QuizPart::quiz_two() { open_tab<QuizTwo>(1, "Quiz Two Clicked!"); }
void QuizPart::quiz_three() { open_tab<QuizThree>(2, "Quiz Three Clicked!"); }
void QuizPart::quiz_four() { open_tab<QuizFour>(3, "Quiz Four Clicked!"); }
