#include "game/core/config/chelue.h"

#include <algorithm>
#include <array>

#include "game/core/config/CalendarDays.h"
#include "game/core/config/NewCelue.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/util/TimeConvertTool.h"

namespace {
struct Tier {
    int tier;
    int base;
};

// The price tier and id base of the next offer, by the last product bought (0 ends a list).
struct TierRule {
    std::array<int, 4> products;
    Tier next;
};
constexpr TierRule kTierRules[] = {
    {{2, 11}, {3, 11}}, {{3, 12}, {4, 12}},       {{4, 13}, {5, 13}},
    {{5, 14}, {6, 14}}, {{6, 7, 8, 15}, {7, 14}}, {{10, 16, 17}, {2, 11}},
};
constexpr Tier kOtherProducts{1, 11};

Tier tierAfterPurchase(int product) {
    for (const auto& rule : kTierRules)
        if (std::find(rule.products.begin(), rule.products.end(), product) != rule.products.end())
            return rule.next;
    return kOtherProducts;
}

// The first offers of a player who never bought anything.
int firstOffer(int day, const std::string& country) {
    if (day > 15) return 9;
    if (day >= 2 && day <= 4 && (country == "nz" || country == "za" || country == "in"))
        return day == 4 ? 17 : 16;
    return day == 1 ? 18 : 10;
}
}  // namespace

RandomEngine& chelue::Random() {
    static RandomEngine random = MakeRandomEngine();
    return random;
}

void chelue::Reset() {
    usertype = false;
    countryA = false;
    freenumb = 12;
    freetime = 60;
    freecoin = 20;
    buyid = 0;
    nowM = 0;
    oldM = 0;
    Extr.clear();
    speCoinNum = 0;
}

int chelue::dayanz() {
    DateTime install = TimeConvertTool::ConvertDateTime(PrefKeys::anzhuandate.GetString());
    return int((CalendarDays::Seconds(DateTime::Now()) - CalendarDays::Seconds(install)) / 86400);
}

void chelue::dayeach() {
    PrefKeys::drdata.SetInt(dayanz());
    PrefKeys::jilibofangnum.SetInt(0);
}

void chelue::teCelue() {
    if (PrefKeys::drdata.Exists() && PrefKeys::drdata.GetInt() == dayanz()) {
        buyid = PrefKeys::TodayspecialId.GetInt();
    } else {
        dayeach();
        TadayTeid();
    }
    // An id outside the tables (an old stored one, or a long configured price list) gets the
    // default offer rather than a price from past the end of the tables.
    if (buyid < kFirstOffer || buyid > kLastOffer) buyid = kDefaultOffer;
    std::size_t row = std::size_t(buyid - kFirstOffer);
    nowM = nowMarr[row];
    oldM = oldMarr[row];
    Extr = Extrarr[row];
    speCoinNum = OfferCoins(buyid);
}

int chelue::OfferCoins(int id) {
    if (id < kFirstOffer || id > kLastOffer) return 0;
    return id == 16 ? 1100 : int(oldMarr[std::size_t(id - kFirstOffer)]) * 250 + 250;
}

void chelue::TadayTeid() {
    int product = PrefKeys::hsales.GetInt();
    if (product == 0) {
        buyid = firstOffer(dayanz(), PrefKeys::Contry.GetString());
    } else {
        Tier t = tierAfterPurchase(product);
        buyid = t.base + (NewCelue::single ? NewCelue::single->speAdd(t.tier, Random()) : 0);
    }
    PrefKeys::TodayspecialId.SetInt(buyid);
}
