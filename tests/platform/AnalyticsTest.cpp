/*
 * Checks the file-backed analytics, attribution and store, which append one JSON object per line
 * to files in a folder. Each file test works in a temporary folder with the clock stopped, calls
 * the service, and reads the lines back to compare them. The store also reads its own file to
 * answer a restore, so purchases carry over from one store object to the next. The last test needs
 * no fixed time and checks only that the dependency answer comes from another thread.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <optional>
#include <sstream>

#include "engine/files/DataFolder.h"
#include "engine/time/Clock.h"
#include "platform/analytics/FileAnalytics.h"
#include "platform/analytics/FileAttribution.h"
#include "platform/store/RecordingStore.h"
#include "tests/support/TempDir.h"

namespace {
using namespace std::chrono_literals;

// A missing file gives an empty list. A line that is not valid JSON makes parse throw, so reading
// the file this way also checks that each record is whole.
std::vector<nlohmann::json> jsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(engine::readFile(file).value_or(""));
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class EventFiles : public ::testing::Test {
protected:
    // Stops the clock at 03:00 on 2 January 2024 so timestamps can be compared as exact text; it
    // is shared state, so TearDown has to restore it for later tests.
    void SetUp() override { engine::Clock::set(std::chrono::sys_days{std::chrono::year{2024} / 1 / 2} + 3h); }
    void TearDown() override { engine::Clock::reset(); }
    testing_support::TempDir dir;
};

TEST_F(EventFiles, AnalyticsAppendsEventsWhileCollecting) {
    {
        platform::FileAnalytics analytics(dir.path());
        analytics.logEvent("level_start");
        analytics.setCollectionEnabled(false);
        analytics.logEvent("dropped");
        analytics.setCollectionEnabled(true);
        analytics.logEvent("level_end", {{"level", "12"}});
    }
    // A second object on the same folder must add to the file, not start it afresh, or the two
    // earlier events would be lost.
    platform::FileAnalytics(dir.path()).logEvent("next_run");
    auto lines = jsonLines(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    // Comparing the whole object also shows that an event logged without parameters has no
    // "parameters" key.
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"time": "2024-01-02T03:00:00Z", "event": "level_start"})"));
    EXPECT_EQ(lines[1]["parameters"], nlohmann::json::parse(R"({"level": "12"})"));
    EXPECT_EQ(lines[2]["event"], "next_run");
}

TEST_F(EventFiles, AttributionAndPurchasesHaveFilesOfTheirOwn) {
    platform::FileAttribution(dir.path()).trackEvent("tok123", {{"value", "1"}});
    // Created without an outcome, the store completes purchases, as the record compared below
    // shows.
    platform::RecordingStore store(dir.path());
    store.purchase("coins_500");
    store.purchase("no_ads");
    EXPECT_EQ(jsonLines(dir / "attribution.jsonl"),
              (std::vector{nlohmann::json::parse(
                  R"({"time": "2024-01-02T03:00:00Z", "token": "tok123", "parameters": {"value": "1"}})")}));
    auto purchases = jsonLines(dir / "purchases.jsonl");
    ASSERT_EQ(purchases.size(), 2u);
    EXPECT_EQ(purchases[1],
              nlohmann::json::parse(
                  R"({"time": "2024-01-02T03:00:00Z", "productId": "no_ads", "outcome": "purchased"})"));
}

TEST_F(EventFiles, TheStoreDeliversOnlyWhatItCompletes) {
    for (const char* outcome : {"purchased", "cancelled", "failed", "nonsense"}) {
        SCOPED_TRACE(outcome);
        platform::RecordingStore store(dir.path(), outcome);
        std::vector<std::string> delivered;
        store.onDelivered([&](const std::string& id) { delivered.push_back(id); });
        store.purchase("coins_250");
        // An outcome the store does not know counts as purchased, so "nonsense" delivers as well.
        const bool completes =
            std::string_view(outcome) == "purchased" || std::string_view(outcome) == "nonsense";
        // Read straight after the purchase with no wait, so delivery has to happen inside that
        // call.
        EXPECT_EQ(delivered, completes ? std::vector<std::string>{"coins_250"} : std::vector<std::string>{});
    }
}

TEST_F(EventFiles, ARestoreAnswersWithWhatTheFileRecordsAsPurchased) {
    // Builds a new store each time, so the answer can come only from the file. The optional
    // separates a callback that never ran from one that brought an empty list.
    auto restored = [&] {
        platform::RecordingStore store(dir.path());
        std::optional<std::vector<std::string>> answer;
        store.onRestored([&](const std::vector<std::string>& ids) { answer = ids; });
        store.restore();
        return answer;
    };
    // Nothing recorded yet: an empty answer, not none.
    EXPECT_EQ(restored(), std::vector<std::string>{});

    for (auto [outcome, id] : {std::pair{"purchased", "a"},
                               {"cancelled", "b"},
                               {"failed", "c"},
                               {"purchased", "d"},
                               {"purchased", "a"}})
        platform::RecordingStore(dir.path(), outcome).purchase(id);
    // A line cut by a crash and lines that are not records are skipped; the rest still count.
    std::ofstream(dir / "purchases.jsonl", std::ios::app)
        << "{\"productId\": \"e\", \"outc\n[1]\n{\"productId\": 5, \"outcome\": \"purchased\"}\n";
    // Appended after the damaged lines, to show that they stop neither later writes nor the
    // reading of what follows.
    platform::RecordingStore(dir.path()).purchase("f");
    // "a" was bought twice but is listed once, in the place of its first purchase; "b" and "c"
    // never completed, "e" was cut short, and the id 5 is not a string.
    EXPECT_EQ(restored(), (std::vector<std::string>{"a", "d", "f"}));
}

TEST_F(EventFiles, BadTextDoesNotBreakTheFile) {
    platform::FileAnalytics analytics(dir.path());
    // The byte 0xff is not valid UTF-8, which the JSON library by default refuses to write by
    // throwing. The line break in the value has to be escaped, or one record would spread over two
    // lines.
    analytics.logEvent("bad\xff", {{"k", "line\nbreak"}});
    auto lines = jsonLines(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["parameters"]["k"], "line\nbreak");
}

TEST_F(EventFiles, UnwritableFolderIsReportedNotThrown) {
    // A plain file now stands where the log's path needs a folder, so opening the log has to fail.
    ASSERT_TRUE(engine::writeFileAtomic(dir / "file", "x"));
    platform::JsonLinesLog log(dir / "file" / "analytics.jsonl", "Analytics");
    EXPECT_FALSE(log.append({{"event", "x"}}));
}

TEST(Analytics, DependencyCheckAnswersOnAnotherThread) {
    testing_support::TempDir dir;
    platform::FileAnalytics analytics(dir.path());
    std::promise<std::pair<bool, std::thread::id>> answer;
    analytics.checkDependencies([&](bool ok) { answer.set_value({ok, std::this_thread::get_id()}); });
    // The answer may already be set by now; a promise keeps its value, so taking the future
    // afterwards loses nothing.
    auto future = answer.get_future();
    ASSERT_EQ(future.wait_for(10s), std::future_status::ready);
    auto [ok, thread] = future.get();
    EXPECT_TRUE(ok);
    EXPECT_NE(thread, std::this_thread::get_id());
}

}  // namespace
