/*
 * Keeps one counter per method name, where a missing entry reads as zero and also means that the
 * method has not been logged yet.
 */
#include "game/core/util/NullService.h"

#include "engine/core/Log.h"

int NullService::CallsOf(std::string_view method) const {
    auto it = calls_.find(method);
    return it == calls_.end() ? 0 : it->second;
}

void NullService::Called(std::string_view method) const {
    auto it = calls_.find(method);
    if (it == calls_.end()) {
        engine::Log::warning(service_, std::string(method) + " is not built yet; nothing happens");
        // Starts at 0 because the increment below counts this first call too.
        it = calls_.emplace(std::string(method), 0).first;
    }
    ++it->second;
}
