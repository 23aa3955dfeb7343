/*
 * Turns stored dates, day numbers and prize codes into the panels' decisions without opening a
 * panel or changing what is stored; a date that cannot be read is logged and answered in the
 * player's favour. The reel functions work out timing and digits, the wheel functions angles and
 * coins, and AboutJili the state of the free video. Today, now and the random source come in as
 * arguments.
 */
#include "game/meta/rewards/RewardRules.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "game/core/config/CalendarDays.h"
#include "game/core/util/CultureInfo.h"

namespace RewardRules {
namespace {
constexpr std::string_view kTag = "Rewards";

std::optional<DateTime> parseDay(const std::string& text) {
    auto parsed = CultureInfo::CurrentCulture().Parse(text);
    if (parsed) return parsed->Date();
    return std::nullopt;
}

long long dayNumber(const DateTime& t) {
    return CalendarDays::DayOf(t).time_since_epoch().count();
}

// "yyyy-MM-dd HH:mm:ss", the stored form of times.
std::optional<DateTime> parseTime(const std::string& text) {
    DateTime t;
    char tail = 0;
    // The extra %c catches trailing text: an exact time fills six fields, while one with anything
    // after the seconds fills seven and is refused.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                    &t.second, &tail) != 6 ||
        !t.IsValid())
        return std::nullopt;
    return t;
}
}  // namespace

int LoginBoxDays(const std::optional<std::string>& storedDate, const DateTime& today) {
    if (!storedDate) return 1;
    auto last = parseDay(*storedDate);
    if (!last) {
        engine::Log::error(kTag, "cannot read the login box's day '" + *storedDate + "'; the box is offered");
        return 1;
    }
    const long long days = dayNumber(today) - dayNumber(*last);
    return days > 0 ? int(std::min<long long>(days, 100000)) : 0;
}

int LoginBoxPayout(int day, bool video, bool group2) {
    // The double modulo also brings a negative day into 0..6: -1 becomes 6. Day 2 holds 50 coins:
    // 100 with the video, 25 for a plain collect in group 2, 50 otherwise.
    const int coins = kDayCoins.at(size_t(((day % 7) + 7) % 7));
    if (video) return coins * 2;
    return group2 ? coins / 2 : coins;
}

bool GiftDue(const std::optional<std::string>& giftDay, const DateTime& today) {
    if (!giftDay) return true;
    auto due = parseDay(*giftDay);
    if (!due) {
        engine::Log::error(kTag, "cannot read the gift's day '" + *giftDay + "'; the gift is offered");
        return true;
    }
    return !(*due > today.Date());
}

std::array<int, 3> ReelDigits(int prize) {
    // A negative prize shows 000, and only the last three digits survive: 1234 gives 2, 3, 4.
    prize = std::max(0, prize) % 1000;
    return {prize / 100, prize % 100 / 10, prize % 10};
}

// Reel 0 has 20 steps: fifteen of 0.1 s, then 0.15 up to 0.35 s, ending at 2.75 s; each further
// reel has five more short steps and stops 0.5 s later. random must be able to return different
// digits, or the redraw loop never ends.
std::vector<ReelStep> ReelSchedule(int k, int target, const std::function<int(int, int)>& random) {
    const int steps = 20 + 5 * k;
    double t = 0.1, at = 0;
    std::vector<ReelStep> schedule;
    int previous = random(1, 9);
    schedule.push_back({previous, at, t});
    for (int i = 1; i < steps; ++i) {
        at += t;
        if (i > steps - 6) t += 0.05;
        int next = target;
        if (i != steps - 1) {
            do next = random(0, 9);
            while (next == previous);
        }
        schedule.push_back({next, at, t});
        previous = next;
    }
    return schedule;
}

double ReelStopSeconds(int k) {
    // The same timing as the schedule: steps of 0.1 s, each of the last five 0.05 s longer.
    const int steps = 20 + 5 * k;
    double t = 0.1, stop = 0;
    for (int i = 1; i <= steps; ++i) {
        stop += t;
        if (i > steps - 6) t += 0.05;
    }
    return stop;
}

int WheelSectorOffset(int prize, bool otherSector) {
    // A number outside the enum matches no case and ends at 0, the same sector as Definition.
    switch (WheelPrize(prize)) {
        case WheelPrize::Definition:
            return 0;
        case WheelPrize::Coins100:
            return otherSector ? 300 : 60;
        case WheelPrize::Hint:
            return 120;
        case WheelPrize::Coins30:
            return 180;
        case WheelPrize::LetterHint:
            return 240;
    }
    return 0;
}

float WheelStopAngle(int prize, bool otherSector, int jitter) {
    return float(1800 + WheelSectorOffset(prize, otherSector) + jitter);
}

int WheelPrizeCoins(int prize) {
    if (prize == int(WheelPrize::Coins30)) return 30;
    if (prize == int(WheelPrize::Coins100)) return 100;
    return 0;
}

FreeVideo AboutJili(bool adOffered, const std::optional<std::string>& freetime, const DateTime& now,
                    int cooldownMinutes) {
    if (!adOffered) return {};
    if (!freetime || freetime->empty()) return {true, 0, false};
    auto next = parseTime(*freetime);
    if (!next) {
        engine::Log::error(kTag, "cannot read the free-coins time '" + *freetime + "'; a video is offered");
        return {true, 0, false};
    }
    // With a cool-down of 10 minutes, 300 s left still offers a video and reports the countdown,
    // 900 s does not offer one, and 15000 s, beyond four hours, also asks for the stored time to
    // be replaced.
    const long long left = CalendarDays::Seconds(*next) - CalendarDays::Seconds(now);
    if (left < 0) return {true, 0, false};
    FreeVideo answer{true, int(std::min<long long>(left, 1LL << 30)), false};
    if (left > 60LL * cooldownMinutes) {
        answer.offered = false;
        answer.resetFreetime = left > 4 * 3600LL;
    }
    return answer;
}

}  // namespace RewardRules
