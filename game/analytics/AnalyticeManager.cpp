/*
 * Turns the game's analytics calls into named events and passes them to the helpers it owns.
 * Events with a name built here go through one of the FlurryLog overloads, whose flag controls
 * only the debug line and never the sending. Connectivity results return by callback into the same
 * path, while attribution goes straight to adjust.
 */
#include "game/analytics/AnalyticeManager.h"

#include "engine/core/Log.h"
#include "game/core/state/LevelLanguage.h"
#include "game/core/state/ShareClass.h"
#include "platform/Services.h"

// The callback captures this, so the manager must not move. As network_ is declared last, firebase
// exists before it and is destroyed after it.
AnalyticeManager::AnalyticeManager(platform::Services& services, engine::Engine* engine)
    : firebase(services.analytics.get(), engine),
      adjust(services.attribution.get()),
      network_([this](std::string_view event, std::string_view state) {
          FlurryLog(true, event, "state", state);
      }) {}

std::string AnalyticeManager::LevelGroupKey(int level) {
    // Integer division: levels 0 to 94 fall into "group0" and level 95 starts "group1".
    return "group" + std::to_string(level / kLevelsPerGroup);
}

void AnalyticeManager::FlurryLog(bool log, std::string_view eventName) {
    firebase.FireBaseLog(eventName);
    if (log) engine::Log::debug("Flurry", eventName);
}

void AnalyticeManager::FlurryLog(bool debug, std::string_view eventName, std::string_view key,
                                 std::string_view value) {
    firebase.FireBaseLog(eventName, key, value);
    if (debug)
        engine::Log::debug("Flurry",
                           std::string(eventName) + "{" + std::string(key) + ": " + std::string(value) + "}");
}

void AnalyticeManager::LogPurchaseCount(int count) {
    FlurryLog(debugLog, "IAP", "iap", std::to_string(count));
}

void AnalyticeManager::LogLevelPassed(int level) {
    LogByLevel(
        "LevelPassed_" + std::string(quelt::model::Extensions::GetLevelLanguageName(ShareClass::languenow)),
        level);
    firebase.LogLevelPassed(level);
}

void AnalyticeManager::LogByLevel(std::string_view eventName, int level) {
    FlurryLog(debugLog, eventName, LevelGroupKey(level), std::to_string(level));
}

void AnalyticeManager::LogReady(std::string_view eventName, bool isLoaded) {
    FlurryLog(debugLog, eventName, "state", isLoaded ? "yes" : "no");
}
