#pragma once
// Two ints: on the board x is a word index and y a letter index; the calendar uses it for year
// and month.
#include <compare>

struct point {
    int x = 0;
    int y = 0;

    point() = default;
    point(int x_, int y_) : x(x_), y(y_) {}

    bool Equal(const point& p) const { return *this == p; }
    bool operator==(const point&) const = default;
    // x first, then y.
    auto operator<=>(const point&) const = default;
};
