#pragma once
// The reward panels' decisions as plain functions of what is stored and what time it is, so each
// rule can be read (and tested) apart from the panel that shows it.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/util/DateTime.h"

namespace RewardRules {

// Coins of the seven days of the login box's cycle.
inline constexpr std::array<int, 7> kDayCoins = {30, 40, 50, 60, 70, 90, 120};

// Whole days since the login box last opened on the stored short date: 1 when it never opened,
// 0 for today or a date ahead (a clock set back). A stored date that cannot be read counts as
// a box never opened, so it is offered again instead of never.
int LoginBoxDays(const std::optional<std::string>& storedDate, const DateTime& today);
// The coins of day `day` (0..6) of the cycle; in group 2 of the video test the plain collect pays
// half and the video four times that.
int LoginBoxPayout(int day, bool video, bool group2);

// The periodic gift opens when no due day is stored (the welcome gift), when the stored day has
// come, or when it cannot be read.
bool GiftDue(const std::optional<std::string>& giftDay, const DateTime& today);

// The digits of the three reels for a prize: hundreds, tens, ones.
std::array<int, 3> ReelDigits(int prize);
// One step of a reel: the digit it brings in, when the step starts and how long it lasts.
struct ReelStep {
    int digit;
    double start;
    double seconds;
};
// The steps of reel k (0..2) rolling to `target`; `random(lo, hi)` draws an integer in [lo, hi].
// The last step brings the target; no rolling step before it repeats the digit it follows.
std::vector<ReelStep> ReelSchedule(int k, int target, const std::function<int(int, int)>& random);
// The moment reel k stops after the spin starts.
double ReelStopSeconds(int k);

// The lucky wheel's prizes, as the configuration's strategy numbers them.
enum class WheelPrize { Definition = 0, Coins30 = 1, Coins100 = 2, Hint = 3, LetterHint = 4 };
inline constexpr int kWheelRestAngle = -120;
// The sector offset of a prize; the 100 coins have two sectors, `otherSector` picks the second.
int WheelSectorOffset(int prize, bool otherSector);
// Where a spin ends: five turns, the prize's sector and `jitter` (-25..24) degrees within it.
float WheelStopAngle(int prize, bool otherSector, int jitter);
// The coins of a coin prize, 0 for the others.
int WheelPrizeCoins(int prize);

// The free-coins video: may one be watched now, and the seconds left of its cool-down.
struct FreeVideo {
    bool offered = false;  // a countdown may still run while true
    int secondsLeft = 0;
    bool resetFreetime = false;  // the stored time lies absurdly far ahead: store now + cool-down
};
FreeVideo AboutJili(bool adOffered, const std::optional<std::string>& freetime, const DateTime& now,
                    int cooldownMinutes);

}  // namespace RewardRules
