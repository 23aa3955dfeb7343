#pragma once
// Stored dates: short dates of the current culture, read back leniently (a bad one reads as
// now), converted once from the US-English form older versions stored, and the new-day check
// that resets the per-language daily-challenge state.
#include <optional>
#include <string>
#include <string_view>

#include "game/core/util/CultureInfo.h"
#include "game/core/util/DateTime.h"

class TimeConvertTool {
public:
    // The form of the date strings of older versions.
    static const CultureInfo& culture() { return CultureInfo::GetCultureInfo("en-US"); }

    static constexpr std::string_view specialDate_Key = "speDate";
    static constexpr std::string_view installDate_Key = "anzhuandate";
    static constexpr std::string_view dailyDate_Key = "date";
    static constexpr std::string_view specialTime_Key = "sctime";

    static bool HasConvert();
    static void HasConvert(bool value);
    static bool HasConvertCalendar();
    static void HasConvertCalendar(bool value);
    static bool IsNewUserAfterV43();
    static void IsNewUserAfterV43(bool value);

    // The text read with the current culture; a bad text is logged and reads as now.
    static DateTime ConvertDateTime(std::string_view text);
    static std::string ToShortDateString(const DateTime& value);
    static std::string TodayShortDate();
    // "yyyy-MM-dd HH:mm:ss", the stored form of times.
    static std::string ToTimeString(const DateTime& value);

    // Once per installation: rewrites the stored US-English dates as dates of the current culture.
    static void ConvertTimeStr(bool isNewUser);
    // Rewrites one stored US-English date in the current culture; a bad one becomes today.
    static void ConvertToCurrentCulture(std::string_view key);
    // The same once-only conversion for a date of the daily calendar file; shouldSave says the
    // file must be written back.
    static std::optional<std::string> TryConvertStr(const std::optional<std::string>& text, bool& shouldSave);

    // The new-day check; may run any number of times a day.
    static void UpdateLoginTime();
};
