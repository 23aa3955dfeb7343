/*
 * Starts six test helpers from the applied configuration and passes events on to them. Level,
 * video-ad and full-screen-ad events go to the three helpers that log them: video style, 'more x'
 * and native ad.
 */
#include "game/ads/ABStrategies.h"

#include "engine/core/Log.h"
#include "game/core/config/NewCelue.h"

namespace {
// The pointer leads into the optional itself and is good as long as that lives; an empty optional
// gives null.
template <class Record>
const Record* recordOf(const std::optional<Record>& record) {
    return record ? &*record : nullptr;
}
}  // namespace

void ABStrategies::InitStrategies(bool isNewUser) {
    const bool applied = NewCelue::single && NewCelue::single->config;
    if (!applied)
        engine::Log::warning("Strategies", "no configuration applied: every test starts without its record");
    // Stands in when nothing is applied: its records are empty, so each helper starts with a null
    // record.
    static const Server::Data::StrategyBean none;
    const auto& s = applied ? NewCelue::single->config->strategies() : none;
    // The video style runs before 'more x': both read the fixed-type key it writes.
    fullAds.Init(isNewUser, recordOf(s.TestFullAds));
    hint.Init(isNewUser, recordOf(s.TestHint));
    skipLevel.Init(recordOf(s.Test_SkipLevel));
    videoStyle.Init(isNewUser, recordOf(s.TestVideoStyle));
    moreX.Init(isNewUser, recordOf(s.TestVideoMoreX));
    nativeAd.Init(isNewUser, recordOf(s.TestNativeAd));
}

void ABStrategies::LevelPassed(int) {
    videoStyle.LogLevelPassed();
    moreX.LogLevelPassed();
    nativeAd.LogLevelPassed();
}

// Asks the helpers in turn and stops at the first that accepts the code; the later ones don't see
// it.
void ABStrategies::SetTestUserType(int code) {
    if (!videoStyle.SetTestUserType(code) && !moreX.SetTestUserType(code) && !nativeAd.SetTestUserType(code))
        engine::Log::info("Strategies", "test-group code " + std::to_string(code) + " names no group");
}

void ABStrategies::LogVideoAds() {
    videoStyle.LogVideoAds();
    moreX.LogVideoAds();
    nativeAd.LogVideoAds();
}

void ABStrategies::LogFullAds() {
    videoStyle.LogFullAds();
    moreX.LogFullAds();
    nativeAd.LogFullAds();
}
