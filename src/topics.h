// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "constants/engine_constant.h"
#include "constants/quiz_constant.h"
#include "constants/sail_constant.h"
#include "content.h"

#include <array>

// The topics and quizzes as the viewers and runners read them, in tab order.
namespace sail {
// The index is a contract with the sail viewers: SailOne reads topics[0] and SailFive topics[4].
// Being constexpr, every make_topic call must be a constant expression, so one that is not stops
// the build.
inline constexpr std::array<Topic, 5> topics{
    make_topic(itemOneImage, itemOneTitle, itemOneDescribe),
    make_topic(itemTwoImage, itemTwoTitle, itemTwoDescribe),
    make_topic(itemThreeImage, itemThreeTitle, itemThreeDescribe),
    make_topic(itemFourImage, itemFourTitle, itemFourDescribe),
    make_topic(itemFiveImage, itemFiveTitle, itemFiveDescribe),
};
}  // namespace sail

namespace engine {
// The names match those used for sail, but lookup starts in the enclosing namespace engine, so the
// same spelling can yield other content.
inline constexpr std::array<Topic, 5> topics{
    make_topic(itemOneImage, itemOneTitle, itemOneDescribe),
    make_topic(itemTwoImage, itemTwoTitle, itemTwoDescribe),
    make_topic(itemThreeImage, itemThreeTitle, itemThreeDescribe),
    make_topic(itemFourImage, itemFourTitle, itemFourDescribe),
    make_topic(itemFiveImage, itemFiveTitle, itemFiveDescribe),
};
}  // namespace engine

namespace quiz {
// Each quiz is filled by position: image, question, then answers A, B and C. Swapping two answers
// of the same type would still compile.
inline constexpr std::array<Quiz, 4> quizzes{
    Quiz{questionOneImage, questionOne, answerOneA, answerOneB, answerOneC},
    Quiz{questionTwoImage, questionTwo, answerTwoA, answerTwoB, answerTwoC},
    Quiz{questionThreeImage, questionThree, answerThreeA, answerThreeB, answerThreeC},
    Quiz{questionFourImage, questionFour, answerFourA, answerFourB, answerFourC},
};
}  // namespace quiz
