// The rating request, the update reminder and the quit panel, through the shipped rating service.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/GameServices.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/meta/rating/LikeAppDialog.h"
#include "game/meta/rating/gengxpanl.h"
#include "game/meta/rating/quitPanl.h"
#include "game/meta/rating/rate.h"
#include "platform/links/FakeLinkOpener.h"
#include "platform/mail/FakeMailer.h"
#include "tests/game/meta/MetaPanelsFixture.h"

namespace meta_testing {
namespace {

// Drives the rating service and its panels on a running app whose links and mail are fakes. A test
// sets the level in ShareClass::guan or the stored version, asks the service for a panel, lets
// settle() finish the opening, then taps buttons and reads coins, preferences, opened links and
// sent mail. The panel asked for is looked up with top() only after settle(), because opening and
// closing take frames. Static members such as gengxpanl::flag and rate::willrate outlive the
// panels, so the tests set them by hand where a fresh start matters.
class RatingTest : public MetaPanelsTest {
protected:
    // Levels and types pair up by position: level 5 has type 1, level 10 type 2, level 20 type 1.
    // guan counts from 0, so guan 9 is level 10 and gets the rewarded text, while guan 4 is level
    // 5 and gets the plain one. The three rows are equal, so it makes no difference which of them
    // is read.
    RatingTest() {
        auto& review = *facade->config->Strategies->Review;
        Server::Data::ReviewItemBean row;
        row.Level = "5,10,20";
        row.Type = "1,2,1";
        review.TypeArr = std::vector<Server::Data::ReviewItemBean>{row, row, row};
    }
    RatingService& rating() { return *GameServices::current().rating; }
    platform::FakeLinkOpener& links() {
        return static_cast<platform::FakeLinkOpener&>(*app->services().links);
    }

    // The update reminder configured for version 4.8 with `times` openings.
    void remind(int times) {
        // Versions are listed as whole numbers without the point, so 4.8 finds this item and 4.9
        // finds none. The assignment below replaces the whole list, leaving this as the single
        // item.
        Server::Data::TypeitemBean item;
        item.RemindTimes = times;
        item.RemindVersion = "47,48";
        facade->config->Update->Type = std::vector<Server::Data::TypeitemBean>{item};
        // Stored as a float: 4.8f reads back as 4.7999...
        PrefKeys::Version_Orvanta2.SetFloat(4.8f);
    }
    // A new run of the game, as far as the reminder can tell.
    void nextRun() {
        // The back key closes one panel at a time, and settle() lets it leave the stack before the
        // next look. A panel that refuses the back key, such as the forced update, would keep this
        // loop running for good.
        while (tanchuang::nowPopup()) {
            app->back();
            settle();
        }
        // The flag is static and would survive into the next pass, where a real restart would have
        // cleared it. The count in the preferences is left alone, since it has to carry over from
        // run to run.
        gengxpanl::flag = 0;
    }
};

TEST_F(RatingTest, TheRewardedRequestPaysOnceAndIsNeverOfferedAgain) {
    ShareClass::guan = 9;  // level number 10: the rewarded request
    const int before = coins();
    const int given = PrefKeys::coins_given.GetInt();
    ASSERT_TRUE(rating().OpenRate());
    // The request is pending from OpenRate() until its panel is up; the same question after
    // settle() gives false.
    EXPECT_TRUE(rating().RatePending());
    settle();
    ASSERT_NE(top<rate>(), nullptr);
    EXPECT_FALSE(rating().RatePending());
    EXPECT_EQ(top<rate>()->content->text, "You are doing great! Would you rate us in the store?");

    tapInTop("RateBtn", 2);
    if (auto* panel = top<rate>()) panel->ratebtn();  // a doubled callback
    settle();
    EXPECT_EQ(coins(), before + rate::kRewardCoins);
    EXPECT_EQ(PrefKeys::coins_given.GetInt(), given + rate::kRewardCoins);
    EXPECT_TRUE(PrefKeys::rted.Exists());
    EXPECT_EQ(links().opened().size(), 1u);
    EXPECT_EQ(top<rate>(), nullptr);
    EXPECT_FALSE(overlayShown());

    // Levels 5 and 20 are listed and have not been offered in this test, so the refusal comes from
    // the rating already given and not from the once-per-level rule.
    for (int level : {4, 19}) {
        ShareClass::guan = level;
        EXPECT_FALSE(rating().OpenRate()) << level;
    }
}

TEST_F(RatingTest, APlainRequestIsOfferedOncePerListedLevel) {
    ShareClass::guan = 4;
    ASSERT_TRUE(rating().OpenRate());
    settle();
    EXPECT_EQ(top<rate>()->content->text, "Enjoying the game? Please give us five stars!");
    tapInTop("Close");
    settle();
    EXPECT_EQ(top<rate>(), nullptr);
    // Closing is not rating: the key stays unset, so the refusal that follows can only come from
    // the level having been offered already.
    EXPECT_FALSE(PrefKeys::rted.Exists());
    EXPECT_FALSE(rating().OpenRate()) << "the same level again";
    ShareClass::guan = 5;
    EXPECT_FALSE(rating().OpenRate()) << "not a listed level";
}

TEST_F(RatingTest, TheSuggestionButtonSendsTheSupportMailOnceThePanelHasClosed) {
    auto& mailer = static_cast<platform::FakeMailer&>(*app->services().mail);
    ShareClass::guan = 9;
    const int before = coins();
    ASSERT_TRUE(rating().OpenRate());
    settle();
    ASSERT_NE(top<rate>(), nullptr);
    // Two taps must still end in one mail, which is counted after the panel has closed.
    tapInTop("Suggestion", 2);
    // While the panel closes nothing is sent: the mail carries the screen without it.
    EXPECT_TRUE(mailer.sent.empty());
    settle();
    EXPECT_EQ(top<rate>(), nullptr);
    ASSERT_EQ(mailer.sent.size(), 1u);
    EXPECT_EQ(mailer.sent[0].subject, "Support (Pallidor)");
    EXPECT_EQ(mailer.sent[0].to, app->engine().settings().getString("support.address"));
    // The overlay is back to its size and gone; no store visit, no coins.
    ASSERT_TRUE(ShareClass::zhepanl);
    EXPECT_EQ(ShareClass::zhepanl->rectTransform().localScale, engine::Vec2(1, 1));
    EXPECT_FALSE(overlayShown());
    EXPECT_FALSE(PrefKeys::rted.Exists());
    EXPECT_TRUE(links().opened().empty());
    EXPECT_EQ(coins(), before);
}

// The question before the request: each answer, tapped twice, and the back key.
TEST_F(RatingTest, TheQuestionLeadsToTheRequestOnlyOnYes) {
    struct Case {
        const char* answer;  // the button tapped, or "back"
        bool requestOpens;
    };
    for (const Case& c : {Case{"Yes", true}, Case{"No", false}, Case{"back", false}}) {
        SCOPED_TRACE(c.answer);
        rate::willrate = true;  // a request left over from before: the question starts afresh
        ASSERT_NE(tanchuang::CreatPanelForName("LikeAppDialog", 0, true), nullptr);
        settle();
        ASSERT_NE(top<LikeAppDialog>(), nullptr);
        EXPECT_FALSE(rate::willrate);
        // The string_view makes this a comparison of characters; two plain char pointers would be
        // compared by address.
        if (std::string_view(c.answer) == "back")
            app->back();
        else
            tapInTop(c.answer, 2);
        settle();
        EXPECT_EQ(top<LikeAppDialog>(), nullptr);
        EXPECT_EQ(top<rate>() != nullptr, c.requestOpens);
        EXPECT_EQ(overlayShown(), c.requestOpens);
        // After "Yes" the request is the one panel left and keeps the overlay shown; after "No" or
        // the back key both are gone.
        EXPECT_EQ(tanchuang::GetCurrentDialogCount(), c.requestOpens ? 1 : 0);
        EXPECT_FALSE(rate::willrate) << "the request, once started, is no longer pending";
        while (tanchuang::nowPopup()) {
            app->back();
            settle();
        }
    }
}

TEST_F(RatingTest, TheUpdateReminderOpensInAsManyRunsAsConfigured) {
    remind(3);
    // With three openings allowed, the stored count goes 1, 2, 3 and the fourth run is refused.
    // That run leaves through the continue, as there is no panel to check or close.
    for (int run = 1; run <= 4; ++run) {
        SCOPED_TRACE(run);
        nextRun();
        const bool opened = rating().gxts();
        EXPECT_EQ(opened, run <= 3);
        if (!opened) continue;
        settle();
        ASSERT_NE(top<gengxpanl>(), nullptr);
        EXPECT_EQ(PrefKeys::remindCountVersion3_0.GetInt(), run);
        tapInTop("Close");
        settle();
        EXPECT_EQ(top<gengxpanl>(), nullptr);
        EXPECT_FALSE(rating().gxts()) << "closed for the rest of the run";
    }
}

TEST_F(RatingTest, AForcedUpdateCannotBeClosed) {
    // The value 100 gives a panel without a Close button that also ignores the back key, unlike
    // the 3 of the test above.
    remind(100);
    ASSERT_TRUE(rating().gxts());
    settle();
    ASSERT_NE(top<gengxpanl>(), nullptr);
    EXPECT_FALSE(inTop("Close")->activeSelf());
    app->back();
    settle();
    EXPECT_NE(top<gengxpanl>(), nullptr);
    tapInTop("Update");
    settle();
    // Going to the store does not release the player: the link is opened once and the panel stays.
    EXPECT_NE(top<gengxpanl>(), nullptr);
    EXPECT_EQ(links().opened().size(), 1u);
}

TEST_F(RatingTest, NoItemForTheVersionResetsTheCount) {
    remind(3);
    // A count of 2 is below the 3 allowed, so only the version can cause the refusal, and a 0
    // afterwards can only come from the reset.
    PrefKeys::remindCountVersion3_0.SetInt(2);
    PrefKeys::Version_Orvanta2.SetFloat(4.9f);
    EXPECT_FALSE(rating().gxts());
    EXPECT_EQ(PrefKeys::remindCountVersion3_0.GetInt(), 0);
}

TEST_F(RatingTest, TheQuitPanelClosesWithTheBackKeyAndQuitsWithYes) {
    rating().OpenQuit();
    settle();
    ASSERT_NE(top<quitPanl>(), nullptr);
    app->back();
    settle();
    EXPECT_EQ(top<quitPanl>(), nullptr);
    EXPECT_FALSE(overlayShown());
    // Closing the panel with the back key must not count as the answer "Yes".
    EXPECT_FALSE(app->engine().quitRequested());

    rating().OpenQuit();
    settle();
    tapInTop("Yes");
    EXPECT_TRUE(app->engine().quitRequested());
}

}  // namespace
}  // namespace meta_testing
