#pragma once
// The special-offer clock: how many seconds of an offer are left, from the three stored times
// alone. A main window of an hour opens every few days; on a day without one, a player who runs
// low on coins gets one shorter second window. Pure: the caller reads and writes the keys.
#include <optional>

#include "game/core/util/DateTime.h"

struct OfferClockInput {
    std::optional<DateTime> mainStart;     // "sctime": start of the current main window
    std::optional<DateTime> nextMainDate;  // "speDate": first day a new main window may open
    std::optional<DateTime> secondEnd;     // "spetime": end of the latest second window
    int daysSinceInstall = 0;
    int levelsCompleted = 0;
    bool paying = false;  // a store purchase was made ("hsales")
    int balance = 0;
    int lowBalance = 200;  // the threshold under which a second window opens
    int secondWindowSeconds = 1500;
};

struct OfferClockResult {
    int seconds = 0;  // 0: no offer
    // Set when the key must be written.
    std::optional<DateTime> mainStart, nextMainDate, secondEnd;
};

class OfferClock {
public:
    static constexpr int kMainWindowSeconds = 3600;

    static OfferClockResult Seconds(const OfferClockInput& in, const DateTime& now);

    // Whole seconds from `from` to `to` (negative when `to` is earlier).
    static long long SecondsBetween(const DateTime& from, const DateTime& to);
};
