#pragma once
// The content server's plain-text answer to a gift code: "OK:500L" grants 500 coins. The answer is
// cut at every ':' and 'L' and the second-to-last piece is the count; anything else, a count of 0
// or less, or one past kMaxCoins is a wrong code.
#include <optional>
#include <string>
#include <string_view>

class GiftCodeReply {
public:
    static constexpr int kMaxCoins = 100000;
    static constexpr std::string_view kPath = "/cgi-bin/WordServer/giftcode.py?code=";

    // The coins of an accepted code; nullopt for a wrong one.
    static std::optional<int> Coins(std::string_view reply);
    // The request address on `host` for `code`, percent-encoded as one query value.
    static std::string Url(std::string host, std::string_view code);
};
