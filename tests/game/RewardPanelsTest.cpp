// The reward panels over the theme board, with a reward video held back until the test lets it
// pay: every grant is paid once, whether its button is tapped twice, its video reports twice, or
// its panel is closed while the video plays.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/GameServices.h"
#include "game/ads/NullAdService.h"
#include "game/core/config/chelue.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/ui/tanchuang.h"
#include "game/meta/rewards/Daily.h"
#include "game/meta/rewards/box7day.h"
#include "game/meta/rewards/jilijiangli.h"
#include "tests/game/BoardFixture.h"
#include "tests/support/HeadlessApp.h"

namespace {

// A video that is always ready; its pay-outs wait in `watched` until the test runs them.
struct HeldVideos : NullAdService {
    // Entries stay in the list after they have run, so paying the held videos a second time
    // reports the same videos again.
    std::vector<std::function<void()>> watched;
    bool HasRewardAd() const override { return true; }
    // Stores the callback instead of running it, so a test decides when the reward arrives and how
    // often, even after the panel that asked for it has closed.
    void TryShowRewardAd(std::function<void()> paid) override { watched.push_back(std::move(paid)); }
};

class RewardPanelsTest : public board_testing::BoardTest {
protected:
    // The ad service is replaced before the board opens, and the balance is read last, so coins0
    // is what the player owns before a panel pays. With serialday4_7 at 0 the login box stands on
    // its first day, which the expected 30 and 60 coins rest on.
    RewardPanelsTest() {
        videos = &GameServices::current().ads.provide(std::make_unique<HeldVideos>());
        openBoard("Game2");
        PrefKeys::serialday4_7.SetInt(0);
        coins0 = coins();
    }
    template <class Panel>
    Panel& top() {
        // A cast of a null pointer gives null, so a missing popup and a popup of another type both
        // end in the throw.
        auto* panel = dynamic_cast<Panel*>(tanchuang::nowPopup());
        if (!panel) throw std::runtime_error("the panel did not open");
        return *panel;
    }
    box7day& openLoginBox() {
        EXPECT_TRUE(Daily::Open());
        app->runFor(0.6);
        return top<box7day>();
    }
    void tap(engine::GameObject& object) {
        app->tap(*testing_support::HeadlessApp::screenCenterOf(object));
        app->step();
    }
    void payHeldVideos() {
        for (auto& paid : videos->watched)
            if (paid) paid();
        app->runFor(1.5);
    }

    HeldVideos* videos = nullptr;
    int coins0 = 0;
};

TEST_F(RewardPanelsTest, TheLoginBoxsVideoPaysDoubleOnceWhenItReportsTwice) {
    box7day& box = openLoginBox();
    tap(box.videoButton->gameObject());
    tap(box.videoButton->gameObject());
    ASSERT_EQ(videos->watched.size(), 1u) << "a second video was asked for";
    // The copied callback makes payHeldVideos() run the same pay-out twice in a row.
    videos->watched.push_back(videos->watched.front());  // the SDK reports the reward twice
    payHeldVideos();
    tap(box.signbtn->gameObject());
    app->runFor(1);
    // The first day's 30 is doubled to 60. A second report paid again would give 120, and the
    // later tap on the plain collect would give 90.
    EXPECT_EQ(coins(), coins0 + 60);
    EXPECT_EQ(PrefKeys::serialday4_7.GetInt(), 1);
}

TEST_F(RewardPanelsTest, TheLoginBoxClosedWhileItsVideoPlaysStillPaysTheVideoOnce) {
    box7day& box = openLoginBox();
    tap(box.videoButton->gameObject());
    tap(box.guanbtn->gameObject());
    // The pay-outs must run after the box is gone, so the test waits up to 2 seconds for the popup
    // to disappear.
    ASSERT_TRUE(app->runUntil([] { return !tanchuang::nowPopup(); }, 2)) << "the box did not close";
    payHeldVideos();
    payHeldVideos();
    EXPECT_EQ(coins(), coins0 + 60);
    EXPECT_EQ(PrefKeys::serialday4_7.GetInt(), 1);
}

TEST_F(RewardPanelsTest, AVideoThatEarnsNothingLeavesThePlainCollectAndTheClose) {
    box7day& box = openLoginBox();
    tap(box.videoButton->gameObject());
    // While the video is pending the plain collect is locked. It opens again once kVideoGrace has
    // passed without a reward.
    EXPECT_FALSE(box.signbtn->interactable);
    app->runFor(box7day::kVideoGrace + 0.2);
    EXPECT_TRUE(box.signbtn->interactable) << "the box can no longer be collected";
    EXPECT_TRUE(box.guanbtn->gameObject().activeInHierarchy()) << "the box can no longer be closed";
    tap(box.signbtn->gameObject());
    app->runFor(1);
    EXPECT_EQ(coins(), coins0 + 30);
    // The video that comes in after all changes nothing: today is paid.
    payHeldVideos();
    EXPECT_EQ(coins(), coins0 + 30);
    EXPECT_EQ(PrefKeys::serialday4_7.GetInt(), 1);
}

TEST_F(RewardPanelsTest, TheClaimPanelPaysItsWatchedVideoOnceHoweverItIsLeft) {
    struct Way {
        const char* name;
        std::function<void(jilijiangli&)> leave;
    };
    const Way ways[] = {
        {"claim twice", [&](jilijiangli& p) { tap(p.btn->gameObject()), tap(p.btn->gameObject()); }},
        {"claim, then back", [&](jilijiangli& p) { tap(p.btn->gameObject()), app->back(), app->step(); }},
        {"back key", [&](jilijiangli& p) { app->back(), app->step(), p.backbtn(); }},
        {"back button", [&](jilijiangli& p) { tap(p.backButton->gameObject()), p.getjilicoin(); }},
        {"claim and watch",
         [&](jilijiangli& p) {
             // The first call may destroy the panel, so the second goes through a handle that is
             // tested first.
             engine::Handle<jilijiangli> panel(&p);
             p.OnClaimAndWactchBtnClick();
             if (panel) panel->OnClaimAndWactchBtnClick();
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Read anew for each way, because the grant of the way before has already raised the
        // balance.
        const int before = coins();
        ASSERT_NE(jilijiangli::Open(), nullptr);
        app->runFor(0.6);
        way.leave(top<jilijiangli>());
        ASSERT_TRUE(app->runUntil([] { return !tanchuang::nowPopup(); }, 3)) << "the panel stayed";
        app->runFor(0.5);
        EXPECT_EQ(coins(), before + chelue::freecoin);
    }
}

}  // namespace
