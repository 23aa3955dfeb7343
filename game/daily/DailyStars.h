#pragma once
// The month's star bar and its four chests, shared by the calendar screen and the daily finish
// panel. The bar stands at 140, 310, 490 and 710 when a chest's target is reached and is full
// (760) when every day of the month is solved.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace daily {

inline constexpr std::array<int, 4> kChestStars{2, 5, 10, 25};
inline constexpr std::array<int, 4> kChestCoins{30, 40, 50, 80};
inline constexpr float kBarFull = 760;

// Chest targets reached with `stars`.
inline int TargetsReached(int stars) {
    int reached = 0;
    for (int target : kChestStars) reached += stars >= target ? 1 : 0;
    return reached;
}

// How much one star adds to the bar at `stars` in a month of `days` days.
inline float BarSlope(int stars, int days) {
    switch (TargetsReached(stars)) {
        case 0:
            return 40;
        case 1:
            return 30;
        case 2:
            return 21;
        case 3:
            return 9.7f;
        default:
            return days > 25 ? 50.0f / float(days - 25) : 0;
    }
}

inline float BarWidth(int stars, int days) {
    static constexpr std::array<float, 5> kStart{0, 140, 310, 490, 710};
    static constexpr std::array<int, 5> kFrom{0, 2, 5, 10, 25};
    const int row = TargetsReached(stars);
    const float width = kStart[size_t(row)] + BarSlope(stars, days) * float(stars - kFrom[size_t(row)]);
    return std::min(width, kBarFull);
}

// The chest that today's star earns, counted after the star is added: the one whose target lies
// past `before` and is reached at `after`.
inline std::optional<int> ChestEarned(int before, int after) {
    for (size_t i = 0; i < kChestStars.size(); ++i)
        if (before < kChestStars[i] && kChestStars[i] <= after) return int(i);
    return std::nullopt;
}

inline bool Holds(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace daily
