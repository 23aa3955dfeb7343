// The daily challenge end to end on the shipped composition (platform fakes only): the home's
// daily button, the calendar, today's puzzle solved with the finger, the daily finish panel,
// the star in the calendar and back to the calendar; the day's level kept across visits and
// restarts and drawn again on a new day.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/GameServices.h"
#include "game/ads/AD.h"
#include "game/core/config/chelue.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/tanchuang.h"
#include "game/daily/DailyController.h"
#include "game/daily/DailyFinishPanel.h"
#include "game/daily/DailyGameController.h"
#include "game/daily/DailySave.h"
#include "game/daily/dayItem.h"
#include "game/puzzle/board/GameScene.h"
#include "platform/ads/FakeMediationAds.h"
#include "tests/game/BoardFixture.h"
#include "tests/game/NotBuiltYet.h"

namespace {

using quelt::model::LevelManager;

class DailyRoadTest : public board_testing::BoardTest {
protected:
    DailyRoadTest() {
        setDay(4);
        shipped();
    }
    ~DailyRoadTest() override { engine::Clock::reset(); }

    // The shipped game: every service as game::attach connects it.
    void shipped() {
        app.reset();
        app = std::make_unique<testing_support::HeadlessApp>();
        takeTodaysRewards();
        useLevels(board_testing::DefaultLevels());
        tanchuang::nowList.clear();
        // A player past level 20 who has seen the invitation.
        LevelManager::SetLatestLevel(25);
        PrefKeys::Orvanta_IsDailyOpenDialogHasShow.SetInt(1);
        PrefKeys::hasConvertCalendarKey.SetInt(1);
    }
    static void setDay(int day) { engine::Clock::set(DateTime{2025, 3, day, 10}.ToTimePoint()); }

    std::string scene() const { return app->engine().scenes().activeSceneName(); }
    void tapPath(const std::string& path) {
        engine::GameObject* target = app->find(path);
        ASSERT_NE(target, nullptr) << path;
        auto at = testing_support::HeadlessApp::screenCenterOf(*target);
        ASSERT_TRUE(at) << path;
        app->tap(*at);
    }
    bool reach(const std::string& name, double seconds = 4) {
        return app->runUntil([&] { return scene() == name && app->finishLoads(); }, seconds);
    }
    void toCalendar() {
        app->engine().scenes().LoadScene("Start2");
        ASSERT_TRUE(reach("Start2"));
        app->runFor(1);
        tapPath("Canvas/DailyBtn");
        ASSERT_TRUE(reach("DailySence")) << "on " << scene();
        app->runFor(1);
    }
    void toBoard() {
        tapPath("Canvas/PlayBtn");
        ASSERT_TRUE(reach("DailyGame")) << "on " << scene();
        ASSERT_TRUE(app->runUntil([] { return GameScene::single.get() != nullptr; }, 2));
        app->runFor(1.5);
    }
    dayItem* cell(int day) {
        auto* content = app->find("Canvas/Calendar/Grid/Content");
        if (!content) return nullptr;
        int seen = 0;
        for (size_t i = 0; i < content->childCount(); ++i)
            if (auto* item = content->child(i)->GetComponent<dayItem>(); item && ++seen == day) return item;
        return nullptr;
    }
    DailyController& calendar() { return *app->engine().FindObjectOfType<DailyController>(); }
    // Solves today's puzzle and waits until the finish panel's buttons show.
    void solveToFinish() {
        for (const auto& word : std::vector<std::string>(board().LevelWord())) {
            swipeWord(word);
            app->runFor(0.4);
        }
        ASSERT_TRUE(app->runUntil([] { return DailyFinishPanel::instance.get() != nullptr; }, 8))
            << "no finish panel";
        auto* group = DailyFinishPanel::instance->nextandRewardbtnGroup.get();
        ASSERT_TRUE(app->runUntil([&] { return group->alpha == 1; }, 8)) << "the buttons never showed";
    }
    engine::GameObject* nextButton() {
        DailyFinishPanel* panel = DailyFinishPanel::instance.get();
        if (!panel || size_t(panel->userType) >= panel->nextBtnObjs.size()) return nullptr;
        return panel->nextBtnObjs[size_t(panel->userType)].get();
    }
};

TEST_F(DailyRoadTest, FromTheHomeButtonThroughTodaysPuzzleBackToTheCalendar) {
    toCalendar();
    EXPECT_EQ(app->find("Canvas/Title")->GetComponent<engine::Text>()->text, "March");
    ASSERT_NE(cell(4), nullptr);
    EXPECT_TRUE(app->find("Canvas/Calendar/Grid/Content/Yuan")->activeSelf());
    EXPECT_FALSE(cell(4)->xingpanl->activeSelf());
    toBoard();
    EXPECT_EQ(app->engine().prefs().GetInt("Orvanta_DailyBtnStateEnglish"), 1);
    ASSERT_FALSE(board().LevelWord().empty());
    solveToFinish();
    EXPECT_EQ(app->engine().prefs().GetInt("Orvanta_IsDailyCompleteEnglish"), 1);
    EXPECT_EQ(DailySave::GetDayNow().xing, 1) << "today's star";
    app->runFor(4);
    // The star has landed in the month's bar and the star block has gone again.
    EXPECT_EQ(DailyFinishPanel::instance->numx, 1);
    EXPECT_FALSE(DailyFinishPanel::instance->rewordobj->activeSelf());
    ASSERT_NE(nextButton(), nullptr);
    auto at = testing_support::HeadlessApp::screenCenterOf(*nextButton());
    ASSERT_TRUE(at);
    app->tap(*at);
    ASSERT_TRUE(reach("DailySence")) << "on " << scene();
    app->runFor(1);
    // The first return after solving shows the finished button, and today's cell its star.
    EXPECT_TRUE(calendar().finihsedBtn->gameObject().activeSelf());
    EXPECT_FALSE(calendar().playBtn->gameObject().activeSelf());
    ASSERT_NE(cell(4), nullptr);
    EXPECT_TRUE(cell(4)->xingpanl->activeSelf());
    EXPECT_EQ(app->find("Canvas/Reward/Stars/Num")->GetComponent<engine::Text>()->text, "1");
    EXPECT_EQ(latestLevel(), 25) << "the daily puzzle leaves the level map alone";
    EXPECT_EQ(game_testing::CallsOutsideNotBuiltYet(GameServices::current().NullCalls()),
              std::vector<std::string>{});
    // A later return the same day: Play is off and the notice says why.
    tapPath("Canvas/FinishedBtn");
    ASSERT_TRUE(reach("Start2"));
    tapPath("Canvas/DailyBtn");
    ASSERT_TRUE(reach("DailySence"));
    app->runFor(1);
    EXPECT_TRUE(calendar().PlayNotice->activeSelf());
    EXPECT_FALSE(calendar().playBtn->interactable);
}

TEST_F(DailyRoadTest, TodaysLevelAndProgressComeBackTheSameDayAndAfterARestart) {
    toCalendar();
    toBoard();
    const int drawn = DailyGameController::levelIndex;
    const std::vector<std::string> words = board().LevelWord();
    ASSERT_GE(words.size(), 2u);
    swipeWord(words[0]);
    app->runFor(2);
    const std::string saved = app->engine().prefs().GetString("Orvanta_DailyFinishWordEnglish");
    EXPECT_FALSE(saved.empty());

    auto expectRestored = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(DailyGameController::levelIndex, drawn);
        EXPECT_EQ(board().LevelWord(), words);
        EXPECT_EQ(board().WordFinish(), std::vector<std::string>{words[0]});
    };
    app->engine().scenes().LoadScene("DailySence");
    ASSERT_TRUE(reach("DailySence"));
    app->runFor(1);
    toBoard();
    expectRestored("the same day");

    app->restart();
    useLevels(board_testing::DefaultLevels());
    tanchuang::nowList.clear();
    toCalendar();
    toBoard();
    expectRestored("after a restart");
    EXPECT_EQ(latestLevel(), 25);

    // The next day: the new-day reset clears the day's keys, and the first entry draws again.
    setDay(5);
    app->engine().scenes().LoadScene("DailySence");
    ASSERT_TRUE(reach("DailySence"));
    app->runFor(1);
    EXPECT_EQ(app->engine().prefs().GetInt("DailyLevelIndexEnglish"), 356);
    EXPECT_FALSE(app->engine().prefs().HasKey("Orvanta_DailyFinishWordEnglish"));
    toBoard();
    EXPECT_NE(app->engine().prefs().GetInt("DailyLevelIndexEnglish"), 356);
    EXPECT_TRUE(board().WordFinish().empty());
}

TEST_F(DailyRoadTest, AWatchedVideoPaysOnceAndGoesBackToTheCalendar) {
    ASSERT_TRUE(app->waitForAdStartUp());
    auto& sdk = static_cast<platform::FakeMediationAds&>(*app->services().mediationAds);
    sdk.script.fireLoaded(platform::AdFormat::RewardedVideo);
    app->runFor(AD::kRewardCheckInterval + 0.1);
    ASSERT_TRUE(GameServices::current().ads->HasRewardAd());
    toCalendar();
    toBoard();
    solveToFinish();
    app->runFor(4);
    DailyFinishPanel& panel = *DailyFinishPanel::instance;
    const int coins = PrefKeys::Totalcoin.GetInt();
    engine::GameObject* video = panel.videoButtons.at(size_t(panel.userType)).get();
    ASSERT_TRUE(video && video->activeInHierarchy()) << "no video offered";
    auto at = testing_support::HeadlessApp::screenCenterOf(*video);
    ASSERT_TRUE(at);
    app->tap(*at);
    app->step();
    // A second press while the video plays starts nothing more.
    app->tap(*at);
    app->step();
    ASSERT_EQ(sdk.script.showRequests(), std::vector<platform::AdFormat>{platform::AdFormat::RewardedVideo});
    std::thread([&] {
        sdk.script.fireShown(platform::AdFormat::RewardedVideo);
        sdk.script.fireRewarded(platform::AdFormat::RewardedVideo);
        sdk.script.fireRewarded(platform::AdFormat::RewardedVideo);
        sdk.script.fireClosed(platform::AdFormat::RewardedVideo);
    }).join();
    ASSERT_TRUE(app->runUntil([&] { return PrefKeys::Totalcoin.GetInt() >= coins + chelue::freecoin; }, 5));
    ASSERT_TRUE(reach("DailySence", 6)) << "on " << scene();
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), coins + chelue::freecoin) << "one payment for one video";
}

}  // namespace
