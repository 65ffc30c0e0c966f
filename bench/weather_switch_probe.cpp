// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own start-up, then switches to the weather panel, each from
// the settings panel and until its frame is painted: the first, which opens
// the weather library, and ten more. Writes "first_weather_ms=" and
// "later_weather_ms=" (the median of the ten) to standard error.
#include "bench_support.h"
#include "main_window.h"
#include "startup.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QAbstractButton* menu_button(QMainWindow& window, const char* label)
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (button->text() == QString::fromUtf8(label)) return button;
    return nullptr;
}

// From the click to the new panel's frame, in milliseconds.
double switch_ms(QMainWindow& window, QAbstractButton* button)
{
    const std::int64_t start = bench::monotonic_ns();
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    bench::process_until_painted([&window] { return static_cast<MainWindow&>(window).current_panel(); });
    return double(bench::monotonic_ns() - start) / 1e6;
}

void measure(QMainWindow& window)
{
    QAbstractButton* weather = menu_button(window, "   Wetter");
    QAbstractButton* settings = menu_button(window, "   Einstellung");
    if (!weather || !settings) {
        QCoreApplication::exit(1);
        return;
    }
    switch_ms(window, settings);
    const double first = switch_ms(window, weather);
    std::vector<double> later;
    for (int k = 0; k < 10; ++k) {
        switch_ms(window, settings);
        later.push_back(switch_ms(window, weather));
    }
    std::sort(later.begin(), later.end());
    std::fprintf(stderr, "first_weather_ms=%.3f\nlater_weather_ms=%.3f\n", first, (later[4] + later[5]) / 2);
    QCoreApplication::quit();
}

}  // namespace

int main(int argc, char* argv[])
{
    return startup::run(argc, argv,
                        [](QMainWindow& window) { bench::after_first_paint(window, [&window] { measure(window); }); });
}
