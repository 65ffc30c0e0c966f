// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings.h"

#include "console.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QtGlobal>

namespace {

// An unset variable and an empty one both come back as an empty string, so callers need just one
// test.
std::string environment(const char* name) { return qEnvironmentVariable(name).toStdString(); }

// The size is checked before the settings object opens the file: QSettings
// reads a file whole, however large.
std::string key_from_file(const QString& path)
{
    const QFileInfo file(path);
    // A missing file or a directory is no error here: it counts as having no key, without a
    // notice.
    if (!file.isFile()) return {};
    // A file of exactly 1048576 bytes is still read; one byte more is refused.
    if (file.size() > settings::kMaxFileBytes) {
        console::notice("settings: " + path.toStdString() + " is larger than 1 MiB and was not read");
        return {};
    }
    // The format is named because the default one is the platform's own, such as the registry on
    // Windows. The slash below separates the INI section from the key.
    const QSettings values(path, QSettings::IniFormat);
    return values.value(QStringLiteral("weather/api_key")).toString().toStdString();
}

}  // namespace

WeatherSettings WeatherSettings::from_environment()
{
    WeatherSettings result;
    result.api_key = environment("BRISOLA_OWM_API_KEY");
    // The file is looked at only when the variable gave no key.
    if (result.api_key.empty()) result.api_key = key_from_file(QString::fromStdString(settings::file_path()));
    if (std::string origin = environment("BRISOLA_WEATHER_ORIGIN"); !origin.empty()) result.origin = std::move(origin);
    result.ca_file = environment("BRISOLA_CA_FILE");
    return result;
}

namespace settings {

std::string file_path()
{
    return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/brisola/brisola.conf"))
        .toStdString();
}

}  // namespace settings
