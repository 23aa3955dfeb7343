/*
 * Reads and writes dates as text in preferences, and compares the stored login day with today. Two
 * conversions move old US-English dates to the current culture: ConvertTimeStr for a fixed list of
 * preferences and TryConvertStr for a date passed in, each with its own done flag. A new user is
 * marked once, and that mark makes both conversions count as done. ConvertTimeStr belongs before
 * UpdateLoginTime, because the last login day is among the dates it rewrites and UpdateLoginTime
 * reads it in the current culture.
 */
#include "game/core/util/TimeConvertTool.h"

#include <array>

#include "engine/core/Log.h"
#include "game/GameServices.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"

namespace {

constexpr std::string_view kTag = "TimeConvertTool";

constexpr std::array kOldFormatDateKeys{
    PrefKeys::LastLoginTime.name, PrefKeys::speDate.name, PrefKeys::anzhuandate.name,
    PrefKeys::date.name,          PrefKeys::giftday.name, PrefKeys::discounthinttime4_4.name,
};

// Only a stored 1 reads as true.
bool flag(const PrefKey& key) {
    return key.GetInt() == 1;
}
void flag(const PrefKey& key, bool value) {
    key.SetInt(value ? 1 : 0);
}

// An old-format date in the current culture's form; a bad one becomes today.
std::string fromOldFormat(std::string_view text) {
    if (auto date = TimeConvertTool::culture().Parse(text)) return TimeConvertTool::ToShortDateString(*date);
    engine::Log::error(kTag, "cannot read the old date '" + std::string(text) + "'; today is used");
    return TimeConvertTool::TodayShortDate();
}

void markTodaysDailyDone() {
    auto& prefs = GameContext::prefs();
    for (int language : ShareClass::DailyLanguage) {
        prefs.SetInt(PrefKeys::LanguageSuffixed(PrefKeys::IsDailyCompletePrefix, language), 1);
        prefs.SetInt(PrefKeys::LanguageSuffixed(PrefKeys::DailyBtnStatePrefix, language), 1);
    }
}

}  // namespace

bool TimeConvertTool::HasConvert() {
    return flag(PrefKeys::hasConvertKey);
}
void TimeConvertTool::HasConvert(bool value) {
    flag(PrefKeys::hasConvertKey, value);
}
bool TimeConvertTool::HasConvertCalendar() {
    return flag(PrefKeys::hasConvertCalendarKey);
}
void TimeConvertTool::HasConvertCalendar(bool value) {
    flag(PrefKeys::hasConvertCalendarKey, value);
}
bool TimeConvertTool::IsNewUserAfterV43() {
    return flag(PrefKeys::isNewUserAfterV43Key);
}
void TimeConvertTool::IsNewUserAfterV43(bool value) {
    flag(PrefKeys::isNewUserAfterV43Key, value);
}

DateTime TimeConvertTool::ConvertDateTime(std::string_view text) {
    if (auto date = CultureInfo::CurrentCulture().Parse(text)) return *date;
    engine::Log::error(kTag, "cannot read the date '" + std::string(text) + "'; now is used");
    return DateTime::Now();
}

std::string TimeConvertTool::ToShortDateString(const DateTime& value) {
    return CultureInfo::CurrentCulture().ToShortDateString(value);
}

std::string TimeConvertTool::TodayShortDate() {
    return ToShortDateString(DateTime::Now());
}

std::string TimeConvertTool::ToTimeString(const DateTime& value) {
    return CultureInfo::Format(value, "yyyy-MM-dd HH:mm:ss");
}

void TimeConvertTool::ConvertTimeStr(bool isNewUser) {
    // The mark is stored, so later starts with isNewUser false still skip the conversion.
    if (isNewUser) IsNewUserAfterV43(true);
    if (IsNewUserAfterV43()) HasConvert(true);
    // A second pass would misread converted dates: a day-first 03/04/2021, read as US-English,
    // would turn 3 April into 4 March.
    if (HasConvert()) return;
    for (std::string_view key : kOldFormatDateKeys) ConvertToCurrentCulture(key);
    HasConvert(true);
}

void TimeConvertTool::ConvertToCurrentCulture(std::string_view key) {
    auto& prefs = GameContext::prefs();
    // A missing date stays missing; converting its empty text could store today instead.
    if (!prefs.HasKey(key)) return;
    prefs.SetString(key, fromOldFormat(prefs.GetString(key)));
}

std::optional<std::string> TimeConvertTool::TryConvertStr(const std::optional<std::string>& text,
                                                          bool& shouldSave) {
    // Set first, so both returns of the unchanged text leave it false.
    shouldSave = false;
    if (IsNewUserAfterV43()) HasConvertCalendar(true);
    if (HasConvertCalendar()) return text;
    std::optional<std::string> converted;
    // An absent date stays absent, yet it still uses up the one conversion and asks for a save.
    if (text) converted = fromOldFormat(*text);
    shouldSave = true;
    HasConvertCalendar(true);
    return converted;
}

void TimeConvertTool::UpdateLoginTime() {
    std::string today = TodayShortDate();
    // Today takes the same route through text as the stored day, so both sides of the comparison
    // lose whatever the short form leaves out.
    DateTime t = ConvertDateTime(today).Date();
    // A last day that cannot be read (the culture changed since) is replaced like a missing one;
    // read as now, it would never fall behind today and no new day would ever come.
    std::optional<DateTime> stored;
    if (PrefKeys::LastLoginTime.Exists())
        stored = CultureInfo::CurrentCulture().Parse(PrefKeys::LastLoginTime.GetString());
    if (!stored) {
        if (PrefKeys::LastLoginTime.Exists())
            engine::Log::error(kTag, "cannot read the last login day '" +
                                         PrefKeys::LastLoginTime.GetString() + "'; today is stored");
        PrefKeys::LastLoginTime.SetString(today);
        // Makes both days equal, so a first start neither clears the daily state nor logs a login
        // day.
        stored = t;
    }
    DateTime last = stored->Date();
    // With 5 May stored, a call on 6 May stores the new day, clears the daily state and logs;
    // further calls that day find equal dates and do nothing. With the clock at 4 May, 5 May stays
    // stored, so the next new day is 6 May.
    if (t > last) {
        PrefKeys::LastLoginTime.SetString(today);
        ShareClass::ClearDailyPlayerPers();
        GameServices::current().analytics->LogPlayerLoginDays();
    } else if (t < last) {
        // The clock was set back: today's puzzles count as done, and the later date stays.
        markTodaysDailyDone();
    }
}
