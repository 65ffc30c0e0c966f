// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstddef>
#include <string>

// How the weather client reaches its service. The program reads these once at
// start-up and writes none of them back.
struct WeatherSettings {
    // A secret of the operator: sent with each request, never printed or shown.
    std::string api_key;
    // Scheme, host and port only; anything but https is refused.
    std::string origin = "https://api.openweathermap.org";
    // A PEM file of certificates trusted besides the system's; empty for none.
    std::string ca_file;

    // The request would otherwise have no limit and could freeze the window.
    std::chrono::milliseconds connect_timeout{5000};
    std::chrono::milliseconds total_timeout{10000};
    std::size_t max_body_bytes = 1024 * 1024;

    // BRISOLA_OWM_API_KEY, else weather/api_key of the user's settings file
    // (QSettings "brisola"/"brisola"); BRISOLA_WEATHER_ORIGIN; BRISOLA_CA_FILE.
    // An empty variable counts as not set.
    static WeatherSettings from_environment();
};

namespace settings {

// The program's weather settings: read by the first call (start-up makes it)
// and kept for the rest of the run.
const WeatherSettings& program_weather();

}  // namespace settings
