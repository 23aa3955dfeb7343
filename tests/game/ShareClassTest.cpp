/*
 * Exercises the static state and events of ShareClass: the language and what is derived from it,
 * the overlay, the screen label, the daily button and the flags kept in the preferences. The tests
 * change state through ShareClass, LevelManager or the preferences, then read it back or record
 * what the events deliver. Handlers are held by Subscription objects, which remove them when reset
 * or destroyed, so a test's handlers end with its scope. The last event tests also cover handlers
 * that leave while the event is being raised, from the same thread and from others.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/content/LanguageService.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/LevelLanguage.h"
#include "game/core/state/ShareClass.h"
#include "tests/game/GameFixture.h"

namespace {

using quelt::model::Extensions;
using quelt::model::LevelManager;

using ShareClassTest = game_testing::GameFixture;

TEST_F(ShareClassTest, LanguageTableGivesNamesCodesAndPacks) {
    struct Row {
        int index;
        std::string_view name, code, server;
        int packs;
        bool miniGames;
    };
    // The code and the server code are separate columns: English is "en" in one and "us" in the
    // other.
    const Row rows[] = {
        {0, "English", "en", "us", 74, true}, {1, "German", "de", "de", 48, true},
        {2, "French", "fr", "fr", 39, true},  {3, "Italy", "it", "it", 31, false},
        {8, "Poland", "pl", "pl", 31, false}, {9, "Sweden", "se", "se", 31, false},
        {12, "Norge", "no", "no", 31, false}, {16, "Japanese", "jp", "jp", 31, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        ShareClass::languageNow(row.index);
        EXPECT_EQ(ShareClass::Getlanguage(), row.name);
        EXPECT_EQ(ShareClass::Packnum(), row.packs);
        EXPECT_EQ(ShareClass::IsMiniGameShow(), row.miniGames);
        EXPECT_EQ(Extensions::GetLevelLanguageName(row.index), row.code);
        EXPECT_EQ(Extensions::GetLevelLanguageNameForServer(row.index), row.server);
    }
    // The lowest, the first past the end and a far index all fall back to "en", for the server as
    // well, where the English row itself gives "us".
    for (int outside : {-1, 17, 100}) {
        EXPECT_EQ(Extensions::GetLevelLanguageName(outside), "en");
        EXPECT_EQ(Extensions::GetLevelLanguageNameForServer(outside), "en");
    }
    EXPECT_EQ(ShareClass::DailyLanguage, (std::vector<int>{0, 1, 2, 4, 7, 8, 10}));
    EXPECT_EQ(ShareClass::MiniGameLanguage, (std::vector<int>{0, 1, 2, 4, 7}));
}

TEST_F(ShareClassTest, SettingTheLanguageSwitchesTextsAndSpritesAndRaisesChangeOnce) {
    int raised = 0;
    engine::Subscription sub(ShareClass::changeEvent, [&] { ++raised; });
    ShareClass::languageNow(3);
    EXPECT_EQ(ShareClass::languageNow(), 3);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Language::LanguageService::Instance().Language().Name, "Italy");
    // The storage keys are built from the language's name, some with it in front and one with it
    // at the end, so each language keeps its own progress.
    EXPECT_EQ(ShareClass::SPELEVEL(), "Italyspelevel");
    EXPECT_EQ(ShareClass::FINISHWORD(), "ItalyFinishWord");
    EXPECT_EQ(ShareClass::DailyLevelIndex(), "DailyLevelIndexItaly");

    // The last valid index is 16. A refused index leaves the current language alone and raises no
    // event.
    ShareClass::languageNow(17);  // refused
    EXPECT_EQ(ShareClass::languageNow(), 3);
    EXPECT_EQ(raised, 1);
}

TEST_F(ShareClassTest, OverlayFollowsZhepanlsetAndTellsItsListeners) {
    engine::GameObject* overlay = eng->createObject("zhepanl");
    ShareClass::zhepanl = overlay;
    std::vector<bool> seen;
    engine::Subscription sub(ShareClass::zhepanlEvent, [&](bool shown) { seen.push_back(shown); });
    ShareClass::zhepanlset(false);
    EXPECT_FALSE(overlay->activeSelf());
    ShareClass::zhepanlset(true);
    EXPECT_TRUE(overlay->activeSelf());
    engine::Destroy(overlay);
    // Lets the destruction finish, so that the last call below runs without an overlay.
    frame();
    ShareClass::zhepanlset(false);  // a scene without an overlay only tells the listeners
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

// The limit is exclusive: level 20 still hides the button and 21 is the first to show it.
TEST_F(ShareClassTest, DailyButtonShowsAboveLevelTwenty) {
    LevelManager::SetLatestLevel(0, 20);
    EXPECT_FALSE(ShareClass::IsDailyBtnShow());
    LevelManager::SetLatestLevel(0, 21);
    EXPECT_TRUE(ShareClass::IsDailyBtnShow());
}

TEST_F(ShareClassTest, ScreenLabelClearsTheSceneSprites) {
    // A null sprite is enough, as only the entry's removal is checked.
    MySprite::ScenSpritedir["left over"] = nullptr;
    ShareClass::scen("Start2");
    EXPECT_EQ(ShareClass::scen(), "Start2");
    EXPECT_TRUE(MySprite::ScenSpritedir.empty());
}

TEST_F(ShareClassTest, HandlerMayUnsubscribeItselfWhileTheEventIsRaised) {
    std::vector<std::string> calls;
    // Declared before it is assigned because the handler captures it by reference in order to
    // reset it.
    engine::Subscription once;
    once = engine::Subscription(ShareClass::changeEvent, [&] {
        calls.emplace_back("once");
        once.reset();
    });
    engine::Subscription always(ShareClass::changeEvent, [&] { calls.emplace_back("always"); });
    ShareClass::loginGx();
    ShareClass::loginGx();
    // In the first raise the handler that removes itself must not make the event skip the one
    // after it; in the second only "always" is left.
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "always", "always"}));
}

// Four threads add and remove handlers without pause while the main thread raises the event 2000
// times. The lasting handler must run exactly once per raise, neither skipped nor repeated as the
// list changes around it.
TEST_F(ShareClassTest, HandlersComeAndGoFromOtherThreadsWhileTheMainThreadRaises) {
    std::atomic<int> stable{0};
    engine::Subscription keep(ShareClass::bottomUp, [&] { ++stable; });
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            while (!stop) {
                engine::Subscription passing(ShareClass::bottomUp, [] {});
            }
        });
    for (int i = 0; i < 2000; ++i) ShareClass::BottomUp();
    stop = true;
    // After the joins each worker's last subscription is destroyed, so the size read below can
    // only be the one lasting handler.
    for (auto& w : workers) w.join();
    EXPECT_EQ(stable, 2000);
    EXPECT_EQ(ShareClass::bottomUp.size(), 1u);
}

// The stored value does not matter: 0 and an empty string both answer true, because the key
// exists.
TEST_F(ShareClassTest, PresenceKeysDecideTheirQuestions) {
    EXPECT_FALSE(ShareClass::HaveShowInterstitial());
    EXPECT_FALSE(ShareClass::GetIsIOSNewUser());
    prefs->SetInt("HaveShowInterstitial", 0);
    prefs->SetString("IsIOSNewUser3.4", "");
    EXPECT_TRUE(ShareClass::HaveShowInterstitial());
    EXPECT_TRUE(ShareClass::GetIsIOSNewUser());
}

}  // namespace
