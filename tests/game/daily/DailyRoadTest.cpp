// The daily challenge end to end on the shipped composition (platform fakes only): the home's
// daily button, the calendar, today's puzzle solved with the finger, the daily finish panel,
// the star in the calendar and back to the calendar; the day's level kept across visits and
// restarts and drawn again on a new day; from start-up against the development server, the
// finish panel's sibling-app strip and its level dictionary.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/GameServices.h"
#include "game/ads/AD.h"
#include "game/core/config/chelue.h"
#include "game/core/content/MeaningFile.h"
#include "game/core/content/WordMeaningProvider.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/tanchuang.h"
#include "game/daily/DailyController.h"
#include "game/daily/DailyFinishPanel.h"
#include "game/daily/DailyGameController.h"
#include "game/daily/DailySave.h"
#include "game/daily/dayItem.h"
#include "game/promo/PushManager.h"
#include "game/promo/PushPanelCtrl.h"
#include "game/puzzle/board/GameScene.h"
#include "game/puzzle/dictionary/DictionaryItem.h"
#include "game/puzzle/dictionary/LevelDictionary.h"
#include "platform/ads/FakeMediationAds.h"
#include "tests/game/BoardFixture.h"
#include "tests/game/NotBuiltYet.h"
#include "tests/game/daily/DailyFixture.h"
#include "tests/game/promo/PromotionServer.h"

namespace {

class DailyRoadTest : public daily_testing::DailyTest {};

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
    sdk.script.playWatchedFromItsThread(platform::AdFormat::RewardedVideo, 2);
    ASSERT_TRUE(app->runUntil([&] { return PrefKeys::Totalcoin.GetInt() >= coins + chelue::freecoin; }, 5));
    ASSERT_TRUE(reach("DailySence", 6)) << "on " << scene();
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), coins + chelue::freecoin) << "one payment for one video";
}

// Start-up against the development server.
class DailyPromotionRoadTest : public daily_testing::DailyTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.up());
        shipped(server_.options());
        app->engine().resources().addMemory(
            quelt::model::WordMeaningProvider::All_MEANING_PATH,
            quelt::model::MeaningFile::Write({{"tea", {{"noun", {"a drink made from leaves"}}}},
                                              {"eat", {{"verb", {"take in food"}}}},
                                              {"ate", {{"verb", {"took in food"}}}}}));
    }
    // The promotion's downloads get wall time with the clock standing, as start-up's work does.
    bool busy() const override {
        return promo_testing::PromotionServer::Downloading(app->engine()) || DailyTest::busy();
    }
    // The finger can reach the object: nothing lies over its middle.
    void expectOnTop(engine::GameObject& object) {
        auto at = testing_support::HeadlessApp::screenCenterOf(object);
        ASSERT_TRUE(at);
        EXPECT_EQ(app->engine().eventSystem().raycast(*at), &object) << object.name() << " is covered";
    }

    promo_testing::PromotionServer server_;
};

TEST_F(DailyPromotionRoadTest, TheFinishPanelShowsTheSiblingAppsAndOpensTheLevelDictionary) {
    app->engine().scenes().LoadScene("Splash");
    ASSERT_TRUE(runUntil([&] { return scene() == "Start2"; }, 20)) << "stuck on " << scene();
    auto* manager = PushUtil::PushManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(runUntil([&] { return manager->IsLoadOver(); }, 10));
    app->runFor(1);
    tapPath("Canvas/DailyBtn");
    ASSERT_TRUE(reach("DailySence")) << "on " << scene();
    app->runFor(1);
    toBoard();
    const std::vector<std::string> words = board().LevelWord();
    solveToFinish();

    PushUtil::PushPanelCtrl* strip = manager->Strip();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->gameObject().activeInHierarchy()) << "no strip on the daily finish panel";
    EXPECT_EQ(manager->ShowedCount(), 4);
    EXPECT_TRUE(DailyFinishPanel::instance->isShowPushSys);
    ASSERT_GT(strip->ContentList().gameObject().childCount(), 0u);
    expectOnTop(*strip->ContentList().gameObject().child(0));

    // The dictionary button fades in, then opens the level's pages.
    engine::GameObject* dictionary = DailyFinishPanel::instance->dicBtnObj.get();
    ASSERT_NE(dictionary, nullptr);
    auto* button = dictionary->GetComponent<engine::Button>();
    ASSERT_TRUE(app->runUntil([&] { return button->interactable; }, 4)) << "the dictionary button never came";
    EXPECT_EQ(engine::CanvasGroup::effectOn(*dictionary).alpha, 1);
    expectOnTop(*dictionary);
    tap(dictionary);
    ASSERT_TRUE(app->runUntil([] { return LevelDictionary::Instance.get() != nullptr; }, 2));
    app->runFor(1);
    auto pages = LevelDictionary::Instance->DicContent->GetComponentsInChildren<DictionaryItem>();
    ASSERT_EQ(pages.size(), words.size());
    EXPECT_EQ(pages.front()->finishword, words.front()) << "the pages are not the daily puzzle's words";
    tap(&LevelDictionary::Instance->closeBtn->gameObject());
    ASSERT_TRUE(app->runUntil([] { return !LevelDictionary::Instance; }, 2));
    EXPECT_NE(DailyFinishPanel::instance.get(), nullptr) << "the finish panel stays under the pages";

    // Next hides the strip and goes back to the calendar.
    ASSERT_NE(nextButton(), nullptr);
    tap(nextButton());
    ASSERT_TRUE(reach("DailySence", 4)) << "on " << scene();
    EXPECT_EQ(game_testing::CallsOutsideNotBuiltYet(GameServices::current().NullCalls()),
              std::vector<std::string>{});
}

}  // namespace
