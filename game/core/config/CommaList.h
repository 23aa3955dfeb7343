#pragma once
// The small lists kept inside configuration strings: comma lists ("3,5,9"), coin ranges
// ("20-40") and pack rewards ("3:20-40"). A malformed text gives nullopt, never a guess.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CoinRange {
    int min = 0;
    int max = 0;  // exclusive when drawn
    bool operator==(const CoinRange&) const = default;
};

struct PackReward {
    int pack = 0;
    CoinRange coins;
    bool operator==(const PackReward&) const = default;
};

namespace CommaList {

// The parts between commas, blanks around each trimmed; an empty text has no parts.
std::vector<std::string> Split(std::string_view text);
// Decimal ints separated by commas; nullopt when any part is not one.
std::optional<std::vector<int>> Ints(std::string_view text);
// One decimal int, blanks around it allowed.
std::optional<int> Int(std::string_view text);
// Whether `text`, as a comma list of ints, holds `value`; a malformed list holds nothing.
bool Contains(std::string_view text, int value);
// "min-max".
std::optional<CoinRange> Range(std::string_view text);
// "pack:min-max".
std::optional<PackReward> Reward(std::string_view text);

}  // namespace CommaList
