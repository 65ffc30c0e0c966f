#include "startup.h"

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
    settings::program_weather();
}

}  // namespace startup
