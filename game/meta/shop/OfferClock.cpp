/*
 * Decides how many seconds an offer has left and which new dates go with it. Seconds opens a main
 * window, counts a running one down, or falls back to a second window for a low balance. It stores
 * nothing: new dates travel only in the result.
 */
#include "game/meta/shop/OfferClock.h"

#include <chrono>

namespace {
DateTime addSeconds(const DateTime& t, long long seconds) {
    return DateTime::FromTimePoint(t.ToTimePoint() + std::chrono::seconds(seconds));
}

OfferClockResult openMainWindow(const OfferClockInput& in, const DateTime& now) {
    int gapDays = 1;
    // The gap is one day in the first week, then two for paying players and four for others.
    // Opened on the 10th at 15:00 with a gap of four, the next may start from the 14th at
    // midnight.
    if (in.daysSinceInstall >= 7) gapDays = in.paying ? 2 : 4;
    OfferClockResult r;
    r.seconds = OfferClock::kMainWindowSeconds;
    r.mainStart = now;
    r.nextMainDate = addSeconds(now, 86400LL * gapDays).Date();
    return r;
}

OfferClockResult betweenMainWindows(const OfferClockInput& in, const DateTime& now) {
    const DateTime today = now.Date();
    if (in.mainStart && in.mainStart->Date() == today) return {};
    // A running second window is counted down before the balance is checked, so a risen balance
    // does not cut it short.
    if (in.secondEnd && *in.secondEnd > now) {
        OfferClockResult r;
        r.seconds = int(OfferClock::SecondsBetween(now, *in.secondEnd));
        return r;
    }
    if (in.balance >= in.lowBalance || (in.secondEnd && in.secondEnd->Date() == today)) return {};
    OfferClockResult r;
    r.seconds = in.secondWindowSeconds;
    r.secondEnd = addSeconds(now, in.secondWindowSeconds);
    return r;
}
}  // namespace

long long OfferClock::SecondsBetween(const DateTime& from, const DateTime& to) {
    return std::chrono::duration_cast<std::chrono::seconds>(to.ToTimePoint() - from.ToTimePoint()).count();
}

OfferClockResult OfferClock::Seconds(const OfferClockInput& in, const DateTime& now) {
    if (!in.mainStart) {
        // On the install day the first window waits for a fourth completed level.
        if (in.daysSinceInstall == 0 && in.levelsCompleted <= 3) return {};
        return openMainWindow(in, now);
    }
    const long long elapsed = SecondsBetween(*in.mainStart, now);
    // A clock set back before the window began: no offer until it passes the start again.
    if (elapsed < 0) return {};
    if (elapsed <= kMainWindowSeconds) {
        const int left = int(kMainWindowSeconds - elapsed);
        if (left == kMainWindowSeconds) return openMainWindow(in, now);
        if (left > 0) {
            OfferClockResult r;
            r.seconds = left;
            return r;
        }
        return betweenMainWindows(in, now);
    }
    if (!in.nextMainDate || *in.nextMainDate <= now.Date()) return openMainWindow(in, now);
    return betweenMainWindows(in, now);
}
