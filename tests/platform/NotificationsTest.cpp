/*
 * Checks that scheduled notifications survive in a JSON file, ordered by fire time and with one
 * entry per id, and that a damaged file still yields its readable entries. Rereading is done with
 * a second object on the same folder, which has only the file to go by. The last test compares
 * bulk loading with inserting entries one at a time.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/files/DataFolder.h"
#include "platform/common/UtcTime.h"
#include "platform/notifications/FileLocalNotifications.h"
#include "tests/support/TempDir.h"

namespace {
using namespace std::chrono_literals;
using platform::LocalNotification;

// Midnight UTC; the tests add hours to it, so kDay + 44h is 20:00 on 2 June.
const engine::Clock::time_point kDay = std::chrono::sys_days{std::chrono::year{2024} / 6 / 1};

TEST(Notifications, ScheduleReplaceAndCancelSurviveRereading) {
    testing_support::TempDir dir;
    LocalNotification evening{1, "Daily puzzle", "A new puzzle is waiting", kDay + 20h};
    // The quotes and the line break must come through JSON escaping unchanged.
    LocalNotification earlier{2, "Gift", "Your \"gift\" is ready\n", kDay + 8h};
    {
        // The scope ends this object before the reread, so the entries can only come from disk.
        platform::FileLocalNotifications notifications(dir.path());
        notifications.schedule(evening);
        notifications.schedule(earlier);
        notifications.schedule({1, "Daily puzzle", "Replaced", kDay + 44h});
    }
    LocalNotification replaced{1, "Daily puzzle", "Replaced", kDay + 44h};
    platform::FileLocalNotifications reread(dir.path());
    // The gift was scheduled second but fires at 8h, so it comes first. Id 1 appears once, with
    // its later text and time.
    EXPECT_EQ(reread.scheduled(), (std::vector<LocalNotification>{earlier, replaced}));

    reread.cancelAll();
    EXPECT_TRUE(platform::FileLocalNotifications(dir.path()).scheduled().empty());
}

TEST(Notifications, FileHoldsReadableTimes) {
    testing_support::TempDir dir;
    platform::FileLocalNotifications(dir.path()).schedule({7, "t", "x", kDay + 20h});
    auto document = nlohmann::json::parse(engine::readFile(dir / "notifications.json").value());
    EXPECT_EQ(document["notifications"][0]["fireTime"], "2024-06-01T20:00:00Z");
    EXPECT_EQ(document["notifications"][0]["id"], 7);
}

TEST(Notifications, DamagedFilesGiveWhatCanBeRead) {
    struct Case {
        const char* file;
        size_t kept;
    };
    // In the last case ids 1 and 5 remain. A missing or non-text title does not cost an entry its
    // place, but a text id, an unreadable time, the impossible 30 February or a bare number does.
    const Case cases[] = {
        {"not json", 0},
        {"[1, 2]", 0},
        {R"({"notifications": 5})", 0},
        {R"({"notifications": [{"id": 1, "fireTime": "2024-06-01T20:00:00Z"},
                                {"id": "two", "fireTime": "2024-06-01T20:00:00Z"},
                                {"id": 3, "fireTime": "tomorrow"},
                                {"id": 4, "title": 5, "fireTime": "2024-02-30T20:00:00Z"},
                                {"id": 5, "title": 5, "fireTime": "2024-06-01T21:00:00Z"}, 17]})",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        testing_support::TempDir dir;
        ASSERT_TRUE(engine::writeFileAtomic(dir / "notifications.json", c.file));
        platform::FileLocalNotifications notifications(dir.path());
        EXPECT_EQ(notifications.scheduled().size(), c.kept);
    }
}

}  // namespace

namespace {

// A long file, with repeated ids and times out of order, loads as inserting its entries one by
// one would (its speed is measured by bench_notifications).
TEST(Notifications, ALongFileLoadsAsInsertingEachEntryWould) {
    // The 3000 entries use 700 ids, so id 0 returns at i = 700, 1400, 2100 and 2800. Times run out
    // of order: i = 13 gives minute 481 and i = 14 gives 518 % 500 = 18. With more ids than the
    // 500 minutes, entries with equal times are compared too.
    std::vector<platform::LocalNotification> entries;
    for (int i = 0; i < 3000; ++i)
        entries.push_back(
            {i % 700, "Orvanta", "text " + std::to_string(i), kDay + std::chrono::minutes((i * 37) % 500)});
    std::vector<platform::LocalNotification> inserted;
    for (const auto& n : entries) platform::insertNotification(inserted, n);
    // The one-by-one result is the reference, both for the bulk ordering here and for the file
    // load below.
    EXPECT_EQ(platform::orderedNotifications(entries), inserted);

    testing_support::TempDir dir;
    nlohmann::json items = nlohmann::json::array();
    // The fire times are whole minutes, so writing them as ISO text loses nothing and the lists
    // can be compared exactly.
    for (const auto& n : entries)
        items.push_back({{"id", n.id},
                         {"title", n.title},
                         {"text", n.text},
                         {"fireTime", platform::formatIsoTime(n.fireTime)}});
    ASSERT_TRUE(
        engine::writeFileAtomic(dir / "notifications.json", nlohmann::json{{"notifications", items}}.dump()));
    EXPECT_EQ(platform::FileLocalNotifications(dir.path()).scheduled(), inserted);
}

}  // namespace
