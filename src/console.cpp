// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "console.h"

#include <cstdio>

namespace console {
namespace {

Sink& current_sink()
{
    static Sink sink;
    return sink;
}

}  // namespace

void line(std::string_view text)
{
    if (const Sink& sink = current_sink()) {
        sink(text);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void set_sink(Sink sink) { current_sink() = std::move(sink); }

}  // namespace console
