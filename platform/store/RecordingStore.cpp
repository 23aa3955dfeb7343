#include "platform/store/RecordingStore.h"

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "platform/common/UtcTime.h"

namespace platform {

RecordingStore::RecordingStore(const std::filesystem::path& dataFolder)
    : log_(dataFolder / "purchases.jsonl", "Store") {}

void RecordingStore::purchase(std::string_view productId) {
    engine::Log::info("Store", "purchase of " + std::string(productId) + " recorded; nothing charged");
    log_.append({{"time", formatIsoTime(engine::Clock::now())}, {"productId", productId}});
}

}  // namespace platform
