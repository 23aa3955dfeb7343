#pragma once
// A local calendar date with a time of day, Gregorian. "Now" comes from engine::Clock, which
// tests set.
#include <chrono>
#include <compare>

struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const DateTime&) const = default;

    static DateTime Now();
    static DateTime FromTimePoint(std::chrono::system_clock::time_point t);
    std::chrono::system_clock::time_point ToTimePoint() const;

    // Midnight of the same day.
    DateTime Date() const { return {year, month, day}; }
    // A real day of the calendar (29 February only in leap years) and a real time of day.
    bool IsValid() const;
};
