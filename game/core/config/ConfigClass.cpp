/*
 * Turns configuration text into optional records and answers the lookups that need more than a
 * plain field read. Parse hands a reader to the record's map, which offers it each field under its
 * JSON key; the read overloads convert single values and refuse a wrong type with a warning. The
 * lookups work on the parsed fields alone and fall back to a default choice for numbers they do
 * not know.
 */
#include "game/core/config/ConfigClass.h"

#include <array>
#include <limits>

#include "engine/core/Log.h"
#include "engine/serial/JsonLimits.h"

namespace config_json {
namespace {
constexpr std::string_view kTag = "Config";
}

void reportWrongType(const std::string& path, const char* expected) {
    engine::Log::warning(kTag, path + " is not " + expected + "; read as absent");
}

bool read(const nlohmann::json& value, const std::string& path, int& out) {
    constexpr long long kMin = std::numeric_limits<int>::min();
    constexpr long long kMax = std::numeric_limits<int>::max();
    // Unsigned is tested first because the library also counts unsigned values as integers:
    // 18446744073709551615 read as long long would become -1 and pass. A fraction, even 3.0, is
    // refused.
    bool fits = value.is_number_unsigned()  ? value.get<unsigned long long>() <= kMax
                : value.is_number_integer() ? value.get<long long>() >= kMin && value.get<long long>() <= kMax
                                            : false;
    if (!fits) {
        reportWrongType(path, "a whole number");
        return false;
    }
    out = static_cast<int>(value.get<long long>());
    return true;
}

bool read(const nlohmann::json& value, const std::string& path, std::string& out) {
    if (!value.is_string()) {
        reportWrongType(path, "a text");
        return false;
    }
    out = value.get<std::string>();
    return true;
}

}  // namespace config_json

namespace Server::Data {

std::optional<ConfigClass> ConfigClass::Parse(std::string_view text) {
    auto json = engine::parseJson(text);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    ConfigClass config;
    // The root path is empty. The object {} still parses, with both parts absent, so success here
    // does not imply IsValid().
    config_json::ObjectReader reader(json, "");
    config.map(reader);
    return config;
}

// A known language whose text is absent gives an empty text, not the US one.
const std::string& PopupitemBean::getValue(int language) const {
    switch (language) {
        case 1:
            return orEmpty(DE);
        case 2:
            return orEmpty(FR);
        case 3:
            return orEmpty(IT);
        case 4:
            return orEmpty(ES);
        case 5:
            return orEmpty(NL);
        case 6:
            return orEmpty(DK);
        default:
            return orEmpty(US);
    }
}

namespace {
// The price tiers both offer tables share, by tier number; anything else is the first tier.
template <class Offer>
const PriceList& sharedTier(const Offer& offer, int n) {
    switch (n) {
        case 2:
            return orEmpty(offer.price1_99);
        case 3:
            return orEmpty(offer.price2_99);
        case 4:
            return orEmpty(offer.price4_99);
        case 5:
            return orEmpty(offer.price9_99);
        case 6:
            return orEmpty(offer.price19_99);
        default:
            return orEmpty(offer.price0_99);
    }
}
}  // namespace

const PriceList& SpecialOfferBean::getValue(int n) const {
    return sharedTier(*this, n);
}

const PriceList& SpecialOfferBigBean::getValue(int n) const {
    // Tier 7 must be caught here, since sharedTier would answer it with price0_99.
    return n == 7 ? orEmpty(price49_99) : sharedTier(*this, n);
}

int LuckyWheelItemBean::GetNum(int r) const {
    const std::array<int, 5> weights{Definition.value_or(0), Coins_30.value_or(0), Coins_100.value_or(0),
                                     Hint_1.value_or(0), Letter_Hints_1.value_or(0)};
    for (int prize = 0; prize < int(weights.size()); ++prize) {
        // With weights 10, 50, 20 and r = 30, the first step leaves 20, and 50 > 20 picks prize 1.
        if (weights[prize] > r) return prize;
        r -= weights[prize];
    }
    return 1;
}

int LuckyWheelStrategyBean::seletItem(int r) const {
    const auto& thresholds = orEmpty(Prob);
    // Thresholds are cumulative, so order matters: with 3, 8, 10 and r = 47, the digit 7 picks
    // index 1.
    for (int i = 0; i < int(thresholds.size()); ++i)
        if (thresholds[i] > r % 10) return i;
    return 0;
}

}  // namespace Server::Data
