// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The weather subsystem's rules as plain functions: no widgets, no network.
namespace weather {

// A number of the service's answer. It keeps the kind the JSON text gave it,
// since the panel shows 7 and 7.0 differently.
struct Number {
    std::variant<std::int64_t, std::uint64_t, double> value{std::int64_t{0}};

    bool is_integer() const { return !std::holds_alternative<double>(value); }
    double to_double() const;
};

// A wall-clock reading in the computer's zone. Day and night compare these
// field by field, so they are compared as local date-times, not as instants.
struct LocalDateTime {
    std::int64_t year = 1970;
    int month = 1;  // 1..12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t nanosecond = 0;

    auto operator<=>(const LocalDateTime&) const = default;
};

// Integers as their digits; doubles as the shortest text that reads back as
// the same double, in plain notation, always with a digit after the point.
std::string number_text(const Number& number);

// Metres per second as km/h: the product in double arithmetic, which
// overflows to infinity for the largest speeds.
double kmh(const Number& metres_per_second);

// The km/h value to the nearest hundredth, both decimals shown.
std::string kmh_text(const Number& metres_per_second);

// The media path of the condition icon; only clear sky and few clouds differ by night.
std::string condition_icon(std::int64_t condition_id, bool day);

// What that icon shows, in German words for a screen reader ("Gewitter", "Klare Nacht").
std::string condition_words(std::int64_t condition_id, bool day);

// The compass word for a wind direction in degrees; 0 and below are "°_°".
std::string wind_word(const Number& degree);

// Day from sunrise to sunset, both included.
bool is_day(const LocalDateTime& today, const LocalDateTime& sunrise, const LocalDateTime& sunset);

// Unix seconds in the computer's zone; nothing when the platform cannot convert them.
std::optional<LocalDateTime> local_time(std::int64_t unix_seconds);

// The current local date-time at the clock's full resolution.
LocalDateTime local_now();

// "%Y-%m-%d %H:%M:%S" and "%H:%M".
std::string date_time_text(const LocalDateTime& time);
std::string clock_text(const LocalDateTime& time);

// RFC 3986 query value: unreserved ASCII kept, every other byte as %XX.
std::string percent_encode(std::string_view text);

// The fixed part of the request address for an https origin ("https://host[:port]",
// one trailing slash allowed); nothing for any other origin.
std::optional<std::string> json_weather_url(std::string_view origin, std::string_view api_key);

// The fixed part followed by the town as the "q" value.
std::string request_url(std::string_view json_weather_url, std::string_view city_name);

}  // namespace weather
