/*
 * Converts between clock times and UTC text by way of calendar fields: formatting goes through
 * formatUtc to utcCalendar, while parsing fills the fields itself and lets timegm turn them into
 * seconds.
 */
#include "platform/common/UtcTime.h"

#include <cstdio>
#include <ctime>

namespace platform {

std::tm utcCalendar(engine::Clock::time_point t) {
    // floor rounds towards the past, so half a second before 1970 becomes 23:59:59 of the day
    // before, not midnight.
    std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(t));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return utc;
}

std::string formatUtc(engine::Clock::time_point t, const char* format) {
    std::tm utc = utcCalendar(t);
    char text[64];
    size_t n = std::strftime(text, sizeof text, format, &utc);
    return std::string(text, n);
}

std::string formatIsoTime(engine::Clock::time_point t) {
    return formatUtc(t, "%Y-%m-%dT%H:%M:%SZ");
}

std::optional<engine::Clock::time_point> parseIsoTime(std::string_view text) {
    std::tm utc{};
    // %n is reached only after the final Z has matched; without the Z this stays 0 and the length
    // test below fails.
    int consumed = 0;
    std::string copy(text);
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &utc.tm_year, &utc.tm_mon, &utc.tm_mday,
                    &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &consumed) != 6 ||
        size_t(consumed) != copy.size())
        return std::nullopt;
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    // timegm rewrites utc in place, so the fields as read are kept: 30 February 2024 goes in as
    // month 1, day 30 and comes out as month 2, day 1.
    std::tm check = utc;
    std::time_t seconds = timegm(&utc);
    // timegm normalises out-of-range fields; a changed field means the text was no real date.
    if (utc.tm_mday != check.tm_mday || utc.tm_mon != check.tm_mon || utc.tm_hour != check.tm_hour ||
        utc.tm_min != check.tm_min || utc.tm_sec != check.tm_sec)
        return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

}  // namespace platform
