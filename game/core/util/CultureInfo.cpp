/*
 * Looks cultures up in a fixed table and uses their short-date patterns both to write and to read
 * dates. Format walks a pattern and replaces its tokens with numbers. Parse reduces the text to
 * numbers and markers with scan, then assigns the first three to year, month and day in the order
 * that fieldOrder finds in the pattern. The process culture is an atomic pointer into the table,
 * so the references handed out stay valid for the whole run.
 */
#include "game/core/util/CultureInfo.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <vector>

#include "engine/core/Log.h"

namespace {

constexpr std::string_view kTag = "CultureInfo";

// Short-date patterns of the cultures of the game's languages and of the regions that share
// them. Thai is on the Gregorian calendar here, as everywhere in the game.
constexpr std::array kCultures{
    CultureInfo{"", "MM/dd/yyyy"},      CultureInfo{"en", "M/d/yyyy"},
    CultureInfo{"en-US", "M/d/yyyy"},   CultureInfo{"en-GB", "dd/MM/yyyy"},
    CultureInfo{"en-AU", "d/MM/yyyy"},  CultureInfo{"en-CA", "yyyy-MM-dd"},
    CultureInfo{"en-IN", "dd-MM-yyyy"}, CultureInfo{"en-IE", "dd/MM/yyyy"},
    CultureInfo{"en-NZ", "d/MM/yyyy"},  CultureInfo{"en-ZA", "yyyy/MM/dd"},
    CultureInfo{"de", "dd.MM.yyyy"},    CultureInfo{"fr", "dd/MM/yyyy"},
    CultureInfo{"fr-CA", "yyyy-MM-dd"}, CultureInfo{"fr-CH", "dd.MM.yyyy"},
    CultureInfo{"it", "dd/MM/yyyy"},    CultureInfo{"it-CH", "dd.MM.yyyy"},
    CultureInfo{"es", "dd/MM/yyyy"},    CultureInfo{"es-US", "M/d/yyyy"},
    CultureInfo{"nl", "d-M-yyyy"},      CultureInfo{"nl-BE", "d/MM/yyyy"},
    CultureInfo{"da", "dd-MM-yyyy"},    CultureInfo{"pt", "dd/MM/yyyy"},
    CultureInfo{"pl", "dd.MM.yyyy"},    CultureInfo{"sv", "yyyy-MM-dd"},
    CultureInfo{"hu", "yyyy. MM. dd."}, CultureInfo{"cs", "dd.MM.yyyy"},
    CultureInfo{"nb", "dd.MM.yyyy"},    CultureInfo{"nn", "dd.MM.yyyy"},
    CultureInfo{"no", "dd.MM.yyyy"},    CultureInfo{"fi", "d.M.yyyy"},
    CultureInfo{"ru", "dd.MM.yyyy"},    CultureInfo{"th", "d/M/yyyy"},
    CultureInfo{"ja", "yyyy/MM/dd"},    CultureInfo{"hi", "dd-MM-yyyy"},
};

// Starts at the invariant culture, so CurrentCulture has an object to return before one is set.
std::atomic<const CultureInfo*> current{&kCultures[0]};

// Makes names comparable: "pt_BR" and "pt-br" both become "pt-br". Only ASCII letters change,
// whatever the C locale is.
char normalized(char c) {
    if (c == '_') return '-';
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return normalized(x) == normalized(y); });
}

const CultureInfo* findExact(std::string_view name) {
    for (const CultureInfo& c : kCultures)
        if (sameName(c.Name(), name)) return &c;
    return nullptr;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

struct Number {
    int value;
    // Digits as written, with leading zeros: "05" has the value 5 and 2 digits. Parse tells a year
    // from a day by this count.
    size_t digits;
};

// The numbers of a date text, and its AM/PM marker. Nothing for words or non-ASCII text.
struct Scanned {
    std::vector<Number> numbers;
    int meridiem = 0;  // 0 none, 1 AM, 2 PM
    bool sawT = false;
};

// Splits the text into runs of digits and runs of letters. Other ASCII characters merely separate,
// so "3/4/2024" and "3-4-2024" scan alike, and a minus sign never makes a number negative.
std::optional<Scanned> scan(std::string_view text) {
    Scanned out;
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (isDigit(c)) {
            size_t start = i;
            int value = 0;
            while (i < text.size() && isDigit(text[i])) value = value * 10 + (text[i++] - '0');
            if (i - start > 4) return std::nullopt;
            out.numbers.push_back({value, i - start});
        } else if (isLetter(c)) {
            size_t start = i;
            while (i < text.size() && isLetter(text[i])) ++i;
            // One AM or PM marker is accepted, and one T once exactly three numbers were read; a
            // repeat or another word means the text is no date.
            std::string_view word = text.substr(start, i - start);
            if (sameName(word, "am") && !out.meridiem)
                out.meridiem = 1;
            else if (sameName(word, "pm") && !out.meridiem)
                out.meridiem = 2;
            else if (sameName(word, "t") && out.numbers.size() == 3 && !out.sawT)
                out.sawT = true;
            else
                return std::nullopt;
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            return std::nullopt;
        } else {
            ++i;
        }
    }
    return out;
}

enum class Field { Year, Month, Day };

// The order of year, month and day in a pattern.
std::array<Field, 3> fieldOrder(std::string_view pattern) {
    std::array<std::pair<size_t, Field>, 3> at{{{pattern.find('y'), Field::Year},
                                                {pattern.find('M'), Field::Month},
                                                {pattern.find('d'), Field::Day}}};
    // Sorting by where each letter first occurs gives the order: in "dd/MM/yyyy" d is at 0, M at 3
    // and y at 6, so day, month, year.
    std::ranges::sort(at, {}, &std::pair<size_t, Field>::first);
    return {at[0].second, at[1].second, at[2].second};
}

void appendNumber(std::string& out, int value, int width) {
    char buffer[16];
    // The width is a minimum filled with zeros: 5 at width 2 gives "05", while 12 at width 1 stays
    // "12".
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    out += buffer;
}

}  // namespace

const CultureInfo& CultureInfo::InvariantCulture() {
    return kCultures[0];
}

const CultureInfo& CultureInfo::GetCultureInfo(std::string_view name) {
    // The full name goes first, so "en-GB" gets its own pattern and not that of "en".
    if (const CultureInfo* exact = findExact(name)) return *exact;
    // Leaves "de" of "de-AT". A name without a separator stays whole, because substr accepts npos
    // as a length.
    std::string_view language = name.substr(0, name.find_first_of("-_"));
    if (const CultureInfo* neutral = findExact(language)) return *neutral;
    engine::Log::info(
        kTag, "no date format known for culture '" + std::string(name) + "'; the invariant one is used");
    return InvariantCulture();
}

const CultureInfo& CultureInfo::CurrentCulture() {
    return *current.load(std::memory_order_acquire);
}

// A culture object made elsewhere counts only by its name; the pattern it carries is not used.
void CultureInfo::SetCurrentCulture(const CultureInfo& culture) {
    // Only cultures of the table live for the whole process.
    current.store(&GetCultureInfo(culture.Name()), std::memory_order_release);
}

std::string CultureInfo::Format(const DateTime& value, std::string_view pattern) {
    struct Token {
        std::string_view text;
        int DateTime::*field;
        int width;
    };
    // Longest first, so "MM" is not read as two "M".
    static constexpr Token kTokens[] = {
        {"yyyy", &DateTime::year, 4}, {"MM", &DateTime::month, 2},  {"M", &DateTime::month, 1},
        {"dd", &DateTime::day, 2},    {"d", &DateTime::day, 1},     {"HH", &DateTime::hour, 2},
        {"H", &DateTime::hour, 1},    {"mm", &DateTime::minute, 2}, {"ss", &DateTime::second, 2},
    };
    std::string out;
    size_t i = 0;
    // For 5 March 2024, "d-M-yyyy" becomes "5-3-2024": each token is replaced, and the characters
    // between are copied.
    while (i < pattern.size()) {
        const Token* match = nullptr;
        for (const Token& t : kTokens)
            if (pattern.substr(i, t.text.size()) == t.text) {
                match = &t;
                break;
            }
        if (match) {
            appendNumber(out, value.*(match->field), match->width);
            i += match->text.size();
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

std::optional<DateTime> CultureInfo::Parse(std::string_view text) const {
    auto scanned = scan(text);
    if (!scanned) return std::nullopt;
    const auto& n = scanned->numbers;
    // Three numbers are a bare date, five add hour and minute, six the seconds too. Four would be
    // an hour without minutes.
    if (n.size() != 3 && n.size() != 5 && n.size() != 6) return std::nullopt;

    // Four leading digits mean ISO order whatever the culture, so "2024-03-05" is 5 March even
    // where the day comes first.
    bool iso = n[0].digits == 4;
    if (scanned->sawT && !iso) return std::nullopt;
    auto order = iso ? std::array{Field::Year, Field::Month, Field::Day} : fieldOrder(shortDatePattern_);
    DateTime result;
    for (size_t i = 0; i < 3; ++i) {
        bool year = order[i] == Field::Year;
        // A year needs exactly four digits, so "05/03/24" is refused and no century is guessed.
        // Day and month take at most two.
        if (year ? n[i].digits != 4 : n[i].digits > 2) return std::nullopt;
        int& field = year ? result.year : order[i] == Field::Month ? result.month : result.day;
        field = n[i].value;
    }
    for (size_t i = 3; i < n.size(); ++i)
        if (n[i].digits > 2) return std::nullopt;
    if (n.size() >= 5) {
        result.hour = n[3].value;
        result.minute = n[4].value;
        if (n.size() == 6) result.second = n[5].value;
    } else if (scanned->meridiem || scanned->sawT) {
        // A marker or a T needs a time after the date, so "3/4/2024 PM" is refused.
        return std::nullopt;
    }
    if (scanned->meridiem) {
        // With a marker the hour is on the 12-hour clock, so "13:00 PM" and "0:30 AM" are refused.
        if (result.hour < 1 || result.hour > 12) return std::nullopt;
        // The remainder turns 12 into 0 before the afternoon is added: 12 AM gives 0, 12 PM gives
        // 12 and 1 PM gives 13.
        result.hour = result.hour % 12 + (scanned->meridiem == 2 ? 12 : 0);
    }
    // The steps above look at digit counts and not at ranges, so the 31st of February or an hour
    // of 25 is caught here.
    if (!result.IsValid()) return std::nullopt;
    return result;
}
