// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings.h"
#include "weather_rules.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The decoded answer of the weather service for one town.
struct WeatherReport {
    std::int64_t condition_id = 0;  // of the last element of "weather"
    Number temperature;             // °C
    Number pressure;                // hPa
    Number wind_speed;              // m/s
    Number degree;                  // compass degrees
    std::int64_t sunrise = 0;       // Unix seconds, as received
    std::int64_t sunset = 0;
    LocalDateTime sunrise_time;  // in the computer's zone, never the town's
    LocalDateTime sunset_time;
    std::string sunrise_time_string;  // "%H:%M"
    std::string sunset_time_string;
    std::string name;
};

// Where the weather code writes: its console lines, and for a call that
// fails the one line that says why, for standard error.
struct WeatherConsole {
    std::function<void(std::string_view)> line;
    std::function<void(std::string_view)> cause;
};

// The program's: console::line (standard output or a test's capture) and
// console::notice (standard error).
WeatherConsole program_console();

// Answers nested deeper than this are refused before they are printed.
inline constexpr int kMaxAnswerDepth = 64;

// Decodes one answer body and writes its console lines as a fetch does: the
// whole answer, then the condition code and the local sunrise. Nothing is
// printed for a body that is not JSON (numbers beyond the double range
// included); only the answer when a member is missing or of the wrong kind,
// or when a speed's km/h overflow. A failure writes its cause.
std::optional<WeatherReport> decode_weather(std::string_view body, const WeatherConsole& console);

// One blocking HTTPS GET per call; nothing carries over between calls.
class WeatherClient {
public:
    // A client is no more than its settings and the address built from them.
    WeatherClient(WeatherSettings settings);

    // The caller learns success or failure; standard error learns the cause.
    std::optional<WeatherReport> fetch_weather(std::string_view city_name) const;

private:
    WeatherSettings settings_;
    // Origin, path, appid and units, built once; empty for a refused origin.
    // It holds the key: never print or log it.
    std::string JSON_WEATHER_URL;
};
