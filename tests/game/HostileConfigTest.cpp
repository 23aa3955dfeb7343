// A configuration from the server (or its cached copy) with numbers out of every sane range: each
// number is checked against the price and the balance it reaches, through the path a download
// takes into the shipped facade and the board's own buttons.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "game/core/config/ConfigUpdater.h"
#include "game/core/config/NewCelue.h"
#include "game/core/config/chelue.h"
#include "game/core/state/PrefKeys.h"
#include "game/puzzle/finish/scjinbi.h"
#include "tests/game/BoardFixture.h"

namespace {

using board_testing::BoardTest;
using nlohmann::json;

// The built-in configuration with every price and reward the board and the panels pay replaced.
std::string configWith(const json& number) {
    engine::Resources resources({ORVANTA_ASSETS_DIR});
    json config = json::parse(resources.loadText("Config/BeanConfig").value());
    json& strategies = config["Strategies"];
    for (const char* profile : {"Pay_User", "NoPay_User"}) {
        json& user = strategies["User_type"][profile];
        user["Hint_Price"] = number;
        user["LetterHints_Coins4_7"] = json::array({number, number, number, number});
        user["Init_Coins"] = number;
    }
    strategies["Video"]["NoPaycoin"] = number;
    strategies["Video"]["Paycoin"] = number;
    return config.dump();
}

class HostileConfigTest : public BoardTest {};

TEST_F(HostileConfigTest, OutOfRangeNumbersTakeTheBuiltInValueAndNeverCorruptTheBalance) {
    // Prices take the built-in value (hint 100, letter hints 200..350) unless they are at least 1;
    // rewards (200 coins at the start, 20 a free video) may be 0; a value that is not a whole
    // number is read as missing, like an absent field (no start coins, the default 20 a video).
    struct Row {
        const char* name;
        json number;
        int initCoins, videoCoins;
    };
    const Row rows[] = {
        {"negative", -101, 200, 20},   {"zero", 0, 0, 0},       {"INT_MIN", INT_MIN, 200, 20},
        {"INT_MAX", INT_MAX, 200, 20}, {"1e308", 1e308, 0, 20}, {"wrong type", "100", 0, 20},
        {"past int", 1e12, 0, 20},
    };
    constexpr int kHint = 100, kLetterHint5 = 250;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        restart();
        NewCelue celue;
        ConfigUpdater updater(app->engine(), [&](Server::Data::ConfigClass c) { celue.Apply(std::move(c)); });
        ASSERT_TRUE(updater.SetUpdateConfig(configWith(row.number)));
        EXPECT_EQ(celue.GethintPrice(), kHint);
        EXPECT_EQ(celue.GetLetterHintsCoins(5), kLetterHint5);
        EXPECT_EQ(celue.GetInitCoins(), row.initCoins);
        EXPECT_EQ(chelue::freecoin, row.videoCoins);

        auto& prefs = app->engine().prefs();
        prefs.SetInt(PrefKeys::Totalcoin.name, 4242);
        prefs.Save();
        openBoard();
        board().hintbtn();
        EXPECT_EQ(prefs.GetInt(PrefKeys::Totalcoin.name), 4242 - kHint) << "the hint is paid, not paid out";

        // The level-complete panel's video reward reaches the wallet as the configured amount.
        ASSERT_TRUE(scjinbi::single);
        scjinbi::single->addcoin(chelue::freecoin, scjinbi::single->gameObject().parent(), 0, false, false);
        EXPECT_EQ(prefs.GetInt(PrefKeys::Totalcoin.name), 4242 - kHint + row.videoCoins);
    }
}

}  // namespace
