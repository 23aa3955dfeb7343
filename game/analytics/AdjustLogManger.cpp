/*
 * Counts completed levels and shown ads for players marked as reporting, and sends an attribution
 * event when a milestone level is won. Init must come first: until it has read the stored mark,
 * LogWinCount and both counter setters return without effect. The setters write field and
 * preference together, so the two stay equal.
 */
#include "game/analytics/AdjustLogManger.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"

namespace {
constexpr std::string_view kTag = "Adjust";
// The two milestone tables of the account; they share no level.
constexpr std::array kFirstTable{15, 30, 60, 150, 250, 500, 750};
constexpr std::array kSecondTable{1, 2, 4, 7, 10, 20, 50, 80, 120};

template <size_t N>
bool contains(const std::array<int, N>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

void AdjustLogManger::Init(bool isNewUser) {
    // The mark is decided once: 1 for a new player, 0 for an existing one who has none. A player
    // marked 1 is no longer new on later starts but keeps the mark, and so goes on reporting.
    if (isNewUser)
        PrefKeys::AdjustUser_KEY_en.SetInt(1);
    else if (!PrefKeys::AdjustUser_KEY_en.Exists())
        PrefKeys::AdjustUser_KEY_en.SetInt(0);
    isAdjustUser_ = PrefKeys::AdjustUser_KEY_en.GetInt() == 1;
    levelCompleteCount_ = PrefKeys::LevelCompleteCount_KEY_en.GetInt();
    showAdCount_ = PrefKeys::ShowAdCount_KEY_en.GetInt();
}

void AdjustLogManger::LevelCompleteCount(int value) {
    if (!isAdjustUser_) return;
    levelCompleteCount_ = value;
    PrefKeys::LevelCompleteCount_KEY_en.SetInt(value);
}

void AdjustLogManger::ShowAdCount(int value) {
    if (!isAdjustUser_) return;
    showAdCount_ = value;
    PrefKeys::ShowAdCount_KEY_en.SetInt(value);
}

void AdjustLogManger::LogWinCount(int level) {
    if (!isAdjustUser_) return;
    // Each win raises the counter, milestone or not. The tables are then checked against the level
    // passed in, not against this count.
    LevelCompleteCount(levelCompleteCount_ + 1);
    if (!contains(kFirstTable, level) && !contains(kSecondTable, level)) return;
    engine::Log::debug(kTag, "level milestone " + std::to_string(level));
    const std::string token =
        GameContext::IsSet()
            ? GameContext::engine().settings().getString(std::string(kTokenSetting) + std::to_string(level))
            : std::string();
    if (token.empty()) {
        engine::Log::warning(kTag, "no token set for the level milestone " + std::to_string(level));
        return;
    }
    if (!service_) {
        engine::Log::warning(
            kTag, "no attribution service: the level milestone " + std::to_string(level) + " is not sent");
        return;
    }
    service_->trackEvent(token);
}
