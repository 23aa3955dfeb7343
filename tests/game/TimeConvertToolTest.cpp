/*
 * Checks how dates are read and written for a culture, and what the game builds on them: the
 * new-day check, the one-time conversion of stored US dates, and the play time counter. The
 * culture is process-wide and the clock is the fixture's, so a test sets whichever it needs before
 * calling TimeConvertTool, then reads the preferences or the returned text. Several calls leave a
 * stored date or a "converted" flag behind, so the order of calls within a test is part of what it
 * checks.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/core/GameObject.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/util/CultureInfo.h"
#include "game/core/util/TimeConvertTool.h"
#include "game/core/util/WorkerThreadTask.h"
#include "game/core/util/jiluActivetime.h"
#include "tests/game/GameFixture.h"
#include "tests/support/LogCapture.h"

// Lets the test framework print a DateTime in failure messages. It is outside the unnamed
// namespace so that it is found by argument lookup. Parts are not padded: nine in the morning on 4
// March prints as 2025-3-4 9:0:0.
void PrintTo(const DateTime& t, std::ostream* os) {
    *os << t.year << "-" << t.month << "-" << t.day << " " << t.hour << ":" << t.minute << ":" << t.second;
}

namespace {

class TimeConvertToolTest : public game_testing::GameFixture {
protected:
    static void useCulture(std::string_view name) {
        CultureInfo::SetCurrentCulture(CultureInfo::GetCultureInfo(name));
    }
    // The second argument is a language index; each language has its own copy of the daily keys.
    std::string key(std::string_view prefix, int language) {
        return PrefKeys::LanguageSuffixed(prefix, language);
    }
};

TEST_F(TimeConvertToolTest, CulturesReadDatesLeniently) {
    struct Case {
        std::string_view culture, text;
        std::optional<DateTime> expected;
    };
    // The culture settles the order of day and month: 3/4/2025 is 4 March in en-US, and so is
    // 4.3.2025 in de-DE. Leading zeros are optional, and year-first dates are read in both of
    // those cultures. A date that can't exist, a missing or two-digit year, or an hour without
    // minutes gives no value. Thai dates use the same year count as the rest, so 2025 stays 2025.
    const Case cases[] = {
        {"en-US", "3/4/2025", DateTime{2025, 3, 4}},
        {"en-US", "03/04/2025", DateTime{2025, 3, 4}},
        {"en-US", "3/4/2025 2:05:09 PM", DateTime{2025, 3, 4, 14, 5, 9}},
        {"en-US", "3/4/2025 12:00 AM", DateTime{2025, 3, 4, 0, 0, 0}},
        {"en-US", "2025-03-04 10:20:30", DateTime{2025, 3, 4, 10, 20, 30}},
        {"en-US", "2025-03-04T10:20:30", DateTime{2025, 3, 4, 10, 20, 30}},
        {"en-US", "13/4/2025", std::nullopt},
        {"en-US", "2/29/2023", std::nullopt},
        {"en-US", "2/29/2024", DateTime{2024, 2, 29}},
        {"en-US", "3/4/25", std::nullopt},
        {"en-US", "3/4", std::nullopt},
        {"en-US", "3/4/2025 14", std::nullopt},
        {"en-US", "", std::nullopt},
        {"en-US", "yesterday", std::nullopt},
        {"", "03/04/2025", DateTime{2025, 3, 4}},
        {"de-DE", "04.03.2025", DateTime{2025, 3, 4}},
        {"de-DE", "4.3.2025", DateTime{2025, 3, 4}},
        {"de-DE", "2025-03-04", DateTime{2025, 3, 4}},
        {"de-DE", "12/31/2024", std::nullopt},
        {"hu-HU", "2025. 03. 04.", DateTime{2025, 3, 4}},
        {"ja-JP", "2025/03/04", DateTime{2025, 3, 4}},
        {"th-TH", "4/3/2025", DateTime{2025, 3, 4}},
        {"nl-NL", "4-3-2025", DateTime{2025, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.culture) + " '" + std::string(c.text) + "'");
        EXPECT_EQ(CultureInfo::GetCultureInfo(c.culture).Parse(c.text), c.expected);
    }
}

TEST_F(TimeConvertToolTest, CulturesWriteShortDatesTheyReadBack) {
    const DateTime day{2025, 3, 4};
    struct Case {
        std::string_view culture, shortDate;
    };
    // Lookup ignores case and takes an underscore for a hyphen, as EN-us and pt_BR show. An
    // unknown name such as xx-YY falls back to the format of the culture with the empty name.
    const Case cases[] = {
        {"", "03/04/2025"},      {"en-US", "3/4/2025"},   {"en-GB", "04/03/2025"}, {"de-DE", "04.03.2025"},
        {"pt_BR", "04/03/2025"}, {"de-AT", "04.03.2025"}, {"sv-SE", "2025-03-04"}, {"hu-HU", "2025. 03. 04."},
        {"fi-FI", "4.3.2025"},   {"th-TH", "4/3/2025"},   {"EN-us", "3/4/2025"},   {"xx-YY", "03/04/2025"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.culture);
        const CultureInfo& culture = CultureInfo::GetCultureInfo(c.culture);
        EXPECT_EQ(culture.ToShortDateString(day), c.shortDate);
        // Reading back matters because stored dates are written and later parsed in the same short
        // form.
        EXPECT_EQ(culture.Parse(c.shortDate), day);
    }
    EXPECT_EQ(TimeConvertTool::ToTimeString({2025, 3, 4, 9, 5, 7}), "2025-03-04 09:05:07");
}

TEST_F(TimeConvertToolTest, WorkersSeeTheProcessCulture) {
    useCulture("de-DE");
    std::string written;
    // The worker writes into a local by reference, so the test must wait for the task to finish
    // before it reads the text or leaves the function.
    quelt::utils::WorkerThreadTask job([&] { written = TimeConvertTool::ToShortDateString({2025, 3, 4}); });
    auto done = job.Run();
    while (!done->isDone()) std::this_thread::yield();
    EXPECT_EQ(written, "04.03.2025");
}

// The fallback is the clock's full time, not just the day, and the rejected text goes into the
// log.
TEST_F(TimeConvertToolTest, AnUnreadableDateReadsAsNow) {
    testing_support::LogCapture log;
    setNow({2025, 6, 1, 8, 30, 0});
    EXPECT_EQ(TimeConvertTool::ConvertDateTime("not a date"), (DateTime{2025, 6, 1, 8, 30, 0}));
    EXPECT_TRUE(log.contains("not a date"));
}

TEST_F(TimeConvertToolTest, NewDayCheck) {
    useCulture("de-DE");
    setNow({2025, 3, 4, 9, 0, 0});
    TimeConvertTool::UpdateLoginTime();  // first check ever: today is stored, nothing reset
    EXPECT_EQ(PrefKeys::LastLoginTime.GetString(), "04.03.2025");
    EXPECT_EQ(analytics.loginDays, 0);

    // Leaves traces of a played day across several languages: preferences for indexes 0, 1 and 2,
    // and the static flags for 0. The checks below look for each of them.
    auto playToday = [&] {
        prefs->SetString(key(PrefKeys::DailyFinishWordPrefix, 1), "0,1");
        prefs->SetInt(key(PrefKeys::IsDailyCompletePrefix, 0), 1);
        prefs->SetInt(key(PrefKeys::DailyLevelIndexPrefix, 2), 12);
        ShareClass::IsNewDaily[0] = true;
        ShareClass::IsFirstIn[0] = false;
    };
    playToday();
    // Almost fifteen hours later but on the same date, so nothing may be reset. Two minutes after
    // this, past midnight, counts as a new day: dates are compared, not elapsed time.
    setNow({2025, 3, 4, 23, 59, 0});
    TimeConvertTool::UpdateLoginTime();  // same day again
    EXPECT_TRUE(prefs->HasKey(key(PrefKeys::DailyFinishWordPrefix, 1)));
    EXPECT_EQ(analytics.loginDays, 0);

    setNow({2025, 3, 5, 0, 1, 0});
    TimeConvertTool::UpdateLoginTime();  // next day
    EXPECT_EQ(PrefKeys::LastLoginTime.GetString(), "05.03.2025");
    EXPECT_FALSE(prefs->HasKey(key(PrefKeys::DailyFinishWordPrefix, 1)));
    EXPECT_FALSE(prefs->HasKey(key(PrefKeys::IsDailyCompletePrefix, 0)));
    // The stored level index of 12 is overwritten, not deleted like the two keys above.
    EXPECT_EQ(prefs->GetInt(key(PrefKeys::DailyLevelIndexPrefix, 2)), 356);
    EXPECT_FALSE(prefs->HasKey(key(PrefKeys::DailyLevelIndexPrefix, 3)));  // only existing ones are set
    EXPECT_FALSE(ShareClass::IsNewDaily[0]);
    EXPECT_TRUE(ShareClass::IsFirstIn[0]);
    EXPECT_EQ(analytics.loginDays, 1);

    // The stored day is now later than today. It is kept, no login day is counted, and every
    // language with a daily puzzle is marked complete.
    setNow({2025, 3, 4, 12, 0, 0});
    TimeConvertTool::UpdateLoginTime();  // clock set back a day
    EXPECT_EQ(PrefKeys::LastLoginTime.GetString(), "05.03.2025");
    for (int language = 0; language < quelt::model::kLanguageCount; ++language) {
        bool daily = quelt::model::kLanguages[language].daily;
        SCOPED_TRACE(language);
        // A language without a daily puzzle has no such key, and a missing key reads as 0.
        EXPECT_EQ(prefs->GetInt(key(PrefKeys::IsDailyCompletePrefix, language)), daily ? 1 : 0);
        EXPECT_EQ(prefs->GetInt(key(PrefKeys::DailyBtnStatePrefix, language)), daily ? 1 : 0);
    }
    EXPECT_EQ(analytics.loginDays, 1);
}

TEST_F(TimeConvertToolTest, AnUnreadableLastDayIsReplacedSoNewDaysStillCome) {
    useCulture("de-DE");
    // Day first, this would be month 31, so de-DE can't read it.
    PrefKeys::LastLoginTime.SetString("12/31/2024");  // written before the culture changed
    setNow({2025, 3, 4, 9, 0, 0});
    TimeConvertTool::UpdateLoginTime();
    EXPECT_EQ(PrefKeys::LastLoginTime.GetString(), "04.03.2025");
    // Still 0: an unreadable date is not treated like a clock set back, which would have marked
    // the daily complete.
    EXPECT_EQ(prefs->GetInt(key(PrefKeys::IsDailyCompletePrefix, 0)), 0);
    setNow({2025, 3, 5, 9, 0, 0});
    TimeConvertTool::UpdateLoginTime();
    EXPECT_EQ(analytics.loginDays, 1);
}

TEST_F(TimeConvertToolTest, StoredUsDatesAreConvertedOnce) {
    useCulture("de-DE");
    setNow({2025, 3, 4, 9, 0, 0});
    prefs->SetString("giftday", "12/31/2024");
    prefs->SetString("LastLoginTime", "3/1/2025");
    prefs->SetString("speDate", "garbage");
    // The argument says whether the player is new; false lets the stored dates be converted.
    TimeConvertTool::ConvertTimeStr(false);
    EXPECT_EQ(prefs->GetString("giftday"), "31.12.2024");
    EXPECT_EQ(prefs->GetString("LastLoginTime"), "01.03.2025");
    EXPECT_EQ(prefs->GetString("speDate"), "04.03.2025");  // unreadable: today
    EXPECT_FALSE(prefs->HasKey("date"));                   // missing keys stay missing
    EXPECT_TRUE(TimeConvertTool::HasConvert());

    // Written after the flag was set. A second conversion would have turned it into 02.01.2025.
    prefs->SetString("giftday", "1/2/2025");
    TimeConvertTool::ConvertTimeStr(false);
    EXPECT_EQ(prefs->GetString("giftday"), "1/2/2025");
}

// For a new player the call only sets the flags. The date planted here stays in US form, which
// shows that the stored keys were not touched.
TEST_F(TimeConvertToolTest, ANewPlayerHasNothingConverted) {
    useCulture("de-DE");
    prefs->SetString("giftday", "12/31/2024");
    TimeConvertTool::ConvertTimeStr(true);
    EXPECT_EQ(prefs->GetString("giftday"), "12/31/2024");
    EXPECT_TRUE(TimeConvertTool::IsNewUserAfterV43());
    EXPECT_TRUE(TimeConvertTool::HasConvert());

    // Starts as true so that the check proves the call writes false, rather than leaving the
    // variable alone.
    bool shouldSave = true;
    EXPECT_EQ(TimeConvertTool::TryConvertStr("3/1/2025", shouldSave), "3/1/2025");
    EXPECT_FALSE(shouldSave);
}

TEST_F(TimeConvertToolTest, CalendarDatesAreConvertedOnce) {
    useCulture("de-DE");
    bool shouldSave = false;
    EXPECT_EQ(TimeConvertTool::TryConvertStr("3/1/2025", shouldSave), "01.03.2025");
    EXPECT_TRUE(shouldSave);
    // The first call set the calendar flag, so the same text now comes back as it is, with nothing
    // to save.
    EXPECT_EQ(TimeConvertTool::TryConvertStr("3/1/2025", shouldSave), "3/1/2025");
    EXPECT_FALSE(shouldSave);

    // Clearing the flag allows one more conversion. With no text there is nothing to convert, but
    // the flag is still set and the caller is still told to save.
    PrefKeys::hasConvertCalendarKey.Delete();
    EXPECT_EQ(TimeConvertTool::TryConvertStr(std::nullopt, shouldSave), std::nullopt);
    EXPECT_TRUE(shouldSave);
    EXPECT_TRUE(TimeConvertTool::HasConvertCalendar());
}

TEST_F(TimeConvertToolTest, PlayTimeCountsOnlyInEnglish) {
    auto& strategies = gameServices.strategies.provide(std::make_unique<game_testing::RecordingStrategies>());
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        ShareClass::languenow = language;
        strategies.spendTime = 0;
        prefs->SetInt("activetime", 10);
        engine::GameObject* counter = eng->createObject("jilu");
        counter->AddComponent<jiluActivetime>();
        // Only whole seconds count, so 2.5 gives 2. Stopping half a second past the mark keeps
        // rounding in the 0.1 steps from changing the result.
        for (int i = 0; i < 25; ++i) frame(0.1);  // 2.5 seconds
        int counted = language == 0 ? 2 : 0;
        EXPECT_EQ(jiluActivetime::totaltime, 10 + counted);

        // Pausing is what writes the totals to the preferences. The running total includes the 10
        // already stored, while the time on the level holds just what was counted here.
        eng->setPaused(true);
        EXPECT_EQ(prefs->GetInt("activetime"), 10 + counted);
        EXPECT_EQ(prefs->GetInt(key(PrefKeys::SpendTimeOnLevelPrefix, language)), counted);
        eng->setPaused(false);
        frame(1.0 / 60);
        // A frame runs after the counter is destroyed, before the next language makes its own, so
        // that two counters don't add to the same static total.
        engine::Destroy(counter);
        frame(0.1);
    }
}

}  // namespace
