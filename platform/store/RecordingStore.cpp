#include "platform/store/RecordingStore.h"

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "platform/common/UtcTime.h"

namespace platform {
namespace {
constexpr std::string_view kTag = "Store";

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
    log_.append(
        {{"time", formatIsoTime(engine::Clock::now())}, {"productId", productId}, {"outcome", outcome_}});
    if (outcome_ == "purchased") deliver(std::string(productId));
}

}  // namespace platform
