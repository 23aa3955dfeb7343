/*
 * Limits interstitials by a finished-level threshold and by the clock time of the last full-screen
 * ad, which is kept as text in the preferences and not in the object. NotifyFullAdsShow writes
 * that time and AllowToShowInterstitialAD parses it back with the current culture, so the two must
 * agree on the format. Init deletes the entry and belongs before the first query of a run.
 */
#include "game/ads/strategy/TestFullAdsHelper.h"

#include <chrono>

#include "game/core/state/PrefKeys.h"
#include "game/core/util/CultureInfo.h"
#include "game/core/util/DateTime.h"

namespace quelt::strategy {
namespace {
// The culture's general date and time: its short date, then the time of day.
std::string GeneralDateTime(const DateTime& t) {
    const CultureInfo& culture = CultureInfo::CurrentCulture();
    return culture.ToShortDateString(t) + " " + CultureInfo::Format(t, "HH:mm:ss");
}
}  // namespace

void TestFullAdsHelper::Init(bool, const TestFullAds*) {
    isTestUser = false;
    PrefKeys::TestFullAdsHelper_last_ads_show_time.Delete();
}

bool TestFullAdsHelper::AllowToShowInterstitialAD(int finishLevelCount, bool) const {
    if (finishLevelCount < kFirstLevel) return false;
    const std::string stored = PrefKeys::TestFullAdsHelper_last_ads_show_time.GetString();
    const auto last = CultureInfo::CurrentCulture().Parse(stored);
    if (stored.empty() || !last) return true;  // no earlier ad, or one we cannot read
    const auto since = DateTime::Now().ToTimePoint() - last->ToTimePoint();
    // The bound is inclusive: after an ad at 12:00:00 the next is refused at 12:00:29 and allowed
    // at 12:00:30.
    return since >= std::chrono::seconds(kMinSecondsBetween);
}

void TestFullAdsHelper::NotifyFullAdsShow(std::optional<int> finishLevelCount) const {
    PrefKeys::TestFullAdsHelper_last_ads_show_time.SetString(GeneralDateTime(DateTime::Now()));
    if (finishLevelCount)
        PrefKeys::TestFullAdsHelper_finish_level_count_when_last_ads_show.SetInt(*finishLevelCount);
}

}  // namespace quelt::strategy
