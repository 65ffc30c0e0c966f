// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Peak resident memory of the program's own run: after start-up, after each
// panel has been shown once, and after 1,000 more menu switches. With "cold"
// the picture and icon caches are emptied before every switch, to show what
// the caches hold and what they save.
#include "bench_support.h"
#include "main_window.h"
#include "media.h"
#include "startup.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>

#include <cstdio>
#include <cstring>

namespace {

bool cold = false;

void report(const char* key) { std::fprintf(stderr, "%s=%.3f\n", key, bench::resident_memory().peak_mib); }

void switch_to(QMainWindow& window, QPushButton* button)
{
    if (cold) media::set_base_dir(media::base_dir());
    button->click();
    bench::process_until_painted([&window] { return static_cast<MainWindow&>(window).current_panel(); });
}

void visit(QMainWindow& window)
{
    report("after_startup_mib");
    QList<QPushButton*> menu = window.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    for (QPushButton* button : menu) switch_to(window, button);
    report("after_every_panel_mib");
    for (int k = 0; k < 1000; ++k) switch_to(window, menu.at(k % menu.size()));
    report("after_switches_mib");
    std::fprintf(stderr, "current_mib=%.3f\n", bench::resident_memory().current_mib);
    QCoreApplication::quit();
}

}  // namespace

int main(int argc, char* argv[])
{
    for (int k = 1; k < argc; ++k) cold = cold || std::strcmp(argv[k], "cold") == 0;
    return startup::run(argc, argv,
                        [](QMainWindow& window) { bench::after_first_paint(window, [&window] { visit(window); }); });
}
