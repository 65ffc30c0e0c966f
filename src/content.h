// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <span>

// A topic of learning cards: three lists read together by position.
struct Topic {
    std::span<const char* const> images;
    std::span<const char* const> titles;
    std::span<const char* const> descriptions;

    std::size_t size() const { return images.size(); }
};

// The card viewer's arrows need at least three cards; lists of unequal
// length do not compile.
template <std::size_t N>
constexpr Topic make_topic(const char* const (&images)[N], const char* const (&titles)[N],
                           const char* const (&descriptions)[N])
{
    static_assert(N >= 3, "a topic holds at least three cards");
    return {images, titles, descriptions};
}

inline constexpr std::size_t kQuizLength = 10;

// A quiz: five lists of exactly ten questions, read together by position.
struct Quiz {
    std::span<const char* const, kQuizLength> images;
    std::span<const char* const, kQuizLength> questions;
    std::span<const char* const, kQuizLength> answers_a;
    std::span<const char* const, kQuizLength> answers_b;
    std::span<const char* const, kQuizLength> answers_c;
};

// The question indices at which each letter counts as correct.
struct AnswerKey {
    std::span<const int> a;
    std::span<const int> b;
    std::span<const int> c;
};
