// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <ctime>

#include <vector>

// Passed to posix_spawn as it stands, so variables set with qputenv in this process reach the
// child.
extern char** environ;

namespace bench {
namespace {

// Sees every paint event of the application while it lives.
class PaintWatch : public QObject {
public:
    PaintWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    // Null asks for any paint at all. The recorded pointers are only compared, never followed, so
    // a widget that has since been deleted does no harm here.
    bool painted(const QWidget* widget) const
    {
        if (!widget) return any_;
        for (const QObject* seen : painted_)
            if (seen == widget) return true;
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            any_ = true;
            painted_.push_back(watched);
        }
        // Watches without consuming: returning true would keep the widget from painting.
        return false;
    }

private:
    bool any_ = false;
    std::vector<const QObject*> painted_;
};

// Waits for the window's first paint, then hands over once that update,
// including the flush to the platform, has run to its end.
class FirstPaint : public QObject {
public:
    // Made a child of the window, which therefore deletes it; after_first_paint can create it with
    // new and keep no pointer.
    FirstPaint(QWidget& window, std::function<void()> then) : QObject(&window), then_(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            watched->removeEventFilter(this);
            // The filter runs before the widget handles the paint event. Queuing puts the call off
            // until control is back in the event loop, and with this as context it is dropped if
            // the window goes first.
            QMetaObject::invokeMethod(
                this, [this] { then_(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> then_;
    bool seen_ = false;
};

}  // namespace

std::int64_t monotonic_ns()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

ResidentMemory resident_memory()
{
    ResidentMemory memory;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return memory;
    const QString text = QString::fromLatin1(status.readAll());
    // The kernel gives kB and the result is in MiB: 51200 kB becomes 50.0. A key that is not found
    // gives 0.
    const auto kib = [&text](const char* key) {
        const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB").arg(QLatin1String(key)),
                                      QRegularExpression::MultilineOption);
        const auto match = line.match(text);
        return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : 0.0;
    };
    memory.peak_mib = kib("VmHWM");
    memory.current_mib = kib("VmRSS");
    return memory;
}

void after_first_paint(QWidget& window, std::function<void()> then) { new FirstPaint(window, std::move(then)); }

void quit_after_first_paint(QWidget& window)
{
    after_first_paint(window, [] {
        std::fprintf(stderr, "first_paint_ns=%lld\n", static_cast<long long>(monotonic_ns()));
        std::fflush(stderr);
        QCoreApplication::quit();
    });
}

// Spins without sleeping, so no sleep adds to a measured time. After five seconds it prints a line
// and returns normally, so the caller cannot tell this from a paint.
void process_until_painted(const std::function<QWidget*()>& target)
{
    PaintWatch watch;
    QElapsedTimer waited;
    waited.start();
    QPointer<QWidget> wanted;
    for (;;) {
        // Asked again on each turn, because handling events may replace the widget that is waited
        // for.
        wanted = target();
        if (watch.painted(wanted)) return;
        if (waited.elapsed() > 5000) {
            std::fprintf(stderr, "no paint within 5 s\n");
            return;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

ProcessResult run_process(const QString& program, const QStringList& arguments)
{
    ProcessResult result;
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> encoded{path};
    for (const QString& argument : arguments) encoded.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    // These point into encoded, which must not grow or go away until the spawn is done.
    for (QByteArray& a : encoded) argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipe_fds[2];
    // Close-on-exec keeps both pipe ends out of the child's program; the copy made onto its
    // standard error does not carry the flag and stays open.
    if (pipe2(pipe_fds, O_CLOEXEC) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDERR_FILENO);

    pid_t pid = -1;
    result.started_ns = monotonic_ns();
    const int spawned = posix_spawn(&pid, path.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a writing end, the read loop below would never see the end of the
    // output.
    close(pipe_fds[1]);
    if (spawned != 0) {
        close(pipe_fds[0]);
        return result;
    }
    QByteArray error;
    char buffer[4096];
    // Drains the pipe before waiting for the child, which could otherwise block on a full pipe and
    // never end.
    for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        error.append(buffer, n);
    }
    close(pipe_fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    result.ended_ns = monotonic_ns();
    // A child ended by a signal has no exit status and gives -1.
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.standard_error = QString::fromLocal8Bit(error);
    return result;
}

// Finds a whole line "key=number", such as "first_weather_ms=12.5" for 12.5. The pattern admits no
// minus sign, so -1 can only mean that no line matched.
double reported_value(const QString& text, const QString& key)
{
    const QRegularExpression line(QStringLiteral("^%1=([0-9.]+)$").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption);
    const auto match = line.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

}  // namespace bench
