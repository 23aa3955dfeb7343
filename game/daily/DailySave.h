#pragma once
// The daily calendar of the current language: the days on which its daily puzzle was solved and
// the month chests earned and not yet collected, one file per language in the data folder
// ("CalendarJson" + language name, compact JSON). The calendar screen loads it as it starts; the
// daily board and its finish panel change it in memory; Save writes it back whole.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/util/DateTime.h"
#include "game/puzzle/board/point.h"

struct DayBean {
    int Day = 1;
    int xing = 0;  // stars of the day: 1 once its puzzle is solved
};

struct MonthBean {
    int MonthNum = 1;
    std::vector<DayBean> Days;  // in the order solved, so by day
    std::vector<int> Getxing;   // chests 0..3 earned this month and not yet collected
};

struct YearBean {
    int yearNum = 0;
    std::vector<MonthBean> Months;
};

struct Calendar {
    std::vector<YearBean> Years;
    std::string NewestDate;  // the calendar's latest day, a short date of the current culture
};

class DailySave {
public:
    static inline point now;      // (year, month) of the calendar's today
    static inline point Current;  // the month the calendar screen shows
    static inline DateTime datenow;
    static inline std::optional<Calendar> calendarNow;
    static inline MonthBean* _CurrentMonth = nullptr;
    static const std::array<std::string_view, 12> monthname;

    static void init();
    static void resetCurrent();
    static void Save();
    static DayBean& GetDayNow();
    static int GetNowDay() { return datenow.day; }
    static int CompareNew(int day);
    static std::string monthStr();
    // Deletes the calendar files of every daily language; the loaded model stays.
    static void clear();

    // The stars of a month's day records.
    static int StarCount(const MonthBean& month);
    // Days of a month of the Gregorian calendar.
    static int DaysInMonth(int year, int month);
    // Weekday of the month's first day, Sunday 0 .. Saturday 6.
    static int FirstWeekday(int year, int month);

    // The file of a language by its name ("English", "German", ...).
    static std::filesystem::path FilePath(std::string_view language);
    // The compact JSON of the file, fields in their stored order.
    static std::string ToJson(const Calendar& calendar);
    // The calendar of a file's text; nullopt (with the reason) when it is not one. Out-of-range
    // stars and chest indexes are clamped or dropped, not refused.
    static std::optional<Calendar> FromJson(std::string_view text, std::string& why);

    static void ResetStatics();

private:
    static void findMonth();
};
