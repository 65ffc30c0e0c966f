// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>

class QWidget;

// What the benchmark programs and their probes share.
namespace bench {

// Nanoseconds on the machine's monotonic clock, the same in every process,
// so that a probe's time stamp can be set against its parent's.
std::int64_t monotonic_ns();

// Peak and current resident memory of this process, from /proc.
struct ResidentMemory {
    double peak_mib = 0;
    double current_mib = 0;
};
ResidentMemory resident_memory();

// Calls then once the window's first frame has been painted and handed to
// the platform: after the paint events of the first update have run.
void after_first_paint(QWidget& window, std::function<void()> then);

// Writes "first_paint_ns=<monotonic ns>" to standard error and quits the
// event loop after the first frame: the end of a start-up measurement.
void quit_after_first_paint(QWidget& window);

// Handles events until target (or, when it is null, any widget) has been
// painted; a widget that never paints ends the wait after a few seconds.
// The last widget the watch returns for is the one that must be painted:
// that lets a click choose its target after it has built it.
void process_until_painted(const std::function<QWidget*()>& target);

// A child process run to its end.
struct ProcessResult {
    int exit_code = -1;
    std::int64_t started_ns = 0;  // just before it was spawned
    std::int64_t ended_ns = 0;    // once it had exited
    QString standard_error;
};
// Runs program with arguments; its standard output goes to /dev/null.
ProcessResult run_process(const QString& program, const QStringList& arguments);

// The value of "key=<number>" in text, or -1.
double reported_value(const QString& text, const QString& key);

}  // namespace bench
