// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "weather_client.h"

#include "console.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <memory>

namespace {

// The factory of the opened library, or why there is none.
struct WeatherLibrary {
    // Either factory is set and failure is empty, or factory is null and failure says why.
    WeatherClientFactory factory = nullptr;
    std::string failure;
};

WeatherLibrary open_library(const QString& path)
{
    // Destroying a QLibrary does not unload what it loaded, so the factory pointer stays valid
    // after this local object is gone.
    QLibrary library(path);
    if (!library.load()) return {nullptr, library.errorString().toStdString()};
    // The lookup is by name only and checks no signature; the cast relies on the library exporting
    // exactly this function type.
    auto* factory = reinterpret_cast<WeatherClientFactory>(library.resolve(kWeatherClientFactory));
    if (!factory) return {nullptr, path.toStdString() + " has no " + kWeatherClientFactory};
    return {factory, {}};
}

// Opened once, by the first fetch that needs it, and kept to the end.
const WeatherLibrary& weather_library()
{
    // A failed attempt is kept as well: later fetches report the same cause without trying to load
    // again.
    static const WeatherLibrary library = open_library(weather_library_path(QCoreApplication::applicationDirPath()));
    return library;
}

}  // namespace

WeatherConsole program_console() { return {console::line, console::notice}; }

QString weather_library_path(const QString& program_dir)
{
    const QDir dir(program_dir);
    const QString name = QStringLiteral(BRISOLA_WEATHER_LIBRARY);
    // A library beside the program wins over the installed one. If neither exists, the installed
    // path is still returned and the load reports the failure.
    if (QFileInfo(dir.filePath(name)).isFile()) return dir.absoluteFilePath(name);
    return QDir::cleanPath(dir.absoluteFilePath(QStringLiteral(BRISOLA_WEATHER_LIBRARY_DIR "/") + name));
}

// The address is built from settings_, not from the parameter, which has been moved from by then.
// This relies on settings_ being declared first.
WeatherClient::WeatherClient(WeatherSettings settings)
    : settings_(std::move(settings)),
      JSON_WEATHER_URL(weather::json_weather_url(settings_.origin, settings_.api_key).value_or(std::string()))
{
}

std::optional<WeatherReport> WeatherClient::fetch_weather(std::string_view city_name) const
{
    const WeatherConsole console = program_console();
    // Both configuration checks come before the library is opened, so a start without a usable
    // setup does not load it.
    if (settings_.api_key.empty()) {
        console.cause(
            "weather: no API key is set (BRISOLA_OWM_API_KEY or weather/api_key in the settings file); "
            "nothing was sent");
        return std::nullopt;
    }
    if (JSON_WEATHER_URL.empty()) {
        console.cause("weather: the service origin is not https://host[:port]; nothing was sent");
        return std::nullopt;
    }
    const WeatherLibrary& library = weather_library();
    if (!library.factory) {
        console.cause("weather: the weather library cannot be opened: " + library.failure);
        return std::nullopt;
    }
    // The factory hands over a raw pointer that the caller owns; it is released when this call
    // ends.
    const std::unique_ptr<const WeatherFetch> client(library.factory(settings_, JSON_WEATHER_URL, console));
    return client->fetch_weather(city_name);
}
