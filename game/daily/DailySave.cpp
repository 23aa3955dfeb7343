/*
 * Keeps the calendar as one static model and converts it to and from JSON. init loads the text,
 * settles today's month and newest day, and leaves the result in calendarNow, which the other
 * methods read or change. _CurrentMonth is a raw pointer into that model's nested vectors, so init
 * and resetCurrent set Current first and then let findMonth point it again. Apart from a converted
 * date in init, changes reach the disk only when Save is called.
 */
#include "game/daily/DailySave.h"

#include <algorithm>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/ShareClass.h"
#include "game/core/util/CultureInfo.h"
#include "game/core/util/TimeConvertTool.h"

namespace {
constexpr const char* kTag = "Daily";
constexpr std::string_view kFilePrefix = "CalendarJson";
constexpr std::size_t kMaxFileBytes = 4u << 20;
constexpr int kMaxStars = 3;
constexpr int kChests = 4;

using ordered = nlohmann::ordered_json;
using json = nlohmann::json;

// The int at `key`, when it is one.
std::optional<int> intAt(const json& object, const char* key) {
    auto it = object.find(key);
    // A float such as 3.0 is not an integer to the library, so it counts as absent.
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int>();
}

// The pointer leads into the parsed document and is valid only while that document lives.
const json* arrayAt(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_array() ? &*it : nullptr;
}

std::optional<MonthBean> readMonth(const json& m, std::string& why) {
    auto number = m.is_object() ? intAt(m, "MonthNum") : std::nullopt;
    const json* days = m.is_object() ? arrayAt(m, "Days") : nullptr;
    const json* chests = m.is_object() ? arrayAt(m, "Getxing") : nullptr;
    // FromJson stops at the first month refused here, so a single MonthNum of 13 rejects the whole
    // file, while a stray chest index below is merely skipped.
    if (!number || *number < 1 || *number > 12 || !days || !chests) {
        why = "has a month record without a month 1..12, \"Days\" or \"Getxing\"";
        return std::nullopt;
    }
    MonthBean month{*number, {}, {}};
    for (const auto& d : *days) {
        auto day = d.is_object() ? intAt(d, "Day") : std::nullopt;
        auto stars = d.is_object() ? intAt(d, "xing") : std::nullopt;
        if (!day || *day < 1 || *day > 31 || !stars) {
            why = "has a day record without a day 1..31 or its stars";
            return std::nullopt;
        }
        // A stored 7 becomes 3 and a stored -2 becomes 0, so loaded days add 0 to 3 each in
        // StarCount.
        month.Days.push_back({*day, std::clamp(*stars, 0, kMaxStars)});
    }
    for (const auto& c : *chests) {
        // A chest index outside 0..3 names no chest, and one chest is collected once.
        if (!c.is_number_integer()) continue;
        int chest = c.get<int>();
        if (chest < 0 || chest >= kChests) continue;
        // The first occurrence keeps its place: [2, 2, 5, 0] loads as [2, 0].
        if (std::find(month.Getxing.begin(), month.Getxing.end(), chest) == month.Getxing.end())
            month.Getxing.push_back(chest);
    }
    return month;
}

// Moves an unreadable file aside so the next save does not overwrite what may still be mended
// by hand.
void keepAside(const std::filesystem::path& file, const std::string& why) {
    std::filesystem::path bad = file;
    // += extends the file name itself, where / would name a child of it. The error_code overload
    // of rename then reports a failure in the log line instead of throwing, so init can go on.
    bad += ".bad";
    std::error_code error;
    std::filesystem::rename(file, bad, error);
    engine::Log::error(kTag, "calendar file '" + file.filename().string() + "' " + why + "; kept as '" +
                                 bad.filename().string() + "'" +
                                 (error ? " (could not be moved: " + error.message() + ")" : "") +
                                 ", a new calendar starts");
}

std::string shortDate(const DateTime& date) {
    return TimeConvertTool::ToShortDateString(date);
}
}  // namespace

const std::array<std::string_view, 12> DailySave::monthname{"January",   "February", "March",    "April",
                                                            "May",       "June",     "July",     "August",
                                                            "September", "October",  "November", "December"};

std::filesystem::path DailySave::FilePath(std::string_view language) {
    return GameContext::engine().dataDir() / (std::string(kFilePrefix) + std::string(language));
}

std::string DailySave::ToJson(const Calendar& calendar) {
    // ordered_json writes keys in the order they are inserted; plain json would sort them by name.
    ordered years = ordered::array();
    for (const auto& y : calendar.Years) {
        ordered months = ordered::array();
        for (const auto& m : y.Months) {
            ordered days = ordered::array();
            for (const auto& d : m.Days) days.push_back(ordered{{"Day", d.Day}, {"xing", d.xing}});
            months.push_back(ordered{{"MonthNum", m.MonthNum}, {"Days", days}, {"Getxing", m.Getxing}});
        }
        years.push_back(ordered{{"yearNum", y.yearNum}, {"Months", months}});
    }
    return ordered{{"Years", years}, {"NewestDate", calendar.NewestDate}}.dump();
}

std::optional<Calendar> DailySave::FromJson(std::string_view text, std::string& why) {
    // With exceptions switched off by the last argument, malformed text comes back as a discarded
    // value, tested next.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        why = "is not a JSON object";
        return std::nullopt;
    }
    const json* years = arrayAt(doc, "Years");
    // init takes Years.back() as the latest year, so a calendar with no years cannot be passed on.
    if (!years || years->empty()) {
        why = "has no year records";
        return std::nullopt;
    }
    Calendar calendar;
    // A missing date does not refuse the file; init falls back to the device's day when the
    // conversion gives no value.
    if (auto it = doc.find("NewestDate"); it != doc.end() && it->is_string())
        calendar.NewestDate = it->get<std::string>();
    for (const auto& y : *years) {
        auto number = y.is_object() ? intAt(y, "yearNum") : std::nullopt;
        const json* months = y.is_object() ? arrayAt(y, "Months") : nullptr;
        // The last year and month are the calendar's today: a year without months has none.
        if (!number || !months || months->empty()) {
            why = "has a year record without a year or months";
            return std::nullopt;
        }
        YearBean year{*number, {}};
        for (const auto& m : *months) {
            auto month = readMonth(m, why);
            if (!month) return std::nullopt;
            year.Months.push_back(std::move(*month));
        }
        calendar.Years.push_back(std::move(year));
    }
    return calendar;
}

void DailySave::init() {
    // The month pointer is cleared together with the model it points into, since the reset
    // destroys that model.
    calendarNow.reset();
    _CurrentMonth = nullptr;
    const auto file = FilePath(ShareClass::Getlanguage());
    std::string text;
    if (std::filesystem::exists(file)) {
        if (auto read = engine::readFile(file, kMaxFileBytes))
            text = std::move(*read);
        else
            keepAside(file, "cannot be read");
    } else {
        TimeConvertTool::HasConvertCalendar(true);
    }
    // No file, a failed read and an empty file all arrive here as empty text and lead to a new
    // calendar without parsing.
    if (!text.empty()) {
        std::string why;
        calendarNow = FromJson(text, why);
        if (!calendarNow) keepAside(file, why);
    }
    const DateTime device = DateTime::Now().Date();
    if (calendarNow) {
        const YearBean& last = calendarNow->Years.back();
        // With (2024, 5) stored and a device at (2024, 6), Current moves to June and findMonth
        // appends an empty record. With a device at (2024, 4), now moves to May instead. Either
        // way the two end equal, which CompareNew needs to compare days at all.
        now = {device.year, device.month};
        Current = {last.yearNum, last.Months.back().MonthNum};
        // A later month has begun; otherwise the stored month stays, also when the clock is behind.
        if (Current < now)
            Current = now;
        else
            now = Current;
        findMonth();
    } else {
        calendarNow = Calendar{};
        now = Current = {device.year, device.month};
        findMonth();
        calendarNow->NewestDate = shortDate(device);
    }
    bool shouldSave = false;
    auto converted = TimeConvertTool::TryConvertStr(calendarNow->NewestDate, shouldSave);
    calendarNow->NewestDate = converted.value_or(shortDate(device));
    // This runs before the day is advanced below, so the file gets the converted date and a later
    // day stays in memory until the next Save.
    if (shouldSave) Save();
    datenow = TimeConvertTool::ConvertDateTime(calendarNow->NewestDate).Date();
    // The day only moves forward: with the 10th stored and the clock set back to the 3rd, datenow
    // stays on the 10th.
    if (datenow < device) {
        datenow = device;
        calendarNow->NewestDate = shortDate(device);
    }
}

// Points _CurrentMonth at the record for Current, adding the year or month if absent. Appending
// may move a vector's elements, so pointers and references to records taken earlier must not be
// used afterwards.
void DailySave::findMonth() {
    YearBean* found = nullptr;
    for (auto& year : calendarNow->Years) {
        if (year.yearNum != Current.x) continue;
        for (auto& month : year.Months)
            if (month.MonthNum == Current.y) {
                _CurrentMonth = &month;
                return;
            }
        // The year is kept so that a missing month joins it instead of creating a second record
        // for the same year.
        found = &year;
        break;
    }
    if (!found) found = &calendarNow->Years.emplace_back(YearBean{Current.x, {}});
    _CurrentMonth = &found->Months.emplace_back(MonthBean{Current.y, {}, {}});
}

void DailySave::resetCurrent() {
    // When today's month is already shown, _CurrentMonth is left as it is.
    if (!calendarNow || Current == now) return;
    Current = now;
    findMonth();
}

void DailySave::Save() {
    if (!calendarNow) {
        engine::Log::warning(kTag, "no calendar loaded; nothing to save");
        return;
    }
    // The path follows the language at the time of saving, so after a language change init must
    // run before Save, or this calendar goes into the other language's file.
    const auto file = FilePath(ShareClass::Getlanguage());
    if (!engine::writeFileAtomic(file, ToJson(*calendarNow)))
        engine::Log::error(kTag, "calendar file '" + file.filename().string() + "' not written");
}

// Returns today's record, appending one with 0 stars if the last record is of another day. The
// back() calls rely on init leaving at least one year and month. The reference holds until Days
// grows again.
DayBean& DailySave::GetDayNow() {
    if (!calendarNow) init();
    auto& days = calendarNow->Years.back().Months.back().Days;
    if (!days.empty() && days.back().Day == datenow.day) return days.back();
    return days.emplace_back(DayBean{datenow.day, 0});
}

int DailySave::CompareNew(int day) {
    // While another month is shown, its days all count as past.
    if (now != Current) return -1;
    const std::string text =
        std::to_string(Current.x) + "-" + std::to_string(Current.y) + "-" + std::to_string(day);
    // This date stands if the culture cannot parse the text. With datenow at 2024-5-10, day 7
    // gives -1, day 10 gives 0 and day 12 gives 1.
    DateTime date{Current.x, Current.y, day};
    if (auto parsed = CultureInfo::CurrentCulture().Parse(text)) date = parsed->Date();
    return date < datenow ? -1 : date == datenow ? 0 : 1;
}

std::string DailySave::monthStr() {
    // The clamp keeps the index within the twelve names; a month of 0 reads as January.
    const int month = std::clamp(Current.y, 1, 12);
    return std::string(monthname[size_t(month - 1)]);
}

void DailySave::clear() {
    for (int language : ShareClass::DailyLanguage) {
        // The error_code overload does not throw, so one file that cannot be removed does not stop
        // the rest.
        std::error_code error;
        std::filesystem::remove(FilePath(ShareClass::languestr[size_t(language)]), error);
    }
}

int DailySave::StarCount(const MonthBean& month) {
    int stars = 0;
    for (const auto& day : month.Days) stars += day.xing;
    return stars;
}

int DailySave::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 1900 fails both tests and 2000 passes the second, so their Februaries have 28 and 29 days.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    month = std::clamp(month, 1, 12);
    return month == 2 && leap ? 29 : kDays[month - 1];
}

int DailySave::FirstWeekday(int year, int month) {
    // Sakamoto's rule.
    static constexpr int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, so that a leap day affects only the months
    // after it. For May 2024 the sum is 2024 + 506 - 20 + 5 + 0 + 1 = 2516, and 2516 % 7 = 3, a
    // Wednesday. The month is not clamped here and must be 1..12.
    if (month < 3) year -= 1;
    return (year + year / 4 - year / 100 + year / 400 + t[month - 1] + 1) % 7;
}

// With calendarNow empty, the next GetDayNow loads the calendar again through init.
void DailySave::ResetStatics() {
    now = Current = {};
    datenow = {};
    calendarNow.reset();
    _CurrentMonth = nullptr;
}
