#pragma once
// The few cultures the game meets: the invariant one, US English (the form older versions stored
// dates in) and the cultures a device may report, each with its short-date pattern, Gregorian
// calendar only. The process culture is set once at start-up; worker threads see the same one.
#include <optional>
#include <string>
#include <string_view>

#include "game/core/util/DateTime.h"

class CultureInfo {
public:
    constexpr CultureInfo(std::string_view name, std::string_view shortDatePattern)
        : name_(name), shortDatePattern_(shortDatePattern) {}

    static const CultureInfo& InvariantCulture();
    // By name ("de-DE", "pt_BR", "de"), ignoring case. An unknown region falls back to its
    // language, an unknown language to the invariant culture.
    static const CultureInfo& GetCultureInfo(std::string_view name);
    static const CultureInfo& CurrentCulture();
    static void SetCurrentCulture(const CultureInfo& culture);

    std::string_view Name() const { return name_; }  // empty for the invariant culture
    std::string_view ShortDatePattern() const { return shortDatePattern_; }

    std::string ToShortDateString(const DateTime& value) const { return Format(value, shortDatePattern_); }
    // Numeric patterns: "yyyy", "MM", "M", "dd", "d", "HH", "H", "mm", "ss"; anything else as it is.
    static std::string Format(const DateTime& value, std::string_view pattern);
    // Lenient: day and month of one or two digits in this culture's order, any separators, an
    // optional time ("H:mm" or "H:mm:ss", with AM/PM), and ISO "yyyy-MM-dd[ HH:mm:ss]" always.
    // Nothing when the text is no real date.
    std::optional<DateTime> Parse(std::string_view text) const;

private:
    std::string_view name_;
    std::string_view shortDatePattern_;
};
