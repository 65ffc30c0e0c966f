// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "weather_rules.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace weather {

// Turns the values of a weather answer into display texts, picture paths and local times, and
// builds the request address. A number keeps the type it holds, signed, unsigned or double,
// through printing and comparing, and is widened to double only for km/h. Both the picture and its
// words come from condition_look(), so they cannot disagree. Times pass through from_time_t(),
// which applies the computer's zone. For a request, json_weather_url() checks the origin and
// builds the fixed part, to which request_url() appends the town.
double Number::to_double() const
{
    return std::visit([](auto v) { return static_cast<double>(v); }, value);
}

namespace {

// Fixed notation of the extreme doubles needs a little over 330 characters.
using NumberBuffer = std::array<char, 400>;

// Integers are compared as integers, since a double cannot hold every value beyond 2^53. NaN is
// greater than no bound.
bool greater_than(const Number& number, std::int64_t bound)
{
    if (const auto* i = std::get_if<std::int64_t>(&number.value)) return *i > bound;
    // A negative bound is below every unsigned value; cast without this test, -1 would become the
    // largest one.
    if (const auto* u = std::get_if<std::uint64_t>(&number.value)) return bound < 0 || *u > std::uint64_t(bound);
    return std::get<double>(number.value) > double(bound);
}

// The characters a URL may carry unescaped. Explicit ranges keep the locale out of it, unlike
// isalnum().
bool unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

bool starts_with_https(std::string_view text)
{
    constexpr std::string_view scheme = "https://";
    if (text.size() < scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        const char c = text[i];
        const char lower = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        if (lower != scheme[i]) return false;
    }
    return true;
}

}  // namespace

std::string number_text(const Number& number)
{
    NumberBuffer buffer;
    const auto [end, error] = std::visit(
        [&](auto v) {
            // Without a precision, to_chars writes the shortest digits that read back as the same
            // double, and no exponent in fixed form.
            if constexpr (std::is_same_v<decltype(v), double>)
                return std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed);
            else
                return std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
        },
        number.value);
    if (error != std::errc()) return {};
    std::string text(buffer.data(), end);
    // Marks a whole double as one: 21.0 prints as "21" and becomes "21.0", while the integer 21
    // stays "21". Infinity and NaN get no suffix.
    if (!number.is_integer() && std::isfinite(std::get<double>(number.value)) && text.find('.') == std::string::npos)
        text += ".0";
    return text;
}

// One m/s is 3600 metres an hour, hence 3.6.
double kmh(const Number& metres_per_second) { return metres_per_second.to_double() * 3.6; }

std::string kmh_text(const Number& metres_per_second)
{
    NumberBuffer buffer;
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), kmh(metres_per_second),
                                            std::chars_format::fixed, 2);
    if (error != std::errc()) return {};
    return std::string(buffer.data(), end);
}

namespace {

// A condition icon and what it shows, in words for a screen reader.
struct ConditionLook {
    const char* icon;
    const char* words;
};

// The order matters: each bound relies on the earlier tests having failed. 500 passes 321 and
// stops at 531, "Regen". 800 must be tested before 802, or a clear sky would show clouds. Codes
// between groups fall to the next bound, so 790 ends at 802.
ConditionLook condition_look(std::int64_t condition_id, bool day)
{
    if (condition_id <= 232) return {"cloud.bolt.rain.fill.png", "Gewitter"};
    if (condition_id <= 321) return {"cloud.drizzle.fill.png", "Nieselregen"};
    if (condition_id <= 531) return {"cloud.rain.fill.png", "Regen"};
    if (condition_id <= 622) return {"cloud.snow.fill.png", "Schnee"};
    if (condition_id <= 781) return {"cloud.fog.fill.png", "Nebel"};
    if (condition_id == 800)
        return day ? ConditionLook{"sun.max.fill.png", "Sonnig"} : ConditionLook{"moon.fill.png", "Klare Nacht"};
    if (condition_id <= 802) return {day ? "cloud.sun.fill.png" : "cloud.moon.fill.png", "Leicht bewölkt"};
    if (condition_id <= 804) return {"cloud.fill.png", "Bewölkt"};
    // A code of no known group shows a few clouds, and says so.
    return {"cloud.sun.fill.png", "Leicht bewölkt"};
}

}  // namespace

std::string condition_icon(std::int64_t condition_id, bool day)
{
    return std::string("media/Wetter/") + condition_look(condition_id, day).icon;
}

std::string condition_words(std::int64_t condition_id, bool day) { return condition_look(condition_id, day).words; }

std::string wind_word(const Number& degree)
{
    // The bound is exclusive: a degree must exceed it.
    struct Sector {
        std::int64_t above;
        const char* word;
    };
    // Sorted downwards, as the first bound exceeded wins: 200 is not above 213 but above 191, so
    // "SSW". North has two entries because its sector spans the zero point.
    static constexpr Sector sectors[] = {
        {348, "Nord"}, {326, "NNW"}, {303, "NW"},  {281, "WNW"}, {258, "West"}, {236, "WSW"},
        {213, "SW"},   {191, "SSW"}, {168, "Süd"}, {146, "SSO"}, {123, "SO"},   {101, "OSO"},
        {78, "OST"},   {56, "ONO"},  {33, "NO"},   {11, "NNO"},  {0, "Nord"},
    };
    for (const Sector& sector : sectors) {
        if (greater_than(degree, sector.above)) return sector.word;
    }
    // Reached by values not above 0, and by NaN.
    return "°_°";
}

// Both ends count as day. No zone is converted, so all three times must share one.
bool is_day(const LocalDateTime& today, const LocalDateTime& sunrise, const LocalDateTime& sunset)
{
    return sunrise <= today && today <= sunset;
}

namespace {

std::optional<LocalDateTime> from_time_t(std::time_t seconds, std::int64_t nanosecond)
{
    std::tm fields{};
#ifdef _WIN32
    if (localtime_s(&fields, &seconds) != 0) return std::nullopt;
#else
    // Fills the caller's struct instead of localtime()'s shared one. Failure is a null pointer
    // here, a non-zero code on Windows.
    if (!localtime_r(&seconds, &fields)) return std::nullopt;
#endif
    LocalDateTime result;
    // tm counts years from 1900 and months from 0: 126 and 0 mean January 2026. Widening first
    // keeps the sum from overflowing int.
    result.year = std::int64_t(fields.tm_year) + 1900;
    result.month = fields.tm_mon + 1;
    result.day = fields.tm_mday;
    result.hour = fields.tm_hour;
    result.minute = fields.tm_min;
    result.second = fields.tm_sec;
    result.nanosecond = nanosecond;
    return result;
}

}  // namespace

std::optional<LocalDateTime> local_time(std::int64_t unix_seconds)
{
    // Where time_t is narrower than 64 bits, the cast below would turn a large value into another
    // date.
    if (unix_seconds < std::numeric_limits<std::time_t>::min() ||
        unix_seconds > std::numeric_limits<std::time_t>::max())
        return std::nullopt;
    return from_time_t(std::time_t(unix_seconds), 0);
}

LocalDateTime local_now()
{
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();
    // floor, not a truncating cast, keeps the fraction from 0 to under one second even before
    // 1970: -0.25 s splits into -1 and 0.75.
    const auto whole = floor<seconds>(now);
    const auto fraction = duration_cast<nanoseconds>(now - whole);
    return from_time_t(std::time_t(whole.count()), fraction.count()).value_or(LocalDateTime{});
}

std::string date_time_text(const LocalDateTime& time)
{
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02d:%02d:%02d", static_cast<long long>(time.year), time.month,
                  time.day, time.hour, time.minute, time.second);
    return text;
}

// Seconds are dropped, not rounded: 07:59:59 gives "07:59".
std::string clock_text(const LocalDateTime& time)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", time.hour, time.minute);
    return text;
}

std::string percent_encode(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    // Worst case: every byte becomes three characters.
    encoded.reserve(text.size() * 3);
    for (const char c : text) {
        // A plain char may be negative, and shifting it would then index outside hex. "ü" is the
        // bytes C3 BC and becomes "%C3%BC".
        const auto byte = static_cast<unsigned char>(c);
        if (unreserved(byte)) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0x0F];
        }
    }
    return encoded;
}

std::optional<std::string> json_weather_url(std::string_view origin, std::string_view api_key)
{
    if (!starts_with_https(origin)) return std::nullopt;
    std::string_view authority = origin.substr(8);
    // Removes one slash only; a second is refused by the loop.
    if (!authority.empty() && authority.back() == '/') authority.remove_suffix(1);
    if (authority.empty()) return std::nullopt;
    for (const char c : authority) {
        const auto byte = static_cast<unsigned char>(c);
        // These characters would end the host part or, with '@', make what precedes it a user
        // name.
        if (byte <= ' ' || byte >= 0x7F || c == '/' || c == '?' || c == '#' || c == '@' || c == '\\')
            return std::nullopt;
    }
    return "https://" + std::string(authority) + "/data/2.5/weather?appid=" + percent_encode(api_key) + "&units=metric";
}

std::string request_url(std::string_view json_weather_url, std::string_view city_name)
{
    // The fixed part already has its '?', so '&' continues the query. Encoding keeps typed text
    // inside q: "a&b" becomes "a%26b".
    return std::string(json_weather_url) + "&q=" + percent_encode(city_name);
}

}  // namespace weather
