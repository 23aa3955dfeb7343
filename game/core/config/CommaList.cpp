/*
 * Parses short text formats: comma-separated lists, integers, "min-max" ranges and "pack:min-max"
 * rewards. The larger parsers are built from the smaller ones, down to Int, and one malformed
 * number makes the whole result nullopt instead of a partial value.
 */
#include "game/core/config/CommaList.h"

#include <algorithm>
#include <charconv>

namespace CommaList {
namespace {
std::string_view trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace

std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> parts;
    // Blank text is an empty list, yet empty parts between commas are kept: "1,,2" gives three
    // parts and "1," gives two. Ints therefore accepts blank text but refuses both of these.
    if (trim(text).empty()) return parts;
    for (;;) {
        auto comma = text.find(',');
        parts.emplace_back(trim(text.substr(0, comma)));
        if (comma == std::string_view::npos) return parts;
        text.remove_prefix(comma + 1);
    }
}

std::optional<int> Int(std::string_view text) {
    text = trim(text);
    // std::from_chars reads a minus sign but no plus, so a leading plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for int sets error, and trailing text such as "12x" leaves end short of
    // the text's end; both are refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::vector<int>> Ints(std::string_view text) {
    std::vector<int> values;
    for (const auto& part : Split(text)) {
        auto value = Int(part);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

bool Contains(std::string_view text, int value) {
    auto values = Ints(text);
    // One malformed entry spoils the list: "1,x" does not contain 1.
    return values && std::find(values->begin(), values->end(), value) != values->end();
}

std::optional<CoinRange> Range(std::string_view text) {
    // The separator is the first "-" after the first digit, so "-5-3" is not mistaken for it.
    text = trim(text);
    // Starting at index 1 leaves a leading minus to the first number, and a second dash goes to
    // the other one: "5--3" gives 5 and -3.
    auto dash = text.find('-', 1);
    if (dash == std::string_view::npos) return std::nullopt;
    auto min = Int(text.substr(0, dash));
    auto max = Int(text.substr(dash + 1));
    if (!min || !max) return std::nullopt;
    return CoinRange{*min, *max};
}

std::optional<PackReward> Reward(std::string_view text) {
    auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    auto pack = Int(text.substr(0, colon));
    // "3:10-20" gives pack 3 with 10 to 20 coins.
    auto coins = Range(text.substr(colon + 1));
    if (!pack || !coins) return std::nullopt;
    return PackReward{*pack, *coins};
}

}  // namespace CommaList
