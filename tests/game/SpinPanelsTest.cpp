// The coin spin, the slot machine and the free-coins button over the shipped screens, with reward
// videos held back until the test hands them to the reward panels as the ad facade does: the reels
// stop on the prize at their times, and every grant is paid once, whether its button is tapped
// twice, its video reports twice, or its panel is closed while the video plays.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/GameServices.h"
#include "game/ads/NullAdService.h"
#include "game/core/config/chelue.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/tanchuang.h"
#include "game/core/util/DateTime.h"
#include "game/core/util/TimeConvertTool.h"
#include "game/meta/rewards/Adbtn.h"
#include "game/meta/rewards/Daily.h"
#include "game/meta/rewards/RewardPanel.h"
#include "game/meta/rewards/RewardRules.h"
#include "game/meta/rewards/SlotDay.h"
#include "game/meta/rewards/choujiang.h"
#include "game/meta/rewards/jilijiangli.h"
#include "game/meta/rewards/jilitishi.h"
#include "tests/game/BoardFixture.h"
#include "tests/support/HeadlessApp.h"

namespace {

// Frames of 0.05 s: every reel step is a whole number of them.
constexpr double kFrame = 0.05;

// A video that is always ready; the asks are counted and nothing is paid by itself.
struct HeldVideos : NullAdService {
    int asked = 0;
    bool HasRewardAd() const override { return true; }
    bool HasSpinRewardAd() const override { return true; }
    // The callback is dropped, so a test decides when the reward arrives by calling
    // CoinSpinTakesReward() itself. Here only the number of requests is kept.
    void TryShowRewardAd(std::function<void()>) override { ++asked; }
};

// Opens a board for the popups to appear over, puts HeldVideos in place of the ad service and
// fixes the random seed so that each run rolls alike.
class SpinPanelsTest : public board_testing::BoardTest {
protected:
    SpinPanelsTest() {
        // The services own the object; `videos` only borrows it to read and reset the count.
        videos = &GameServices::current().ads.provide(std::make_unique<HeldVideos>());
        openBoard("Game2");
        RewardPanel::seedRandom(7);
    }
    choujiang& openSpin() {
        EXPECT_NE(choujiang::Open(), nullptr);
        app->runFor(0.6);
        auto* spin = dynamic_cast<choujiang*>(tanchuang::nowPopup());
        // Throws because gtest's fatal assertions need a void function, and a reference cannot
        // stand for "no popup".
        if (!spin) throw std::runtime_error("the coin spin did not open");
        return *spin;
    }
    // The extra frame lets the tap be handled and has the same length as the later ones, which
    // keeps reel times on the frame grid.
    void tap(engine::GameObject& object) {
        app->tap(*testing_support::HeadlessApp::screenCenterOf(object));
        app->step(1, kFrame);
    }
    // Spun once, then the second chance's video asked for.
    choujiang& askForTheSecondChance() {
        choujiang& spin = openSpin();
        tap(spin.spinobj->gameObject());
        app->runFor(choujiang::kAfterSpin + 0.2, kFrame);
        // The same button serves twice: its first tap spins, and once the spin has paid, its next
        // asks for the video.
        tap(spin.spinobj->gameObject());
        EXPECT_EQ(videos->asked, 1);
        return spin;
    }
    // The ad facade's hand-back of a watched second-chance video.
    static bool videoWatched() { return GameServices::current().rewards->CoinSpinTakesReward(); }
    // Waits up to three seconds for the popup to go and gives false if one is still there.
    bool closed() {
        return app->runUntil([] { return !tanchuang::nowPopup(); }, 3);
    }

    HeldVideos* videos = nullptr;
};

TEST_F(SpinPanelsTest, TheReelsStopOnThePrizesDigitsAtTheirTimes) {
    // Prizes are shown on three reels with leading zeros: 7 reads 0, 0, 7 and 407 reads 4, 0, 7.
    struct Case {
        int prize;
        std::array<int, 3> digits;
    };
    for (const Case& c :
         {Case{7, {0, 0, 7}}, Case{25, {0, 2, 5}}, Case{99, {0, 9, 9}}, Case{407, {4, 0, 7}}}) {
        SCOPED_TRACE(c.prize);
        choujiang& spin = openSpin();
        // Replaces the rolled prize before the tap, so the reels have known digits to stop on.
        spin.n = c.prize;
        tap(spin.spinobj->gameObject());
        // Each reel's window tile, frame by frame from the tap: the last frame it moved is when the
        // reel stopped.
        double at = 0;
        std::array<double, 3> lastMove{};
        std::array<std::string, 3> shown;
        // Runs half a second past the last reel's stop, so a reel that turns too long is recorded
        // with a late time instead of being cut off.
        while (at < RewardRules::ReelStopSeconds(2) + 0.5) {
            for (int k = 0; k < 3; ++k) {
                // Tiles 3, 4 and 5 are the ones in the window, for reels 0, 1 and 2.
                const size_t i = size_t(k) + 3;
                // Joins the digit and the tile's height, for example "7@0", so either a new digit
                // or a shifted tile counts as movement. The "@0" expected below means that the
                // tile came to rest in line with the window.
                const std::string now = spin.text[i]->text + "@" +
                                        std::to_string(int(spin.btn[i]->rectTransform().anchoredPosition.y));
                if (now != shown[size_t(k)]) lastMove[size_t(k)] = at;
                shown[size_t(k)] = now;
            }
            app->step(1, kFrame);
            at += kFrame;
        }
        for (int k = 0; k < 3; ++k) {
            // Within the frames of the tap and the last step's completion.
            EXPECT_NEAR(lastMove[size_t(k)], RewardRules::ReelStopSeconds(k), 2 * kFrame + 1e-6)
                << "reel " << k;
            EXPECT_EQ(shown[size_t(k)], std::to_string(c.digits[size_t(k)]) + "@0") << "reel " << k;
        }
        // Another second shows that the reels stay where they stopped.
        app->runFor(1, kFrame);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(spin.text[size_t(k) + 3]->text, std::to_string(c.digits[size_t(k)]))
                << "reel " << k << " moved on";
        // Closes the popup so that the next case opens a new one.
        spin.guan();
        ASSERT_TRUE(closed());
    }
}

TEST_F(SpinPanelsTest, TheSameSeedRollsTheSameDigits) {
    auto roll = [&] {
        // Seeded again for each roll; otherwise the second would continue the random sequence
        // where the first left off.
        RewardPanel::seedRandom(42);
        choujiang& spin = openSpin();
        spin.n = 123;
        tap(spin.spinobj->gameObject());
        std::string seen;
        // 80 frames of 0.05 s make 4 s of the last reel, whose window digit is added to the string
        // once per frame.
        for (int frame = 0; frame < 80; ++frame) {
            app->step(1, kFrame);
            seen += spin.text[5]->text;
        }
        spin.guan();
        EXPECT_TRUE(closed());
        return seen;
    };
    const std::string first = roll();
    EXPECT_EQ(roll(), first);
    EXPECT_GT(first.find_first_not_of(first[0]), 0u) << "the reel never rolled";
}

// Follows one spin from tap to close in both forms of the second chance and repeats every step
// that could pay twice: the tap, the request for a video and the reward. The coins must rise by
// the first prize and then by the second, once each.
TEST_F(SpinPanelsTest, EveryGrantOfTheCoinSpinIsPaidOnceUnderDoubleTapsAndDoubledRewards) {
    struct Case {
        const char* name;
        int pack;
        bool extraSpin;  // the video buys a spin instead of doubling
    };
    for (const Case& c :
         {Case{"pack 0: the video doubles", 0, false}, Case{"pack 5: the video spins again", 5, true}}) {
        SCOPED_TRACE(c.name);
        ShareClass::Pack = c.pack;
        const int before = coins();
        choujiang& spin = openSpin();
        // Read before the tap, since with the extra spin `n` holds a new prize by the time the
        // first has been paid.
        const int first = spin.n;
        tap(spin.spinobj->gameObject());
        // Called directly, so the guard in spin() itself is tested whatever the button's state.
        spin.spin();  // a second tap while the reels turn
        app->runFor(choujiang::kAfterSpin + 0.2, kFrame);
        EXPECT_EQ(coins(), before + first);
        ASSERT_TRUE(spin.spinobj->gameObject().activeInHierarchy()) << "no second chance offered";
        ASSERT_TRUE(spin.shipim->activeSelf());
        const int second = spin.n;
        if (c.extraSpin)
            EXPECT_GT(second, 0) << "no new prize for the extra spin";
        else
            EXPECT_EQ(second, first) << "the doubling pays another prize";
        tap(spin.spinobj->gameObject());
        tap(spin.spinobj->gameObject());
        EXPECT_EQ(videos->asked, 1) << "a second video was asked for";
        EXPECT_TRUE(videoWatched());
        // The repeated report is accepted as belonging to this spin but must not pay; the coin
        // total below shows that.
        EXPECT_TRUE(videoWatched());  // the SDK reports the reward twice
        GameServices::current().rewards->RewardVideoClosed(true);
        // An extra spin turns the reels again and needs the full spin time, while a doubling only
        // needs its own shorter wait.
        app->runFor(c.extraSpin ? choujiang::kAfterSpin + 0.2 : choujiang::kAfterDoubling + 0.2, kFrame);
        ASSERT_TRUE(closed()) << "the spin did not close after its second chance";
        app->runFor(1);
        // With a first prize of 30, doubling adds 60 in all; an extra spin that rolls 45 adds 75.
        EXPECT_EQ(coins(), before + first + second);
        EXPECT_FALSE(choujiang::cj);
        EXPECT_FALSE(videoWatched()) << "a later video was taken by a closed spin";
        // Both cases share one HeldVideos, and each expects a count of exactly 1.
        videos->asked = 0;
    }
    // The pack is static and would carry over into later tests.
    ShareClass::Pack = 0;
}

// The popup goes first and the reward arrives after it. The grant must outlive the panel, so the
// late report is still taken and the prize doubled, once.
TEST_F(SpinPanelsTest, ASecondChanceVideoPaysOnceWhenTheSpinIsClosedWithBackWhileItPlays) {
    const int before = coins();
    const int prize = askForTheSecondChance().n;
    app->back();
    app->step(1, kFrame);
    ASSERT_TRUE(closed()) << "the back key did not close the spin";
    EXPECT_TRUE(videoWatched());
    EXPECT_TRUE(videoWatched());
    GameServices::current().rewards->RewardVideoClosed(true);
    app->runFor(1);
    // The spin's own payment plus the doubling, although two reports came in.
    EXPECT_EQ(coins(), before + 2 * prize);
    EXPECT_EQ(tanchuang::nowPopup(), nullptr) << "the claim panel opened for the spin's video";
}

TEST_F(SpinPanelsTest, AVideoThatEarnsNothingEndsTheSecondChance) {
    const int before = coins();
    const int prize = askForTheSecondChance().n;
    // False means the video ended without a reward. That closes the spin and gives up its claim,
    // so a report arriving afterwards is refused and only the first prize stays paid.
    GameServices::current().rewards->RewardVideoClosed(false);
    ASSERT_TRUE(closed());
    EXPECT_FALSE(videoWatched());
    app->runFor(1);
    EXPECT_EQ(coins(), before + prize);
}

TEST_F(SpinPanelsTest, TheSlotMachineIsTheOnceADayPanelsOtherLookAndPaysOnce) {
    // This switch makes Daily::Open() bring up the slot machine.
    PrefKeys::dailytype4_7.SetInt(1);
    const int before = coins();
    ASSERT_TRUE(Daily::Open());
    app->runFor(0.6);
    auto* slot = dynamic_cast<SlotDay*>(tanchuang::nowPopup());
    ASSERT_NE(slot, nullptr) << "the slot machine did not open";
    tap(slot->spinbtn->gameObject());
    tap(slot->spinbtn->gameObject());
    // A second tap and the back key while the reels turn: neither may start another spin nor lose
    // the prize.
    app->back();
    const int prize = slot->prize;
    ASSERT_GT(prize, 0);
    // Waits for the last reel to stop but reads the digits before the panel closes by itself, as
    // `slot` must still be alive.
    app->runFor(RewardRules::ReelStopSeconds(2) + 0.1, kFrame);
    const auto digits = RewardRules::ReelDigits(prize);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(slot->text[size_t(k) + 3]->text, std::to_string(digits[size_t(k)]));
    ASSERT_TRUE(app->runUntil([] { return !tanchuang::nowPopup(); }, SlotDay::kAfterSpin + 1)) << "it stayed";
    app->runFor(1);
    EXPECT_EQ(coins(), before + prize);
    PrefKeys::dailytype4_7.SetInt(0);
}

// Moves from the board to the home, where the free-coins button is, and sets the end of its
// cool-down relative to now.
class FreeCoinsButtonTest : public SpinPanelsTest {
protected:
    Adbtn& openHome() {
        app->engine().scenes().LoadScene("Start2");
        app->step(2);
        EXPECT_TRUE(app->finishLoads());
        app->runFor(1.5);
        // Forgets popups the home brought up by itself and lifts the overlay, so taps reach the
        // button and nowPopup() reports only what the test opened.
        tanchuang::nowList.clear();
        ShareClass::zhepanlset(false);
        auto* button = app->engine().FindObjectOfType<Adbtn>();
        if (!button) throw std::runtime_error("no free-coins button on the home");
        return *button;
    }
    static void freetimeIn(int seconds) {
        const auto at =
            DateTime::FromTimePoint(DateTime::Now().ToTimePoint() + std::chrono::seconds(seconds));
        PrefKeys::Freetime.SetString(TimeConvertTool::ToTimeString(at));
        // Tells a button already on screen to read the new time. When called before openHome(),
        // the button finds the stored time as the scene starts.
        ShareClass::AdbtnEvent.raise();
    }
};

TEST_F(FreeCoinsButtonTest, ItsCoolDownShowsTheTimeAndItsPanelOnlyClosesUntilItIsOver) {
    chelue::freetime = 60;
    freetimeIn(90);
    Adbtn& button = openHome();
    ASSERT_TRUE(button.button->activeSelf());
    EXPECT_FALSE(button.ad);
    EXPECT_TRUE(button.timetext->gameObject().activeSelf());
    // 90 seconds less the time taken to open the home still leaves more than a minute, so the text
    // begins with "01:" and the changing seconds are not compared.
    EXPECT_EQ(button.timetext->text.substr(0, 3), "01:");
    tap(*button.button);
    app->runFor(0.6);
    auto* panel = dynamic_cast<jilitishi*>(tanchuang::nowPopup());
    ASSERT_NE(panel, nullptr) << "no cool-down panel";
    // The panel counts in seconds: it started from 90 and may have lost a few while the home and
    // the panel opened.
    EXPECT_GT(jilitishi::time, 80);
    panel->OKbtn();
    ASSERT_TRUE(closed());
    EXPECT_EQ(videos->asked, 0) << "the OK asked for a video during the cool-down";

    // 90 minutes ahead with a 60-minute cool-down: no video, and the button is hidden.
    freetimeIn(90 * 60);
    app->step();
    EXPECT_FALSE(button.button->activeSelf());
}

TEST_F(FreeCoinsButtonTest, AnActiveButtonAndTheCoolDownPanelAfterItsTimeEachAskForOneVideo) {
    // Without a stored time there is no cool-down, so the button offers its video at once.
    PrefKeys::Freetime.Delete();
    Adbtn& button = openHome();
    ASSERT_TRUE(button.button->activeSelf());
    ASSERT_TRUE(button.ad);
    EXPECT_EQ(button.coinNumText->text, "+" + std::to_string(chelue::freecoin));
    tap(*button.button);
    // The second tap must do nothing: no further request, and no panel either.
    tap(*button.button);
    EXPECT_EQ(videos->asked, 1);
    EXPECT_EQ(tanchuang::nowPopup(), nullptr) << "the second tap opened the cool-down panel";

    // Opens the panel with one second left. The 2.6 s that follow cover its opening and the
    // countdown, after which OK becomes usable.
    ASSERT_NE(jilitishi::tishi(1), nullptr);
    app->runFor(2.6);
    auto* panel = dynamic_cast<jilitishi*>(tanchuang::nowPopup());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->okButton->interactable);
    tap(panel->okButton->gameObject());
    // Pressed again directly after the tap. The total of 2 is one request from the home button and
    // one from this panel.
    panel->OKbtn();
    EXPECT_EQ(videos->asked, 2);
    EXPECT_TRUE(closed());
}

}  // namespace
