// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own start-up, ending after the main window's first frame.
#include "bench_support.h"
#include "startup.h"

#include <QMainWindow>

int main(int argc, char* argv[])
{
    return startup::run(argc, argv, [](QMainWindow& window) { bench::quit_after_first_paint(window); });
}
