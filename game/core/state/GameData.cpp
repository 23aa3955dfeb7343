/*
 * Brings the stored preferences up to date at start-up. Start compares the number from
 * GetVersionNum with the stored one, fills in missing settings and, for a new player only, writes
 * the first-run values and logs the first page event.
 */
#include "game/core/state/GameData.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "game/GameServices.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/util/PlatformContext.h"
#include "game/core/util/TimeConvertTool.h"

namespace {

// Totalcoin has to stay in this list: its presence is what tells Start that the first run is over.
constexpr std::pair<const PrefKey*, int> kFirstRunInts[] = {
    {&PrefKeys::Totalcoin, 0}, {&PrefKeys::Sound, 1},  {&PrefKeys::hsales, 0},    {&PrefKeys::Nohints, 0},
    {&PrefKeys::Tosc, 0},      {&PrefKeys::launch, 0}, {&PrefKeys::Themetype, 1},
};

// Succeeds only when the whole text is a number, so "4.8.1" fails after "4.8". std::from_chars
// ignores the locale, so the decimal sign is a point everywhere.
std::optional<float> parseInvariantFloat(std::string_view text) {
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

void GameData::Start() const {
    float version = GetVersionNum();
    // Both sides are the stored 32-bit float, so an unchanged version always compares equal.
    if (PrefKeys::Version_Orvanta2.GetFloat() != version) {
        PrefKeys::Version_Orvanta2.SetFloat(version);
        PrefKeys::remindCountVersion3_0.SetInt(0);
    }
    // Checked apart from Totalcoin, so an existing player who lacks the key gets both settings as
    // well.
    if (!PrefKeys::IsBGMOn.Exists()) {
        PrefKeys::IsBGMOn.SetInt(1);
        PrefKeys::IsAllowNoti.SetInt(1);
    }
    if (PrefKeys::Totalcoin.Exists()) return;

    for (auto [key, value] : kFirstRunInts) key->SetInt(value);
    GameContext::prefs().SetInt(ShareClass::RateLArr[0], 0);
    PrefKeys::anzhuandate.SetString(TimeConvertTool::TodayShortDate());
    GameServices::current().analytics->LogEvent("PageLoading");
    PrefKeys::IsNewUser.SetInt(1);
}

float GameData::GetVersionNum() const {
    if (auto value = parseInvariantFloat(version_)) return *value;

    GameServices::current().analytics->LogEvent("VersionError", "Info",
                                                PlatformContext::NetworkCountry() + "_" + version_);
    std::vector<int> digits;
    size_t leading = 0;
    bool inLeadingRun = true;
    for (char c : version_) {
        if (!isDigit(c)) {
            inLeadingRun = false;
            continue;
        }
        digits.push_back(c - '0');
        if (inLeadingRun) ++leading;
    }
    // Returning the stored number makes the comparison in Start come out equal, so the reminder
    // count is not reset.
    if (digits.size() < 2) return PrefKeys::Version_Orvanta2.GetFloat();

    // The digits before the first non-digit set the scale. For "4.8.1" that is one digit, so 4, 8
    // and 1 are weighted 1, 0.1 and 0.01, which makes 4.81.
    double sum = 0;
    for (size_t i = 0; i < digits.size(); ++i)
        sum += digits[i] * std::pow(10.0, double(leading) - 1 - double(i));
    return float(sum);
}
