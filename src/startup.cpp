// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include "main_window.h"
#include "media.h"
#include "settings.h"

#include <QApplication>

#ifdef Q_OS_WIN
#include <shobjidl.h>
#endif

namespace startup {
namespace {

constexpr const char* kMakerDomainReversed = "de.brisola-app";

}  // namespace

QString application_identity()
{
    return QStringLiteral("%1.brisola.%2").arg(QLatin1String(kMakerDomainReversed), QLatin1String(BRISOLA_VERSION));
}

void use_layout_font_resolution()
{
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "72");
}

void register_identity()
{
#ifdef Q_OS_WIN
    // The result is of no use to us: a refusal only groups the taskbar differently.
    SetCurrentProcessExplicitAppUserModelID(reinterpret_cast<PCWSTR>(application_identity().utf16()));
#endif
}

void prepare_application()
{
    media::set_base_dir(media::find_base_dir(QApplication::applicationDirPath()));
    QApplication::setWindowIcon(media::icon("media/icon.ico"));
    QGuiApplication::setDesktopFileName(QStringLiteral(BRISOLA_DESKTOP_ID));
    settings::program_weather();
}

int run(int argc, char* argv[], const std::function<void(QMainWindow&)>& on_shown)
{
    use_layout_font_resolution();
    register_identity();
    QApplication app(argc, argv);
    prepare_application();
    MainWindow window;
    window.show();
    if (on_shown) on_shown(window);
    return app.exec();
}

}  // namespace startup
