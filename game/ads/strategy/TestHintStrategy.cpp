/*
 * Finds the player's price group and loads its four prices from the configuration record. Init
 * reads the group from the preferences, uses it to pick one of the record's strings, and
 * ParsePrices turns that string into numbers. The price fields are written only when all of this
 * succeeds; otherwise they stay as they were and GetIsTestHintUser answers false.
 */
#include "game/ads/strategy/TestHintStrategy.h"

#include <array>
#include <charconv>

#include "engine/core/Log.h"
#include "game/core/state/PrefKeys.h"

namespace quelt::strategy {
namespace {
constexpr std::string_view kTag = "Strategies";

// "hint-booster-letterhint-skip": exactly four integers.
std::optional<std::array<int, 4>> ParsePrices(std::string_view entry) {
    std::array<int, 4> prices{};
    for (size_t part = 0; part < prices.size(); ++part) {
        const size_t dash = entry.find('-');
        // Only the last part may lack a dash: "10-20-30" fails at its third part, and "1-2-3-4-5"
        // at its fourth, which still has one.
        if ((dash == std::string_view::npos) != (part + 1 == prices.size())) return std::nullopt;
        const std::string_view text = entry.substr(0, dash);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), prices[part]);
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        entry.remove_prefix(dash == std::string_view::npos ? entry.size() : dash + 1);
    }
    return prices;
}
}  // namespace

void TestHintStrategy::Init(bool isNewUser, const TestHintBean* record) {
    hintTestBean = record ? std::optional(*record) : std::nullopt;
    const auto& key = PrefKeys::TestHintUserType_Orvanta2;
    if (isNewUser || !key.Exists()) key.SetInt(0);
    userType = key.GetInt();
    if (userType <= 0) return;

    const std::vector<std::string> groups =
        record ? record->group.value_or(std::vector<std::string>{}) : std::vector<std::string>{};
    // Groups count from 1, so group 1 is the first entry; a number beyond the list gives no
    // prices.
    const auto prices =
        size_t(userType) <= groups.size() ? ParsePrices(groups[size_t(userType) - 1]) : std::nullopt;
    if (!prices) {
        engine::Log::warning(kTag, "hint group " + std::to_string(userType) +
                                       " has no four prices in the configuration; the control prices stay");
        // Only the field is reset. The stored group stays, so a later start with a valid entry can
        // apply it again.
        userType = 0;
        return;
    }
    hintToolPrice = (*prices)[0];
    frequencyToolPrice = (*prices)[1];
    multihintToolPrice = (*prices)[2];
    skipLevelPrice = (*prices)[3];
}

}  // namespace quelt::strategy
