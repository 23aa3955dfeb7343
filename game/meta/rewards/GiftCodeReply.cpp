/*
 * Builds the request address for a typed gift code and turns the server's text answer into a coin
 * count. Neither function keeps state, and both report refusal through an empty result: nullopt
 * from Coins, an empty string from Url.
 */
#include "game/meta/rewards/GiftCodeReply.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace {
std::string_view trimmed(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Finds "error" in either case and at any position. It lowers a copy, because the view's
// characters cannot be changed.
bool mentionsError(std::string_view reply) {
    std::string lower(reply);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower.find("error") != std::string::npos;
}
}  // namespace

std::optional<int> GiftCodeReply::Coins(std::string_view reply) {
    if (reply.empty() || mentionsError(reply)) return std::nullopt;
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // Runs one step past the last character so the final piece is stored even when empty:
    // "OK:500L" gives "OK", "500" and "", which makes 500 the second-to-last.
    for (size_t i = 0; i <= reply.size(); ++i)
        if (i == reply.size() || reply[i] == ':' || reply[i] == 'L') {
            pieces.push_back(reply.substr(start, i - start));
            start = i + 1;
        }
    if (pieces.size() < 2) return std::nullopt;
    std::string_view count = trimmed(pieces[pieces.size() - 2]);
    long long coins = 0;
    auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), coins);
    // The number must fill the whole piece, so "50x" is refused, as is a value too large for long
    // long.
    if (count.empty() || error != std::errc() || end != count.data() + count.size()) return std::nullopt;
    if (coins <= 0 || coins > kMaxCoins) return std::nullopt;
    return int(coins);
}

std::string GiftCodeReply::Url(std::string host, std::string_view code) {
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (host.empty()) return {};
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = host + std::string(kPath);
    for (unsigned char c : code) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            url += char(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}
