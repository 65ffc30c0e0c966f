// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings.h"

#include <QSettings>
#include <QString>
#include <QtGlobal>

namespace {

std::string environment(const char* name) { return qEnvironmentVariable(name).toStdString(); }

}  // namespace

WeatherSettings WeatherSettings::from_environment()
{
    WeatherSettings result;
    result.api_key = environment("BRISOLA_OWM_API_KEY");
    if (result.api_key.empty()) {
        const QSettings file(QStringLiteral("brisola"), QStringLiteral("brisola"));
        result.api_key = file.value(QStringLiteral("weather/api_key")).toString().toStdString();
    }
    if (std::string origin = environment("BRISOLA_WEATHER_ORIGIN"); !origin.empty()) result.origin = std::move(origin);
    result.ca_file = environment("BRISOLA_CA_FILE");
    return result;
}

namespace settings {

const WeatherSettings& program_weather()
{
    static const WeatherSettings read = WeatherSettings::from_environment();
    return read;
}

}  // namespace settings
