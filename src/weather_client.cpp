// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "weather_client.h"

#include "console.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>

using json = nlohmann::json;

namespace {

// A number member of either kind.
std::optional<Number> number_of(const json& value)
{
    switch (value.type()) {
        case json::value_t::number_integer: return Number{value.get<std::int64_t>()};
        case json::value_t::number_unsigned: return Number{value.get<std::uint64_t>()};
        case json::value_t::number_float: return Number{value.get<double>()};
        default: return std::nullopt;
    }
}

// A member that the text writes as an integer and that fits 64 signed bits.
std::optional<std::int64_t> integer_of(const json& value)
{
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u <= std::uint64_t(std::numeric_limits<std::int64_t>::max())) return std::int64_t(u);
    }
    return std::nullopt;
}

const json* member(const json& object, const char* key)
{
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

const json* member(const json& object, const char* outer, const char* inner)
{
    const json* parent = member(object, outer);
    return parent ? member(*parent, inner) : nullptr;
}

std::optional<Number> number_member(const json& answer, const char* outer, const char* inner)
{
    const json* value = member(answer, outer, inner);
    return value ? number_of(*value) : std::nullopt;
}

std::optional<std::int64_t> integer_member(const json& answer, const char* outer, const char* inner)
{
    const json* value = member(answer, outer, inner);
    return value ? integer_of(*value) : std::nullopt;
}

// Parses without letting an exception out; too deep an answer is refused
// here, because printing it whole would recurse once per level.
std::optional<json> parse_answer(std::string_view body)
{
    bool too_deep = false;
    const json::parser_callback_t refuse_deep = [&too_deep](int depth, json::parse_event_t event, json&) {
        if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
            depth >= kMaxAnswerDepth) {
            too_deep = true;
            return false;
        }
        return true;
    };
    json answer = json::parse(body.begin(), body.end(), refuse_deep, false);
    if (too_deep || answer.is_discarded()) return std::nullopt;
    return answer;
}

std::optional<WeatherReport> read_report(const json& answer)
{
    WeatherReport report;
    const json* weather = member(answer, "weather");
    if (!weather || !weather->is_array() || weather->empty()) return std::nullopt;
    for (const json& element : *weather) {
        const json* id = member(element, "id");
        const std::optional<std::int64_t> code = id ? integer_of(*id) : std::nullopt;
        if (!code) return std::nullopt;
        report.condition_id = *code;
    }
    const auto temperature = number_member(answer, "main", "temp");
    const auto pressure = number_member(answer, "main", "pressure");
    const auto wind_speed = number_member(answer, "wind", "speed");
    const auto degree = number_member(answer, "wind", "deg");
    const auto sunrise = integer_member(answer, "sys", "sunrise");
    const auto sunset = integer_member(answer, "sys", "sunset");
    const json* name = member(answer, "name");
    if (!temperature || !pressure || !wind_speed || !degree || !sunrise || !sunset || !name || !name->is_string())
        return std::nullopt;
    report.temperature = *temperature;
    report.pressure = *pressure;
    report.wind_speed = *wind_speed;
    report.degree = *degree;
    report.sunrise = *sunrise;
    report.sunset = *sunset;
    report.name = name->get<std::string>();
    return report;
}

struct Download {
    std::string body;
    std::size_t limit = 0;
};

// A short count ends the transfer at once: an answer of unknown length is
// never read past the limit.
std::size_t keep_body(char* data, std::size_t size, std::size_t count, void* target)
{
    auto* download = static_cast<Download*>(target);
    const std::size_t bytes = size * count;
    if (bytes > download->limit - download->body.size()) return 0;
    download->body.append(data, bytes);
    return bytes;
}

bool curl_ready()
{
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

struct EasyHandle {
    CURL* handle = curl_easy_init();
    ~EasyHandle() { curl_easy_cleanup(handle); }
};

// System trust comes from libcurl's CA directory, where OpenSSL looks each
// issuer up by hash; parsing a whole bundle would cost most of a fetch. The
// extra file adds to that directory. Only without a CA directory does the
// default bundle stay, and there the extra file stands alone.
bool set_trust(CURL* handle, const std::string& extra_file)
{
    char* ca_path = nullptr;
    const bool has_ca_path = curl_easy_getinfo(handle, CURLINFO_CAPATH, &ca_path) == CURLE_OK && ca_path;
    if (!extra_file.empty()) {
        // An unreadable file ends the call before anything is sent.
        if (!std::ifstream(extra_file)) return false;
        return curl_easy_setopt(handle, CURLOPT_CAINFO, extra_file.c_str()) == CURLE_OK;
    }
    if (has_ca_path) return curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr) == CURLE_OK;
    return true;
}

std::optional<std::string> download(const WeatherSettings& settings, const std::string& url)
{
    if (!curl_ready()) return std::nullopt;
    EasyHandle easy;
    CURL* handle = easy.handle;
    if (!handle) return std::nullopt;

    Download result;
    result.limit = settings.max_body_bytes;

    bool set = true;
    auto option = [&set](CURLcode code) { set = set && code == CURLE_OK; };
    option(curl_easy_setopt(handle, CURLOPT_URL, url.c_str()));
    option(curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https"));
    option(curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https"));
    option(curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L));
    option(curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L));
    option(curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L));
    option(curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L));
    option(curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L));
    option(curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, long(settings.connect_timeout.count())));
    option(curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(settings.total_timeout.count())));
    option(curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(settings.max_body_bytes)));
    option(curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, keep_body));
    option(curl_easy_setopt(handle, CURLOPT_WRITEDATA, &result));
    set = set && set_trust(handle, settings.ca_file);
    if (!set) return std::nullopt;
    if (curl_easy_perform(handle) != CURLE_OK) return std::nullopt;
    return std::move(result.body);
}

}  // namespace

std::optional<WeatherReport> decode_weather(std::string_view body)
{
    const std::optional<json> answer = parse_answer(body);
    if (!answer) return std::nullopt;
    console::line(answer->dump(-1, ' ', false, json::error_handler_t::replace));

    std::optional<WeatherReport> report = read_report(*answer);
    if (!report) return std::nullopt;
    console::line(std::to_string(report->condition_id));

    const std::optional<LocalDateTime> sunrise = weather::local_time(report->sunrise);
    if (!sunrise) return std::nullopt;
    report->sunrise_time = *sunrise;
    report->sunrise_time_string = weather::clock_text(*sunrise);
    console::line(weather::date_time_text(*sunrise));

    const std::optional<LocalDateTime> sunset = weather::local_time(report->sunset);
    if (!sunset) return std::nullopt;
    report->sunset_time = *sunset;
    report->sunset_time_string = weather::clock_text(*sunset);
    return report;
}

WeatherClient::WeatherClient(WeatherSettings settings)
    : settings_(std::move(settings)),
      JSON_WEATHER_URL(weather::json_weather_url(settings_.origin, settings_.api_key).value_or(std::string()))
{
}

std::optional<WeatherReport> WeatherClient::fetch_weather(std::string_view city_name) const
{
    if (JSON_WEATHER_URL.empty()) return std::nullopt;
    const std::optional<std::string> body = download(settings_, weather::request_url(JSON_WEATHER_URL, city_name));
    if (!body) return std::nullopt;
    return decode_weather(*body);
}

const WeatherClient& program_weather_client()
{
    static const WeatherClient client(settings::program_weather());
    return client;
}
