// The coin shop and the special sale on the theme board, with the shipped shop service and the
// store fake, which completes every purchase at once.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameServices.h"
#include "game/core/config/chelue.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/util/DateTime.h"
#include "game/core/util/TimeConvertTool.h"
#include "game/meta/rating/quitPanl.h"
#include "game/meta/shop/ShopCatalog.h"
#include "game/meta/shop/Spesale.h"
#include "game/meta/shop/mianbsz.h"
#include "game/meta/shop/shangcParent.h"
#include "game/meta/shop/theme_shangc.h"
#include "tests/game/meta/MetaPanelsFixture.h"

namespace meta_testing {
namespace {

std::string textOf(engine::GameObject* object) {
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "(no text)";
}

class ShopTest : public MetaPanelsTest {
protected:
    // The offer clock reads the wall clock: held still, a loaded machine cannot move an offer's
    // seconds between the test setting its start and the shop reading it.
    ShopTest() { engine::Clock::set(engine::Clock::now()); }
    ~ShopTest() override { engine::Clock::reset(); }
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
    // The bought product's number, as the offer draw and the big-spender rule read it.
    EXPECT_EQ(PrefKeys::hsales.GetInt(), 3);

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

// What the player bought decides the layout: a pack of 3000 coins or more, a large offer, or a
// third purchase of any size makes a big spender, who sees the largest packs first.
TEST_F(ShopTest, ThePurchasesMadeDecideTheBigSpendersLayout) {
    struct Case {
        const char* what;
        std::vector<int> bought;  // store items, in order
        bool big;
    };
    const Case cases[] = {
        {"nothing bought", {}, false},        {"one small pack", {0}, false},
        {"two small packs", {0, 1}, false},   {"a third small purchase", {0, 1, 2}, true},
        {"the 3000-coin pack", {3}, true},    {"the largest pack", {6}, true},
        {"a small offer (id 9)", {8}, false}, {"a large offer (id 13)", {12}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const PrefKey* key : {&PrefKeys::hsales, &PrefKeys::buynums4_4, &PrefKeys::buytypebig})
            key->Delete();
        noOffer();
        for (int item : c.bought) ShopCatalog::Purchase(item);
        EXPECT_EQ(PrefKeys::buytypebig.Exists(), c.big);
        shangcParent* shop = openShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(inTop("Packs")->activeSelf(), !c.big);
        EXPECT_EQ(inTop("PacksBig")->activeSelf(), c.big);
        ASSERT_NE(shop->layout(), nullptr);
        // The top row on screen: the smallest pack, or for a big spender the largest.
        EXPECT_EQ(textOf(shop->layout()->rows.front()->find("Coins")), c.big ? "75000" : "250");
        // The layout's own buttons buy their own packs.
        const size_t before = store().purchases.size();
        tapInTop(std::string(c.big ? "PacksBig" : "Packs") + "/Pack4/Buy");
        settle();
        ASSERT_EQ(store().purchases.size(), before + 1);
        EXPECT_EQ(store().purchases.back(), ShopCatalog::ProductId(4));
    }
}

TEST_F(ShopTest, TheBigSpendersLayoutShowsItsOwnBadgesWithTheOffer) {
    PrefKeys::buytypebig.SetInt(1);
    offerRunningFor(3600 - 5);
    shangcParent* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->bestobj.get(), inTop("PacksBig/Pack6/Best"));
    EXPECT_TRUE(inTop("PacksBig/Pack6/Best")->activeSelf());
    EXPECT_FALSE(inTop("PacksBig/Pack5/Most")->activeSelf());
    EXPECT_EQ(textOf(inTop("PacksBig/Pack6/Extra")), "200% Extra");
    app->runFor(6, 0.25);
    EXPECT_FALSE(inTop("PacksBig/Pack6/Best")->activeSelf());
    EXPECT_TRUE(inTop("PacksBig/Pack5/Most")->activeSelf());
}

// A player who bought before (on another install, say) gets the ad removal back, once: the
// coins of the packs are not paid again.
TEST_F(ShopTest, RestoreBringsTheAdRemovalBackOnceAndNoCoins) {
    struct Case {
        const char* what;
        std::vector<std::string> owned;
        int hsalesBefore;
        int hsalesAfter;
        const char* label;
    };
    const Case cases[] = {
        {"nothing was bought", {}, 0, 0, "Nothing to restore"},
        {"only what is not ours", {"other.app.coins"}, 0, 0, "Nothing to restore"},
        {"a pack and later an offer",
         {ShopCatalog::ProductId(2), ShopCatalog::ProductId(11)},
         0,
         12,
         "Purchases restored"},
        {"ads already off", {ShopCatalog::ProductId(2)}, 5, 5, "Purchases restored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        noOffer();
        store().owned = c.owned;
        store().restores = 0;
        PrefKeys::hsales.SetInt(c.hsalesBefore);
        const int before = coins();
        ASSERT_NE(openShop(), nullptr);
        tapInTop("Restore", 2);
        settle();
        EXPECT_EQ(store().restores, 1) << "a double tap asks once";
        EXPECT_EQ(PrefKeys::hsales.GetInt(), c.hsalesAfter);
        EXPECT_EQ(coins(), before);
        EXPECT_EQ(textOf(inTop("Restore/Label")), c.label);
        EXPECT_FALSE(inTop("Restore")->GetComponent<engine::Button>()->interactable);
        EXPECT_EQ(inTop("Packs/Pack0/NoAds")->activeSelf(), c.hsalesAfter == 0);
        EXPECT_NE(top<shangcParent>(), nullptr) << "the shop stays open";
        app->back();
        settle();
        ASSERT_EQ(top<shangcParent>(), nullptr);
        // Closing offered the free coins; that panel goes too.
        while (tanchuang::nowPopup()) {
            app->back();
            settle();
        }
    }
    // A second restore finds the ads off and changes nothing.
    store().owned = {ShopCatalog::ProductId(2)};
    PrefKeys::hsales.SetInt(0);
    EXPECT_EQ(ShopCatalog::Restored(store().owned), ShopCatalog::RestoreResult::Restored);
    EXPECT_EQ(PrefKeys::hsales.GetInt(), 3);
    EXPECT_EQ(ShopCatalog::Restored(store().owned), ShopCatalog::RestoreResult::AlreadyOn);
    EXPECT_EQ(PrefKeys::hsales.GetInt(), 3);
}

TEST(ShopBackgroundTest, PiecesFollowTheHeight) {
    struct Case {
        int height, big, small, built;
    };
    const Case cases[] = {
        {600, 0, 0, 750},   {750, 0, 0, 750},   {784, 0, 0, 750},   {800, 0, 1, 820},
        {1000, 1, 1, 1020}, {1420, 3, 1, 1420}, {1450, 3, 1, 1420}, {1550, 4, 0, 1550},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        const mianbsz::Pieces p = mianbsz::PiecesFor(c.height);
        EXPECT_EQ(p.big, c.big);
        EXPECT_EQ(p.small, c.small);
        EXPECT_EQ(p.height(), c.built);
    }
}

// The theme shop builds its background to its height, with and without the offer, in each skin.
TEST_F(ShopTest, TheThemeShopsBackgroundIsBuiltForEachSkinAndHeight) {
    for (int skin : {0, 1}) {
        SCOPED_TRACE(skin);
        ThemeManager::themeIndex = skin;
        for (bool offer : {false, true}) {
            SCOPED_TRACE(offer ? "offer" : "no offer");
            if (offer)
                offerRunningFor(60);
            else
                noOffer();
            auto* shop = dynamic_cast<theme_shangc*>(openShop());
            ASSERT_NE(shop, nullptr);
            const float height = offer ? 1550 : 1420;
            EXPECT_EQ(shop->rectTransform().sizeDelta.y, height);
            EXPECT_EQ(inTop("Mianb")->activeSelf(), skin == 0);
            EXPECT_EQ(inTop("PanelNew")->activeSelf(), skin == 1);
            if (skin == 0) {
                mianbsz& background = *shop->mianb;
                ASSERT_TRUE(background.ban);
                EXPECT_EQ(background.gameObject().child(0), background.ban.get());
                const mianbsz::Pieces p = mianbsz::PiecesFor(int(height));
                EXPECT_EQ(background.garr.size(), size_t(p.big + p.small));
                EXPECT_EQ(background.ban->rectTransform().size().y, float(p.height()));
                // The middle pieces stand one under the other below the top cap.
                float y = mianbsz::kFirstPieceY;
                for (size_t i = 0; i < background.garr.size(); ++i) {
                    EXPECT_EQ(background.garr[i]->rectTransform().anchoredPosition.y, y) << i;
                    y -= float(int(i) < p.big ? mianbsz::kBigHeight : mianbsz::kSmallHeight);
                }
            } else {
                engine::GameObject& panel = *shop->panelRect_New;
                EXPECT_EQ(panel.rectTransform().sizeDelta, engine::Vec2(940, offer ? 1565 : 1450));
                const int t = int(panel.rectTransform().size().y) - DialogPanelCreator::kFixedHeight;
                const int step = DialogPanelCreator::ChooseStep(t);
                EXPECT_EQ(shop->panelCreator->dialogPanelLists.size(), size_t(2 + t / step));
                // The title stands on the dialog, drawn over its pieces.
                EXPECT_EQ(shop->titleRect->parent(), &panel);
                EXPECT_EQ(panel.child(panel.childCount() - 1), shop->titleRect.get());
                EXPECT_EQ(shop->titleRect->rectTransform().anchoredPosition, engine::Vec2(0, 20));
            }
            app->back();
            settle();
            while (tanchuang::nowPopup()) {
                app->back();
                settle();
            }
        }
    }
    ThemeManager::themeIndex = 0;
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
