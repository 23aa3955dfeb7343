// The daily calendar file and model: what each visit leaves in the file for a given stored
// calendar and device date, the stored form byte for byte, damaged files, languages kept apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/files/DataFolder.h"
#include "game/core/state/ShareClass.h"
#include "game/daily/DailyFinishPanel.h"
#include "game/daily/DailySave.h"
#include "tests/game/GameFixture.h"

namespace {

namespace fs = std::filesystem;

// Two months cover both states a month can be in: February has two starred days and one entry in
// `Getxing`, March has nothing yet. Tests compare the written file with this text byte for byte,
// so its spacing, field order and the zero-padded month/day/year of `NewestDate` all count.
const std::string kExample =
    R"({"Years":[{"yearNum":2025,"Months":[{"MonthNum":2,"Days":[{"Day":3,"xing":1},{"Day":7,"xing":1}],"Getxing":[0]},{"MonthNum":3,"Days":[],"Getxing":[]}]}],"NewestDate":"03/01/2025"})";

class DailySaveTest : public game_testing::GameFixture {
protected:
    DailySaveTest() {
        // A calendar written by this version needs no date conversion.
        PrefKeys::hasConvertCalendarKey.SetInt(1);
    }
    fs::path file(std::string_view language = "English") const { return DailySave::FilePath(language); }
    // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
    // statement, so the text is on disk before the next call loads it.
    void write(const std::string& text, std::string_view language = "English") const {
        std::ofstream(file(language), std::ios::binary) << text;
    }
    std::optional<std::string> read(std::string_view language = "English") const {
        return engine::readFile(file(language));
    }
    // One visit of the calendar screen: loaded as it starts, written as it goes.
    void visit() {
        // Loading has to come first: the two calls after it work on the calendar that `init` puts
        // in memory, and `Save` writes that calendar back.
        DailySave::init();
        DailySave::resetCurrent();
        DailySave::Save();
    }
};

TEST_F(DailySaveTest, EachVisitLeavesTheCalendarTheDateCalls) {
    // `after` is the whole file text expected once the visit is over. `today` is the day the
    // calendar takes as today, which differs from the device's day when the clock runs behind the
    // stored date.
    struct Row {
        const char* name;
        std::optional<std::string> stored;
        DateTime device;
        std::string after;
        int today;
    };
    // In the last two rows the device shows February while the file already stands at 03/01/2025,
    // so the file stays as it was and today remains day 1. The device days 10 and 28 are both
    // larger than the stored 1, so comparing day numbers alone would wrongly move the calendar.
    const Row rows[] = {
        {"first visit",
         std::nullopt,
         {2025, 3, 4, 9},
         R"({"Years":[{"yearNum":2025,"Months":[{"MonthNum":3,"Days":[],"Getxing":[]}]}],"NewestDate":"03/04/2025"})",
         4},
        {"same month, a later day",
         kExample,
         {2025, 3, 20, 9},
         R"({"Years":[{"yearNum":2025,"Months":[{"MonthNum":2,"Days":[{"Day":3,"xing":1},{"Day":7,"xing":1}],"Getxing":[0]},{"MonthNum":3,"Days":[],"Getxing":[]}]}],"NewestDate":"03/20/2025"})",
         20},
        {"new month",
         kExample,
         {2025, 4, 2, 9},
         R"({"Years":[{"yearNum":2025,"Months":[{"MonthNum":2,"Days":[{"Day":3,"xing":1},{"Day":7,"xing":1}],"Getxing":[0]},{"MonthNum":3,"Days":[],"Getxing":[]},{"MonthNum":4,"Days":[],"Getxing":[]}]}],"NewestDate":"04/02/2025"})",
         2},
        {"new year",
         kExample,
         {2026, 1, 5, 9},
         R"({"Years":[{"yearNum":2025,"Months":[{"MonthNum":2,"Days":[{"Day":3,"xing":1},{"Day":7,"xing":1}],"Getxing":[0]},{"MonthNum":3,"Days":[],"Getxing":[]}]},{"yearNum":2026,"Months":[{"MonthNum":1,"Days":[],"Getxing":[]}]}],"NewestDate":"01/05/2026"})",
         5},
        {"clock behind the stored month", kExample, {2025, 2, 10, 9}, kExample, 1},
        {"clock behind the stored day", kExample, {2025, 2, 28, 9}, kExample, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts without the previous row's file. Removing a file that isn't there is no
        // error, and a row with nothing stored then really is a first visit.
        fs::remove(file());
        if (row.stored) write(*row.stored);
        setNow(row.device);
        visit();
        // A missing file reads as an empty string here, so it fails as a plain mismatch instead of
        // an access to an empty optional.
        EXPECT_EQ(read().value_or(""), row.after);
        EXPECT_EQ(DailySave::GetNowDay(), row.today);
        EXPECT_EQ(DailySave::Current, DailySave::now);
    }
}

TEST_F(DailySaveTest, TheStoredFormIsCompactWithFieldsInTheirOrder) {
    std::string why;
    auto calendar = DailySave::FromJson(kExample, why);
    // Stops before the dereference below if parsing failed, and prints the reason that `FromJson`
    // left in `why`.
    ASSERT_TRUE(calendar) << why;
    EXPECT_EQ(DailySave::ToJson(*calendar), kExample);
}

TEST_F(DailySaveTest, TodaysRecordIsAppendedOnceAndTheDaysCompareWithToday) {
    setNow({2025, 3, 4, 9});
    DailySave::init();
    DayBean& first = DailySave::GetDayNow();
    first.xing = 1;
    // Comparing addresses rather than values shows that the second call found the record made by
    // the first; an equal copy appended behind it would not pass.
    EXPECT_EQ(&DailySave::GetDayNow(), &first);
    EXPECT_EQ(DailySave::_CurrentMonth->Days.size(), 1u);
    // With today on the 4th, the sign tells the side: -1 for the 3rd, 0 for the 4th, 1 for the
    // 5th.
    EXPECT_EQ(DailySave::CompareNew(3), -1);
    EXPECT_EQ(DailySave::CompareNew(4), 0);
    EXPECT_EQ(DailySave::CompareNew(5), 1);
    EXPECT_EQ(DailySave::monthStr(), "March");
    // A month other than the calendar's today counts as past on every day.
    DailySave::Current = {2025, 2};
    EXPECT_EQ(DailySave::CompareNew(4), -1);
}

TEST_F(DailySaveTest, ADamagedFileIsKeptAsideAndANewCalendarStarts) {
    // The texts fail at different depths: no JSON, JSON cut short, a root that is no object,
    // missing or empty years, a year without months, a month number of 13, and a year given as a
    // string.
    const std::string bad[] = {
        "not json at all",
        R"({"Years":[{"yearNum":2025,"Months":[{"MonthNum":2,"Days":[{"Day":3,)",
        "[]",
        "{}",
        R"({"Years":[],"NewestDate":"03/01/2025"})",
        R"({"Years":[{"yearNum":2025,"Months":[]}],"NewestDate":"03/01/2025"})",
        R"({"Years":[{"yearNum":2025,"Months":[{"MonthNum":13,"Days":[],"Getxing":[]}]}]})",
        R"({"Years":[{"yearNum":"2025","Months":[{"MonthNum":3,"Days":[],"Getxing":[]}]}]})",
    };
    setNow({2025, 3, 4, 9});
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        // Clears the copy left by the previous text, so the check after the visit sees only what
        // this visit put aside.
        fs::remove(file().string() + ".bad");
        write(text);
        visit();
        // The damaged text must survive whole under the second name, because the visit writes a
        // fresh calendar under the first.
        EXPECT_EQ(engine::readFile(file().string() + ".bad").value_or(""), text);
        EXPECT_EQ(
            read().value_or(""),
            R"({"Years":[{"yearNum":2025,"Months":[{"MonthNum":3,"Days":[],"Getxing":[]}]}],"NewestDate":"03/04/2025"})");
    }
}

TEST_F(DailySaveTest, StarsAndChestIndexesOutOfRangeAreClamped) {
    // Stars are pulled into 0 to 3, so 9 becomes 3 and -4 becomes 0. Chest indexes are dropped
    // instead: from 7, -1, 2, 2, 1 the two outside the range and the repeated 2 go, leaving 2, 1
    // in their stored order.
    write(
        R"({"Years":[{"yearNum":2025,"Months":[{"MonthNum":3,"Days":[{"Day":2,"xing":9},{"Day":3,"xing":-4}],"Getxing":[7,-1,2,2,1]}]}],"NewestDate":"03/04/2025"})");
    setNow({2025, 3, 4, 9});
    visit();
    EXPECT_EQ(
        read().value_or(""),
        R"({"Years":[{"yearNum":2025,"Months":[{"MonthNum":3,"Days":[{"Day":2,"xing":3},{"Day":3,"xing":0}],"Getxing":[2,1]}]}],"NewestDate":"03/04/2025"})");
}

TEST_F(DailySaveTest, EachLanguageHasItsOwnCalendar) {
    setNow({2025, 3, 4, 9});
    write(kExample, "English");
    ShareClass::languenow = 1;  // German
    // The language is switched first, since loading picks the file by the current language. No
    // German file exists yet, so the month comes up empty despite the English one.
    DailySave::init();
    EXPECT_TRUE(DailySave::_CurrentMonth->Days.empty());
    DailySave::GetDayNow().xing = 1;
    DailySave::Save();
    EXPECT_EQ(read("English").value_or(""), kExample);
    EXPECT_NE(read("German").value_or("").find(R"("Days":[{"Day":4,"xing":1}])"), std::string::npos);
    ShareClass::languenow = 0;
    DailySave::init();
    // The 60 characters reach into February's list of days and stop well before `NewestDate`,
    // which the device date of 4 March may have moved on from the stored 1 March.
    EXPECT_EQ(DailySave::ToJson(*DailySave::calendarNow).substr(0, 60), kExample.substr(0, 60));
    // Clearing removes the German file too, although English is the current language at this
    // point.
    DailySave::clear();
    EXPECT_FALSE(fs::exists(file("English")));
    EXPECT_FALSE(fs::exists(file("German")));
}

TEST_F(DailySaveTest, TodaysStarEarnsTheChestItsCountReachesOnce) {
    struct Row {
        int solvedBefore;
        std::optional<int> chest;
    };
    // Today's star is added to the stars before it, and a chest comes only when the sum is exactly
    // its count: 1 + 1 = 2 gives chest 0, 4 + 1 = 5 chest 1, 9 + 1 = 10 chest 2 and 24 + 1 = 25
    // chest 3. Sums of 3 and 1 give none.
    for (const Row row :
         {Row{1, 0}, Row{4, 1}, Row{24, 3}, Row{2, std::nullopt}, Row{9, 2}, Row{0, std::nullopt}}) {
        SCOPED_TRACE(row.solvedBefore);
        fs::remove(file());
        // The 31st leaves room for 24 solved days before it, so none of the days filled in below
        // is today.
        setNow({2025, 3, 31, 9});
        DailySave::init();
        for (int d = 1; d <= row.solvedBefore; ++d) DailySave::_CurrentMonth->Days.push_back({d, 1});
        EXPECT_EQ(DailyFinishPanel::RecordStar(), row.chest);
        const std::vector<int> earned = row.chest ? std::vector<int>{*row.chest} : std::vector<int>{};
        EXPECT_EQ(DailySave::_CurrentMonth->Getxing, earned);
        // The same day solved again (the panel opened a second time) adds no star and no chest.
        DailyFinishPanel::RecordStar();
        EXPECT_EQ(DailySave::_CurrentMonth->Getxing, earned);
        EXPECT_EQ(DailySave::StarCount(*DailySave::_CurrentMonth), row.solvedBefore + 1);
        // Loads the month again from disk. No `Save` was called here, so the chest is found only
        // if `RecordStar` wrote the file itself.
        DailySave::init();
        EXPECT_EQ(DailySave::_CurrentMonth->Getxing, earned) << "written with the star";
    }
}

}  // namespace
