#pragma once
// Day arithmetic on local calendar dates, free of daylight-saving jumps: a day is always 24 hours
// here, as the game counts install days and gift days.
#include <chrono>

#include "game/core/util/DateTime.h"

namespace CalendarDays {

inline std::chrono::sys_days DayOf(const DateTime& t) {
    using namespace std::chrono;
    return year{t.year} / month{unsigned(t.month)} / day{unsigned(t.day)};
}

// Seconds since an arbitrary fixed day; differences are exact.
inline long long Seconds(const DateTime& t) {
    return DayOf(t).time_since_epoch().count() * 86400LL + t.hour * 3600 + t.minute * 60 + t.second;
}

// The same time of day, `days` calendar days later.
inline DateTime AddDays(const DateTime& t, int days) {
    std::chrono::year_month_day ymd{DayOf(t) + std::chrono::days(days)};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())), t.hour, t.minute,
            t.second};
}

inline int SecondsOfDay(const DateTime& t) {
    return t.hour * 3600 + t.minute * 60 + t.second;
}

}  // namespace CalendarDays
