// The coin shop and the special sale on the theme board, with the shipped shop service and the
// store fake, which completes every purchase at once.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/ui/Text.h"
#include "game/GameServices.h"
#include "game/core/config/chelue.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/util/DateTime.h"
#include "game/core/util/TimeConvertTool.h"
#include "game/meta/rating/quitPanl.h"
#include "game/meta/shop/ShopCatalog.h"
#include "game/meta/shop/Spesale.h"
#include "game/meta/shop/shangcParent.h"
#include "tests/game/meta/MetaPanelsFixture.h"

namespace meta_testing {
namespace {

std::string textOf(engine::GameObject* object) {
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "(no text)";
}

class ShopTest : public MetaPanelsTest {
protected:
    shangcParent* openShop() {
        GameServices::current().shop->OpenShop();
        settle();
        return top<shangcParent>();
    }
    // A main offer window that began `secondsAgo` ago.
    void offerRunningFor(int secondsAgo) {
        auto start =
            DateTime::FromTimePoint(DateTime::Now().ToTimePoint() - std::chrono::seconds(secondsAgo));
        PrefKeys::sctime.SetString(TimeConvertTool::ToTimeString(start));
        PrefKeys::speDate.SetString(TimeConvertTool::ToShortDateString(DateTime::Now().Date()));
        PrefKeys::spetime.SetString(TimeConvertTool::ToTimeString(DateTime::Now()));
    }
    // No offer: the window is over and the next may not open before tomorrow.
    void noOffer() {
        offerRunningFor(2 * 3600);
        auto tomorrow = DateTime::FromTimePoint(DateTime::Now().ToTimePoint() + std::chrono::hours(24));
        PrefKeys::speDate.SetString(TimeConvertTool::ToShortDateString(tomorrow.Date()));
    }
};

TEST_F(ShopTest, APackBoughtWithADoubleTapIsBoughtAndPaidOnce) {
    noOffer();
    const int before = coins();
    shangcParent* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(PrefKeys::Tosc.GetInt(), 1);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(textOf(inTop("Packs/Pack" + std::to_string(i) + "/Coins")),
                  std::to_string(ShopCatalog::kPackCoins[size_t(i)]));
        EXPECT_TRUE(inTop("Packs/Pack" + std::to_string(i) + "/NoAds")->activeSelf());
    }
    EXPECT_EQ(textOf(inTop("Packs/Pack1/Extra")), "10% Extra");

    tapInTop("Packs/Pack2/Buy", 2);
    EXPECT_EQ(store().purchases, std::vector<std::string>{ShopCatalog::ProductId(2)});
    settle();
    EXPECT_EQ(top<shangcParent>(), nullptr);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(coins(), before + 1375);
    EXPECT_EQ(PrefKeys::wtobuy.GetInt(), 1);
    EXPECT_EQ(PrefKeys::hsales.GetInt(), 1);

    // The ads are off now: no remove-ads labels in the shop.
    openShop();
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(inTop("Packs/Pack" + std::to_string(i) + "/NoAds")->activeSelf());
}

TEST_F(ShopTest, APurchaseTheStoreDoesNotCompleteGrantsNothing) {
    noOffer();
    store().completes = false;
    const int before = coins();
    openShop();
    tapInTop("Packs/Pack0/Buy");
    settle();
    EXPECT_EQ(store().purchases.size(), 1u);
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(PrefKeys::hsales.GetInt(), 0);
    EXPECT_EQ(top<shangcParent>(), nullptr);
}

TEST_F(ShopTest, TheOfferBlockCountsDownAndGoesAtZero) {
    chelue::nowM = 4.99f;
    chelue::buyid = 12;
    chelue::speCoinNum = chelue::OfferCoins(12);
    offerRunningFor(3600 - 125);
    shangcParent* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(inTop("Special")->activeSelf());
    EXPECT_EQ(textOf(inTop("Special/Time")), "02:05");
    EXPECT_EQ(textOf(inTop("Special/Old")), "1250");
    EXPECT_EQ(textOf(inTop("Special/Buy/Price")), "$ 4.99");
    EXPECT_EQ(shop->rectTransform().sizeDelta, engine::Vec2(940, 1550));
    app->runFor(1.0);
    EXPECT_EQ(textOf(inTop("Special/Time")), "02:04");
    app->runFor(125, 0.25);
    EXPECT_FALSE(inTop("Special")->activeSelf());
    EXPECT_EQ(shop->rectTransform().sizeDelta, engine::Vec2(940, 1420));
}

TEST_F(ShopTest, TheOfferIsBoughtOnceForTodaysItem) {
    chelue::buyid = 12;
    chelue::speCoinNum = chelue::OfferCoins(12);
    offerRunningFor(60);
    const int before = coins();
    openShop();
    tapInTop("Special/Buy", 2);
    settle();
    EXPECT_EQ(store().purchases, std::vector<std::string>{ShopCatalog::ProductId(11)});
    EXPECT_EQ(coins(), before + chelue::OfferCoins(12));
}

TEST_F(ShopTest, ClosingLeavesTheOverlayOfThePopupItWasOpenedOver) {
    noOffer();
    ASSERT_NE(quitPanl::open(), nullptr);
    settle();
    ASSERT_NE(top<quitPanl>(), nullptr);
    openShop();
    ASSERT_NE(top<shangcParent>(), nullptr);
    app->back();
    settle();
    EXPECT_EQ(top<shangcParent>(), nullptr);
    EXPECT_TRUE(overlayShown()) << "the quit panel lost its overlay";
    EXPECT_NE(top<quitPanl>(), nullptr);
    EXPECT_FALSE(shangcParent::callByOtherDialog);

    // Alone, the shop takes its overlay with it.
    app->back();
    settle();
    openShop();
    tapInTop("Close");
    settle();
    EXPECT_FALSE(overlayShown());
}

TEST_F(ShopTest, AHintOrBoosterThePlayerCannotPayOpensTheShop) {
    noOffer();
    ASSERT_EQ(coins(), 0);
    board().hintbtn();
    settle();
    ASSERT_NE(top<shangcParent>(), nullptr);
    app->back();
    settle();
    board().buykeySet(false);
    board().buykeybtn();
    settle();
    EXPECT_NE(top<shangcParent>(), nullptr);
}

TEST_F(ShopTest, TheSaleOpensOnlyWhileAnOfferRuns) {
    noOffer();
    EXPECT_EQ(Spesale::open(false), nullptr);

    chelue::buyid = 18;
    chelue::speCoinNum = chelue::OfferCoins(18);
    PrefKeys::TodayspecialId.SetInt(18);
    offerRunningFor(3600 - 3);
    const int before = coins();
    ASSERT_NE(Spesale::open(false), nullptr);
    settle();
    EXPECT_EQ(textOf(inTop("Tip")), "Our biggest offer of the day!");
    tapInTop("Buy", 2);
    settle();
    EXPECT_EQ(store().purchases, std::vector<std::string>{ShopCatalog::ProductId(17)});
    EXPECT_EQ(coins(), before + chelue::OfferCoins(18));

    // A sale left open closes itself when its offer runs out.
    offerRunningFor(3600 - 2);
    ASSERT_NE(Spesale::open(false), nullptr);
    app->runFor(3.5);
    EXPECT_EQ(top<Spesale>(), nullptr);
    EXPECT_FALSE(overlayShown());
}

}  // namespace
}  // namespace meta_testing
