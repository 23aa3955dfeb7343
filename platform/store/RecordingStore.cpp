/*
 * Simulates a store with a log of purchases on disk. A purchase appends a line with the configured
 * outcome and delivers the product only if that outcome is "purchased". A restore reads the same
 * file back, so it also finds purchases of earlier runs, and passes the distinct completed
 * products to the restore handler.
 */
#include "platform/store/RecordingStore.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/serial/JsonLimits.h"
#include "engine/time/Clock.h"
#include "platform/common/UtcTime.h"

namespace platform {
namespace {
constexpr std::string_view kTag = "Store";
// A record of purchases a player makes by hand stays far below this.
constexpr std::size_t kMaxRecordBytes = 16u << 20;

// After this the outcome is one of three known words, so purchase and restore can compare it with
// "purchased" alone.
std::string checkedOutcome(std::string outcome) {
    if (outcome == "purchased" || outcome == "cancelled" || outcome == "failed") return outcome;
    engine::Log::warning(kTag, "unknown store.outcome '" + outcome + "'; purchases complete");
    return "purchased";
}
}  // namespace

RecordingStore::RecordingStore(const std::filesystem::path& dataFolder, std::string outcome)
    : log_(dataFolder / "purchases.jsonl", "Store"), outcome_(checkedOutcome(std::move(outcome))) {}

RecordingStore::RecordingStore(const engine::Settings& settings, const std::filesystem::path& dataFolder)
    : RecordingStore(dataFolder, settings.getString("store.outcome", "purchased")) {}

void RecordingStore::purchase(std::string_view productId) {
    engine::Log::info(
        kTag, "purchase of " + std::string(productId) + " recorded (" + outcome_ + "); nothing charged");
    // The line is appended before delivery, so a restore started from the delivery handler comes
    // after this purchase was logged.
    log_.append(
        {{"time", formatIsoTime(engine::Clock::now())}, {"productId", productId}, {"outcome", outcome_}});
    if (outcome_ == "purchased") deliver(std::string(productId));
}

// The answer goes out through restored on both paths, before this returns.
void RecordingStore::restore() {
    std::vector<std::string> owned;
    auto text = engine::readFile(log_.file(), kMaxRecordBytes);
    if (!text) {
        engine::Log::info(kTag, "restore: no purchases recorded in " + log_.file().string());
        // With nothing to read the handler still gets an empty list, so a caller waiting for the
        // answer isn't left hanging.
        restored(owned);
        return;
    }
    std::istringstream lines(*text);
    std::string line;
    int unreadable = 0;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        // A line cut by a crash, or edited by hand, is skipped; the others still count.
        auto record = engine::parseJson(line);
        // The order matters: contains must pass before the [] lookup, which on a non-const object
        // would insert a null for a missing key.
        if (!record.is_object() || !record.contains("productId") || !record["productId"].is_string() ||
            !record.contains("outcome") || !record["outcome"].is_string()) {
            ++unreadable;
            continue;
        }
        // Cancelled and failed purchases are valid records, so they are passed over without
        // counting as unreadable.
        if (record["outcome"] != "purchased") continue;
        std::string id = record["productId"];
        // Checking the list keeps the first position of a product bought twice: a, b, a gives a,
        // b, oldest first. The search is linear, which suits a short list of distinct products.
        if (std::find(owned.begin(), owned.end(), id) == owned.end()) owned.push_back(std::move(id));
    }
    if (unreadable)
        engine::Log::warning(kTag, "restore: " + std::to_string(unreadable) + " unreadable line(s) in " +
                                       log_.file().string() + " skipped");
    engine::Log::info(kTag, "restore: " + std::to_string(owned.size()) + " product(s) owned");
    restored(owned);
}

}  // namespace platform
