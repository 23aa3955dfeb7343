/*
 * Converts between system_clock time points and local calendar fields through the C library, which
 * applies the local time zone.
 */
#include "game/core/util/DateTime.h"

#include <ctime>

#include "engine/time/Clock.h"

DateTime DateTime::Now() {
    return FromTimePoint(engine::Clock::now());
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point t) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    // std::tm counts years from 1900 and months from 0, so 124 and 2 become March 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime decide whether daylight saving time applies.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

bool DateTime::IsValid() const {
    using namespace std::chrono;
    // These ranges must hold before the casts to unsigned below; ok() then rejects days such as 30
    // February.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
    return year_month_day{std::chrono::year{year}, std::chrono::month(unsigned(month)),
                          std::chrono::day(unsigned(day))}
        .ok();
}
