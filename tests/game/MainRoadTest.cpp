// The main road, end to end: start-up, the home, Play, a level solved with the finger, the
// level-complete panel, Next into the next level, and home again after the last one, in both
// modes and both skins.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>
#include "engine/Engine.h"
#include "engine/files/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/GameServices.h"
#include "game/ads/AD.h"
#include "game/core/config/CalendarDays.h"
#include "game/core/config/NewCelue.h"
#include "game/core/config/chelue.h"
#include "game/core/config/tuisong.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/LevelProvider.h"
#include "game/core/content/MeaningFile.h"
#include "game/core/content/WordMeaningProvider.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/Splash.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/tanchuang.h"
#include "game/core/util/CultureInfo.h"
#include "game/meta/rewards/LuckyWheel.h"
#include "game/meta/rewards/RewardRules.h"
#include "game/meta/rewards/box7day.h"
#include "game/meta/rewards/choujiang.h"
#include "game/meta/rewards/giftPanl.h"
#include "game/minigames/MiniFinish.h"
#include "game/minigames/MiniGameSelect.h"
#include "game/puzzle/finish/finishparent.h"
#include "game/puzzle/finish/scjinbi.h"
#include "game/puzzle/finish/suye.h"
#include "game/puzzle/finish/theme_finishpanl.h"
#include "platform/ads/FakeMediationAds.h"
#include "platform/analytics/FakeAnalytics.h"
#include "platform/analytics/FakeAttribution.h"
#include "platform/notifications/FileLocalNotifications.h"
#include "platform/store/RecordingStore.h"
#include "tests/game/BoardFixture.h"
#include "tests/game/NotBuiltYet.h"
#include "tests/game/minigames/MiniGamePlayer.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/WaitForWork.h"

namespace {

using namespace std::chrono_literals;
using quelt::model::LevelManager;

// A short date `days` from now as a new player's game stores it.
std::string dayFromNow(int days) {
    // Formatted with the invariant culture, so the stored text does not depend on the machine's
    // locale.
    return CultureInfo::InvariantCulture().ToShortDateString(CalendarDays::AddDays(DateTime::Now(), days));
}

// One way through the game. The mode is 1 for theme and 0 for classic, as the game stores it; the
// skin is the stored theme index; home and board are the scene names expected on the way.
struct Road {
    const char* name;
    int mode;
    int skin;
    const char* home;
    const char* board;
};

// Plays whole sessions through scenes, taps and swipes. A test first calls install or
// installShipped, which replaces the fixture's app, then loads the Splash scene and moves on with
// the helpers below. The local server stands in every app's settings as the content host, so no
// test needs a network.
class MainRoadTest : public board_testing::BoardTest {
protected:
    MainRoadTest() {
        // Reads the built-in configuration through a separate resource object, and the server
        // hands the same text out. The three bytes in front are a UTF-8 byte order mark, which the
        // game has to accept before the JSON.
        engine::Resources builtIn({ORVANTA_ASSETS_DIR});
        config_.routes().Get("/WordServer/newquelt.json",
                             [body = "\xEF\xBB\xBF" + builtIn.loadText("Config/BeanConfig").value_or("")](
                                 const httplib::Request&, httplib::Response& res) {
                                 res.set_content(body, "application/json");
                             });
        ::setenv("no_proxy", "127.0.0.1", 1);
        // The server must run before an app is built, because its port goes into the app's
        // settings. ASSERT cannot be used in a constructor, hence the exception.
        if (!config_.start()) throw std::runtime_error("no port for the content server");
    }
    // The theme index is static and would carry the skin of the last road into other tests.
    ~MainRoadTest() override { ThemeManager::themeIndex = 0; }

    // A fresh install, or a returning classic player, on this skin.
    void install(const Road& road) {
        // The order matters: the old app goes, the leaf statics are reset, the new app is built,
        // and its levels and stored values are filled in. All of this comes before Splash is
        // loaded, so start-up finds the player's data in place.
        testing_support::HeadlessOptions options;
        options.assetRoots = {ORVANTA_ASSETS_DIR};
        options.settings = {"server.contentHost=http://127.0.0.1:" + std::to_string(config_.port())};
        app.reset();  // the old one leaves the game's contexts as it goes
        // A new process: the leaf total is computed afresh.
        suye::num = -1;
        suye::Grownum = 0;
        // The shipped composition: every service as the game connects it.
        app = std::make_unique<testing_support::HeadlessApp>(options);
        // Level 0 pays a coin for each cell of its star word TEA.
        auto road_levels = board_testing::DefaultLevels();
        road_levels[0].special = "tea";
        // Level 1 has no star word, so it adds no star coins.
        road_levels[1].special = "";
        useLevels(road_levels);
        auto& res = app->engine().resources();
        res.addMemory(quelt::model::WordMeaningProvider::All_MEANING_PATH,
                      quelt::model::MeaningFile::Write({}));
        auto& prefs = app->engine().prefs();
        // Written before the first scene loads, since the skin decides which home the start-up
        // goes to.
        prefs.SetInt(std::string(ThemeManager::THEMEINDEX), road.skin);
        // The gift and the login box are not due on the road (their own tests open them).
        PrefKeys::giftday.SetString(dayFromNow(5));
        PrefKeys::date.SetString(dayFromNow(0));
        // A returning player has earlier launches, coins, a mode and a language on record. For the
        // theme roads these keys stay unset, and start-up has to choose the theme mode by itself.
        if (road.mode == 0) {
            prefs.SetInt("CommonDataManager_GameOpenCount", 4);
            PrefKeys::Totalcoin.SetInt(200);
            PrefKeys::Themetype.SetInt(0);
            PrefKeys::language.SetInt(0);
        }
    }

    // A fresh install of the shipped game: its own levels, meanings and texts.
    void installShipped(std::function<void(platform::Services&)> services = {}) {
        testing_support::HeadlessOptions options;
        options.settings = {"server.contentHost=http://127.0.0.1:" + std::to_string(config_.port())};
        // The callback lets a test exchange services, such as the store, as part of building the
        // app.
        options.services = std::move(services);
        app.reset();
        suye::num = -1;
        suye::Grownum = 0;
        app = std::make_unique<testing_support::HeadlessApp>(options);
    }

    // From the start-up scene to the theme home, with the home's own popups (the update
    // reminder, say) closed.
    void startToTheHome() {
        // Contains fatal assertions, which leave this function but not its caller, so tests wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        app->engine().scenes().LoadScene("Splash");
        ASSERT_TRUE(runUntil([&] { return scene() == "Start2"; }, 20)) << "stuck on " << scene();
        app->runFor(1.0);
        // Closing one popup may bring up the next. Five tries with time to close are allowed, and
        // the check below then fails instead of the loop running on.
        for (int i = 0; i < 5 && tanchuang::nowPopup(); ++i) {
            app->back();
            app->runFor(0.8);
        }
        ASSERT_EQ(tanchuang::nowPopup(), nullptr);
    }

    // The panel's Next button: the active button named "Next" in its Next group.
    engine::GameObject* nextButton() const {
        finishparent* p = panel();
        if (!p || !p->nextbtn) return nullptr;
        // A std::function, because the search has to call itself by name.
        std::function<engine::GameObject*(engine::GameObject&)> search =
            [&](engine::GameObject& o) -> engine::GameObject* {
            // Hidden branches are skipped whole, so a Next button in a layout that is not showing
            // cannot be picked.
            if (!o.activeInHierarchy()) return nullptr;
            if (o.name() == "Next" && o.GetComponent<engine::Button>()) return &o;
            for (size_t i = 0; i < o.childCount(); ++i)
                if (auto* found = search(*o.child(i))) return found;
            return nullptr;
        };
        return search(p->nextbtn->gameObject());
    }

    // Swipes the words, waits for the panel and its Next group, and taps Next. It ends right after
    // the tap, so the caller has to wait for the next board or the home.
    void solve(const std::vector<std::string>& words) {
        for (const std::string& word : words) {
            swipeWord(word);
            app->runFor(0.4);
        }
        ASSERT_TRUE(runUntil([&] { return panel() != nullptr; }, 6)) << "no level-complete panel";
        // The group fades in, and the tap waits for full opacity. The panel is looked up again on
        // each try because it may be gone by then.
        ASSERT_TRUE(runUntil([&] { return panel() && panel()->nextbtn && panel()->nextbtn->alpha == 1; }, 12))
            << "the Next group never showed";
        app->runFor(1.0);  // the coins and leaves land
        tap(nextButton());
    }

    // Start-up to `home` with a reward video loaded on the SDK, which the facade's periodic check
    // has seen; the SDK is returned for the video's reports.
    platform::FakeMediationAds& startUpWithAVideo(const std::string& home) {
        app->engine().scenes().LoadScene("Splash");
        EXPECT_TRUE(runUntil([&] { return scene() == home; }, 20)) << "stuck on " << scene();
        // The facade comes into being during start-up, so it can be asked for only after the home
        // is reached.
        AD* ad = AD::Current();
        if (!ad) throw std::runtime_error("no ad facade");
        // The video is reported as loaded only after the ad start-up has run through, so the
        // facade is there to take the report.
        EXPECT_TRUE(runUntil([&] { return ad->afterInitRan.load(); }, 10));
        auto& sdk = static_cast<platform::FakeMediationAds&>(*app->services().mediationAds);
        sdk.script.fireLoaded(platform::AdFormat::RewardedVideo);
        // Runs a little past one interval so that at least one periodic check falls inside the
        // wait.
        app->runFor(AD::kRewardCheckInterval + 0.1);
        return sdk;
    }

    // From the home: Play, the level solved, until the panel's Next group shows.
    void playToTheFinishPanel(const std::string& board = "Game2") {
        // Plays the first level like solve, but stops with the panel still open for tests that use
        // its other buttons.
        tap(app->find("Canvas/PlayBtn"));
        // The scene's name can change before its board exists, so both are waited for.
        ASSERT_TRUE(runUntil([&] { return scene() == board && GameScene::single; }, 4));
        app->runFor(1.5);
        // The three words of the first level, with a pause after each so that the swipe is handled
        // before the next begins.
        for (const std::string word : {"TEA", "EAT", "ATE"}) {
            swipeWord(word);
            app->runFor(0.4);
        }
        ASSERT_TRUE(
            runUntil([&] { return panel() && panel()->nextbtn && panel()->nextbtn->alpha == 1; }, 12));
        app->runFor(1.0);
    }

    testing_support::LocalHttpServer config_;
};

// Takes each road with two levels in store. Finishing the first must lead to the second board, and
// finishing the second, with no level left, must lead home. Coins, the newest level, the leaf
// total and the stored mode are checked on the way.
TEST_F(MainRoadTest, FromStartUpThroughTwoLevelsAndHomeAgain) {
    // The classic skins have different homes but share one board, while the theme skins differ in
    // both.
    const Road roads[] = {
        {"theme mode, skin 0 (first start)", 1, 0, "Start2", "Game2"},
        {"theme mode, skin 1 (first start)", 1, 1, "Start2_New", "Game2_New"},
        {"classic mode, skin 0", 0, 0, "Start", "Game"},
        {"classic mode, skin 1", 0, 1, "Start_New", "Game"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        install(road);
        // Theme players start at 0 here, and the classic ones bring the 200 coins that install
        // stored.
        const int coins = road.mode == 0 ? 200 : 0;
        app->engine().scenes().LoadScene("Splash");
        ASSERT_TRUE(runUntil([&] { return scene() == road.home; }, 20)) << "stuck on " << scene();
        app->runFor(1.0);

        tap(app->find("Canvas/PlayBtn"));
        ASSERT_TRUE(runUntil([&] { return scene() == road.board && GameScene::single; }, 4))
            << "on " << scene();
        app->runFor(1.5);
        EXPECT_EQ(ShareClass::Theme, road.mode);
        solve({"TEA", "EAT", "ATE"});

        // Level 2 on the board, the star word's coins and the newest level stored.
        ASSERT_TRUE(runUntil(
            [&] { return !panel() && GameScene::single && GameScene::single->LevelWord().size() == 2; }, 5));
        app->runFor(1.5);
        EXPECT_EQ(scene(), road.board);
        EXPECT_EQ(ShareClass::guan, 1);
        EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), coins + 3);
        EXPECT_EQ(LevelManager::GetLatestLevel(), 1);
        // Read straight from the preferences to show that the count was stored under the key of
        // language 0 and not just held in memory.
        EXPECT_EQ(app->engine().prefs().GetInt(LevelManager::GetLatestLevelPrefKey(0)), 1);
        // The theme panel's leaves have flown; the classic one sends none.
        EXPECT_EQ(suye::num, suye::TotalFor(road.mode == 1 ? 1 : 0));

        // After the last level: the home of this player's mode and skin.
        solve({"CAT", "CAR"});
        ASSERT_TRUE(runUntil([&] { return scene() == road.home; }, 5)) << "went to " << scene();
        EXPECT_EQ(LevelManager::GetLatestLevel(), 2);
        EXPECT_EQ(PrefKeys::Themetype.GetInt(), road.mode);
        app->runFor(0.5);
        // Both modes agree once the home is back: two levels at 2 leaves each make 4. The classic
        // road gets from 0 to 4 at this point, as its panel sent no leaves.
        EXPECT_EQ(suye::num, suye::TotalFor(2));
        EXPECT_EQ(app->find("Canvas/Leaves/Count")->GetComponent<engine::Text>()->text,
                  std::to_string(suye::TotalFor(2)));
        // Nothing on the road ran into a stand-in, but for the features not built yet.
        EXPECT_EQ(game_testing::CallsOutsideNotBuiltYet(GameServices::current().NullCalls()),
                  std::vector<std::string>{});
        // Ends this road's app while the trace still names the road, so a failure on the way out
        // is reported under the right name.
        app.reset();
    }
}

TEST_F(MainRoadTest, TheCoinCounterOpensTheShopAndABoughtPackLandsInTheWallet) {
    installShipped();
    ASSERT_NO_FATAL_FAILURE(startToTheHome());
    // Read after the popups are closed, so that the difference below comes from the purchase
    // alone.
    const int before = PrefKeys::Totalcoin.GetInt();

    tap(app->find("Canvas/CoinCounter"));
    app->runFor(0.8);
    tanchuang* shop = tanchuang::nowPopup();
    ASSERT_NE(shop, nullptr) << "the coin counter opened nothing";
    tap(shop->gameObject().find("Packs/Pack1/Buy"));
    app->runFor(2.0);
    // The shop closes by itself once the purchase has gone through.
    EXPECT_EQ(tanchuang::nowPopup(), nullptr);
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), before + 750);
    // The counter on the home has to follow the wallet without the scene being loaded again.
    EXPECT_EQ(app->find("Canvas/CoinCounter/Count")->GetComponent<engine::Text>()->text,
              std::to_string(before + 750));
    EXPECT_EQ(game_testing::CallsOutsideNotBuiltYet(GameServices::current().NullCalls()),
              std::vector<std::string>{});
}

// A big purchase turns the shop to the big spender's layout; on a new install, whose store still
// records it, the restore button gives the ad removal back without the coins.
TEST_F(MainRoadTest, ABigPurchaseChangesTheShopAndANewInstallRestoresTheAdRemoval) {
    testing_support::TempDir storeFolder;  // the store's own record, outside either install
    // Each install gets a new store object over the same folder. That is how the purchase outlives
    // the player's own data.
    auto withStore = [&](platform::Services& s) {
        s.store = std::make_unique<platform::RecordingStore>(storeFolder.path());
    };
    // Answers null when nothing opened, so that the caller can assert on it.
    auto openShop = [&]() -> engine::GameObject* {
        tap(app->find("Canvas/CoinCounter"));
        app->runFor(0.8);
        tanchuang* shop = tanchuang::nowPopup();
        return shop ? &shop->gameObject() : nullptr;
    };

    installShipped(withStore);
    ASSERT_NO_FATAL_FAILURE(startToTheHome());
    const int before = PrefKeys::Totalcoin.GetInt();
    engine::GameObject* shop = openShop();
    ASSERT_NE(shop, nullptr);
    // The shop holds two layouts and shows one: Packs at first, PacksBig after the large purchase.
    // That is why it is opened again below.
    EXPECT_TRUE(shop->find("Packs")->activeSelf());
    tap(shop->find("Packs/Pack4/Buy"));
    app->runFor(2.0);
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), before + 6500);
    EXPECT_EQ(PrefKeys::hsales.GetInt(), 5);
    shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->find("Packs")->activeSelf());
    EXPECT_TRUE(shop->find("PacksBig")->activeSelf());
    EXPECT_FALSE(shop->find("PacksBig/Pack0/NoAds")->activeSelf()) << "the ads are off";

    // A new install: nothing bought as far as its own data knows.
    installShipped(withStore);
    // The new app has its own empty data, so the level of spending starts at 0 and the ad removal
    // is on offer again, although the store folder still knows the purchase.
    ASSERT_NO_FATAL_FAILURE(startToTheHome());
    const int fresh = PrefKeys::Totalcoin.GetInt();
    EXPECT_EQ(PrefKeys::hsales.GetInt(), 0);
    shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->find("Packs")->activeSelf());
    EXPECT_TRUE(shop->find("Packs/Pack0/NoAds")->activeSelf());
    // Tapped twice in a row: the result must be the same as for one restore, and the coins must
    // not move.
    tap(shop->find("Restore"));
    tap(shop->find("Restore"));
    app->runFor(0.5);
    // The spending value is back at 5, as after the purchase itself. The open shop also takes the
    // ad-removal mark away without being reopened.
    EXPECT_EQ(PrefKeys::hsales.GetInt(), 5);
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), fresh) << "coins are not restored";
    EXPECT_FALSE(shop->find("Packs/Pack0/NoAds")->activeSelf());
    EXPECT_EQ(shop->find("Restore/Label")->GetComponent<engine::Text>()->text, "Purchases restored");
    EXPECT_EQ(game_testing::CallsOutsideNotBuiltYet(GameServices::current().NullCalls()),
              std::vector<std::string>{});
}

TEST_F(MainRoadTest, StartUpAndQuitLeaveTheScheduledNotificationsInTheirFile) {
    installShipped();
    // The desktop notifications, as the shipped program has them.
    app->services().notifications = std::make_unique<platform::FileLocalNotifications>(app->dataDir());
    app->engine().scenes().LoadScene("Splash");
    ASSERT_TRUE(runUntil([&] { return scene() == "Start2"; }, 20)) << "stuck on " << scene();
    app->runFor(1.0);
    // Without a scheduler nothing would write notifications, so the test is skipped, not failed.
    if (!app->engine().FindObjectOfType<tuisong>())
        GTEST_SKIP() << "no notification scheduler on the home yet";

    // The configuration decides the skip-level offer, now that the levels are counted.
    ASSERT_GT(NewCelue::LevelCount(), 10);
    // No board was opened in this test, so the current level is set by hand before the offer is
    // asked about.
    ShareClass::guan = 10;
    const auto& skip = *NewCelue::single->config->Strategies->SkipLevel;
    // The offer goes to players whose group number is below the configured limit. A missing limit
    // counts as 0, which leaves no group from 0 upwards with the offer.
    EXPECT_EQ(NewCelue::single->SkipLevelActive(9),
              PrefKeys::usertype4_0.GetInt() < skip.SkipLevelsEnable.value_or(0));

    // The file is read after quitting, so what counts is what a closed game leaves behind.
    app->engine().quit();
    auto text = engine::readFile(app->dataDir() / "notifications.json");
    ASSERT_TRUE(text.has_value());
    // With exceptions switched off, broken JSON gives a discarded value that contains no key, so
    // the next check fails instead of the parser throwing.
    auto document = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_TRUE(document.contains("notifications"));
    const auto& items = document["notifications"];
    ASSERT_FALSE(items.empty());
    for (const auto& item : items) {
        // An entry without a text reads as empty and fails the check that follows.
        const std::string body = item.value("text", "");
        EXPECT_FALSE(body.empty());
        EXPECT_EQ(body.find("tuisong"), std::string::npos) << body;  // a text, not its key
    }
}

TEST_F(MainRoadTest, TheLevelCompletePanelsVideoIsWatchedAndPays) {
    install({"theme mode, skin 0 (first start)", 1, 0, "Start2", "Game2"});
    // The SDK has a reward video by the time the level ends.
    auto& sdk = startUpWithAVideo("Start2");
    // The panel decides on its video offer when it opens, so the video has to be known to the
    // facade before the level is played.
    ASSERT_TRUE(AD::Current()->HasRewardAd());

    ASSERT_NO_FATAL_FAILURE(playToTheFinishPanel());
    auto finish = [&] { return dynamic_cast<theme_finishpanl*>(panel()); };
    const int coins = PrefKeys::Totalcoin.GetInt();
    // The panel has one video button per user type, and the player's type picks the one to use. An
    // index outside the list throws.
    engine::GameObject* video = finish()->videoButton.at(size_t(finish()->userType)).get();
    ASSERT_TRUE(video && video->activeInHierarchy()) << "no video offered";
    tap(video);
    app->step();
    // One tap leads to exactly one request, and for the rewarded format.
    ASSERT_EQ(sdk.script.showRequests(), std::vector<platform::AdFormat>{platform::AdFormat::RewardedVideo});
    // The ad plays on the SDK's side and reports from its own thread.
    sdk.script.playWatchedFromItsThread(platform::AdFormat::RewardedVideo);
    // The wait accepts more than the reward as well. A double payment then shows up as a wrong sum
    // in the next check and not as a timeout.
    ASSERT_TRUE(runUntil([&] { return PrefKeys::Totalcoin.GetInt() >= coins + chelue::freecoin; }, 5));
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), coins + chelue::freecoin);
    // A video watched from this panel is counted; the one in the coin spin below is not.
    EXPECT_EQ(PrefKeys::jilibofangnum.GetInt(), 1);
    // The game must not stay paused once the ad has ended.
    EXPECT_FALSE(app->engine().paused());
    // The panel moved on by itself after paying.
    ASSERT_TRUE(runUntil([&] { return !panel() && ShareClass::guan == 1; }, 5));
    EXPECT_EQ(game_testing::CallsOutsideNotBuiltYet(GameServices::current().NullCalls()),
              std::vector<std::string>{});
}

// Follows two players through the same two levels and compares what each service was told. The new
// player has no stored test groups; the returning one brings a hint group and a video style, which
// must win over the choices made for new players.
TEST_F(MainRoadTest, LevelsPassedReachAnalyticsAttributionAndTheStrategies) {
    using platform::RecordedEvent;
    struct Player {
        const char* name;
        Road road;
        std::optional<int> hintGroup, videoStyle;
        // Expected.
        int style;
        bool attribution;
    };
    const Player players[] = {
        {"new player", {"theme mode", 1, 0, "Start2", "Game2"}, {}, {}, 4, true},
        {"returning player in hint group 2 and video style 3",
         {"classic mode", 0, 0, "Start", "Game"},
         2,
         3,
         3,
         false},
    };
    for (const Player& player : players) {
        SCOPED_TRACE(player.name);
        install(player.road);
        // Stored before start-up, as an earlier session would have left them.
        if (player.hintGroup) PrefKeys::TestHintUserType_Orvanta2.SetInt(*player.hintGroup);
        if (player.videoStyle) PrefKeys::TestVideoStyleUserType_Orvanta2.SetInt(*player.videoStyle);
        // These fakes belong to the app, so the references hold only until the reset at the end of
        // the round.
        auto& analytics = static_cast<platform::FakeAnalytics&>(*app->services().analytics);
        auto& attribution = static_cast<platform::FakeAttribution&>(*app->services().attribution);
        app->engine().scenes().LoadScene("Splash");
        ASSERT_TRUE(runUntil([&] { return scene() == player.road.home; }, 20)) << "stuck on " << scene();
        // The service becomes ready only now: what start-up logged has waited for it.
        EXPECT_TRUE(analytics.events.empty());
        ASSERT_TRUE(analytics.dependencyCheckPending());
        // The answer releases the events that were held back. They must arrive in the order they
        // were logged, with the connection state first.
        analytics.answerDependencyCheck(true);
        app->runFor(1.0);
        EXPECT_EQ(analytics.events.front(), (RecordedEvent{"NetworkConnect", {{"state", "on"}}}));

        // The strategies answer from the configuration and the stored groups.
        auto& strategies = *GameServices::current().strategies;
        const auto& config = *NewCelue::single->config->Strategies;
        EXPECT_EQ(strategies.VideoStyleUserType(), player.style);
        EXPECT_TRUE(strategies.InVideoStyleTest());
        EXPECT_EQ(strategies.MoreXUserType(), 0);
        // A stored hint group takes its prices from that group's list: the first number is the
        // hint, the second the booster. Without a group the hint price comes from the player's
        // type in the configuration and the booster costs 250.
        if (player.hintGroup) {
            EXPECT_EQ(NewCelue::single->GethintPrice(), 120);  // "120-300-180-150"
            EXPECT_EQ(strategies.BoosterPrice(), 300);
        } else {
            EXPECT_EQ(NewCelue::single->GethintPrice(), NewCelue::single->Usertype.Hint_Price.value_or(-1));
            EXPECT_EQ(strategies.BoosterPrice(), 250);
        }
        ASSERT_TRUE(config.TestHint.has_value());

        tap(app->find("Canvas/PlayBtn"));
        ASSERT_TRUE(runUntil([&] { return scene() == player.road.board && GameScene::single; }, 4));
        app->runFor(1.5);
        if (player.road.mode == 1) {
            // Skipping a level costs two hints. It is asked once the board is up, and on the theme
            // road alone.
            EXPECT_EQ(strategies.SkipLevelCoin(), 2 * NewCelue::single->GethintPrice());
        }
        solve({"TEA", "EAT", "ATE"});
        ASSERT_TRUE(runUntil(
            [&] { return !panel() && GameScene::single && GameScene::single->LevelWord().size() == 2; }, 5));
        app->runFor(1.5);
        solve({"CAT", "CAR"});
        ASSERT_TRUE(runUntil([&] { return scene() == player.road.home; }, 5)) << "went to " << scene();

        // Compares whole events, so the name and the parameters have to match together.
        const auto has = [&](const RecordedEvent& e) {
            return std::find(analytics.events.begin(), analytics.events.end(), e) != analytics.events.end();
        };
        // The levels count from 0, so the two solved ones are reported as "0" and "1". The
        // separate per-level event is sent for level 1 but must not be sent for level 0.
        EXPECT_TRUE(has({"LevelPassed_en", {{"group0", "0"}}}));
        EXPECT_TRUE(has({"LevelPassed_en", {{"group0", "1"}}}));
        EXPECT_TRUE(has({"EN_PassedLevel1", {{"Passed", "Yes"}}}));
        EXPECT_FALSE(has({"EN_PassedLevel0", {{"Passed", "Yes"}}}));
        // A video-style test player of a named country reports its passed levels.
        const RecordedEvent styleReport{"TestVideoStyleLevelPassed_" + ShareClass::GetISOCountryCode(),
                                        {{"type", "changeposition"}}};
        // Two passed levels make two reports for the player with a stored style. The new player
        // sends none, although the strategies place both players in the style test.
        EXPECT_EQ(std::count(analytics.events.begin(), analytics.events.end(), styleReport),
                  player.videoStyle ? 2 : 0);
        // Only a player who started on this release reports to attribution: level 1's token.
        const std::vector<RecordedEvent> tokens =
            player.attribution ? std::vector<RecordedEvent>{{"c9g5rw", {}}} : std::vector<RecordedEvent>{};
        // The whole list is compared, so a token sent twice or for level 0 would fail as well.
        EXPECT_EQ(attribution.events, tokens);
        EXPECT_EQ(game_testing::CallsOutsideNotBuiltYet(GameServices::current().NullCalls()),
                  std::vector<std::string>{});
        app.reset();
    }
}

// A login box due on this visit must open by itself, start over after a missed day, and pay once
// however often it is asked to.
TEST_F(MainRoadTest, ANewDayOpensTheLoginBoxOnTheHomeAndItsCoinsArePaidOnce) {
    install({"theme mode, skin 0 (first start)", 1, 0, "Start2", "Game2"});
    // Last opened three days ago, in the middle of a cycle; no gift due on this visit.
    PrefKeys::date.SetString(dayFromNow(-3));
    // With the last visit three days back the stored 3 no longer counts as a running series. The
    // box starts at 0, and the first payment stores 1.
    PrefKeys::serialday4_7.SetInt(3);
    app->engine().scenes().LoadScene("Splash");
    ASSERT_TRUE(runUntil([&] { return scene() == "Start2"; }, 20)) << "stuck on " << scene();
    box7day* box = nullptr;
    // The assignment inside the condition keeps the box that ended the wait, so it need not be
    // looked up again.
    ASSERT_TRUE(runUntil([&] { return (box = dynamic_cast<box7day*>(tanchuang::nowPopup())) != nullptr; }, 5))
        << "no login box on the home";
    app->runFor(0.6);
    EXPECT_EQ(box->num, 0) << "a skipped day restarts the cycle";
    EXPECT_EQ(PrefKeys::date.GetString(), dayFromNow(0));
    const int coins = PrefKeys::Totalcoin.GetInt();
    // Two quick taps and a third later: one payment.
    tap(&box->signbtn->gameObject());
    app->step();
    tap(&box->signbtn->gameObject());
    app->runFor(0.5);
    // Calls the handler directly, past the button. The guard against a second payment must
    // therefore sit in sign() and not just in a disabled button.
    box->sign();
    app->runFor(3);
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), coins + 30);
    EXPECT_EQ(PrefKeys::serialday4_7.GetInt(), 1);
    // Closing the box after the payment must not pay either.
    tap(&box->guanbtn->gameObject());
    ASSERT_TRUE(runUntil([&] { return !tanchuang::nowPopup(); }, 2)) << "the box did not close";
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), coins + 30);
    EXPECT_EQ(game_testing::CallsOutsideNotBuiltYet(GameServices::current().NullCalls()),
              std::vector<std::string>{});
}

// With neither date stored this is a player's very first home. The welcome gift opens, pays its
// sum once, closes by itself and is not followed by another popup.
TEST_F(MainRoadTest, TheFirstHomeOpensTheWelcomeGiftWhichPaysOnceAndEndsTheChain) {
    install({"theme mode, skin 0 (first start)", 1, 0, "Start2", "Game2"});
    // install stored both dates to keep these popups away, so they are removed again before
    // start-up.
    PrefKeys::giftday.Delete();
    PrefKeys::date.Delete();
    app->engine().scenes().LoadScene("Splash");
    ASSERT_TRUE(runUntil([&] { return scene() == "Start2"; }, 20)) << "stuck on " << scene();
    giftPanl* gift = nullptr;
    ASSERT_TRUE(
        runUntil([&] { return (gift = dynamic_cast<giftPanl*>(tanchuang::nowPopup())) != nullptr; }, 5))
        << "no welcome gift";
    app->runFor(0.6);
    ASSERT_TRUE(giftPanl::startcoin);
    const int coins = PrefKeys::Totalcoin.GetInt();
    // The expected sum comes from the configuration, so the test holds when the welcome coins are
    // changed there.
    const int welcome = NewCelue::single->GetInitCoins();
    tap(&gift->giftiamge->gameObject());
    app->step();
    // A second claim right after the tap, made past the button while the first is still running.
    gift->giftbtn();
    ASSERT_TRUE(runUntil([&] { return !tanchuang::nowPopup(); }, 4)) << "the gift did not close by itself";
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), coins + welcome);
    // The next gift is due after the configured days; the login box waits for a level's end.
    EXPECT_EQ(PrefKeys::giftday.GetString(), dayFromNow(NewCelue::giftday));
    // Gives another popup a second to appear. The login box has no stored date either, but must
    // stay away on this visit.
    app->runFor(1);
    EXPECT_EQ(tanchuang::nowPopup(), nullptr);
    EXPECT_EQ(game_testing::CallsOutsideNotBuiltYet(GameServices::current().NullCalls()),
              std::vector<std::string>{});
}

// Spins twice from the level-complete panel. Each spin costs 100 coins and grants its prize when
// the wheel stops, so the OK button must not grant it again.
TEST_F(MainRoadTest, TheLuckyWheelStopsOnItsPrizeAndGrantsItBeforeTheOk) {
    install({"theme mode, skin 0 (first start)", 1, 0, "Start2", "Game2"});
    app->engine().scenes().LoadScene("Splash");
    ASSERT_TRUE(runUntil([&] { return scene() == "Start2"; }, 20)) << "stuck on " << scene();
    app->runFor(0.5);
    ASSERT_NO_FATAL_FAILURE(playToTheFinishPanel());
    // 500 coins cover both spins. Writing the preference goes past the coin counter, and adding 0
    // lets a live counter follow without changing the sum.
    PrefKeys::Totalcoin.SetInt(500);
    if (scjinbi::single) scjinbi::single->addcoin(0);
    tap(panel()->luckBtnObj.get());
    LuckyWheel* wheel = nullptr;
    ASSERT_TRUE(
        runUntil([&] { return (wheel = dynamic_cast<LuckyWheel*>(tanchuang::nowPopup())) != nullptr; }, 2));
    app->runFor(0.6);

    // The second round shows that the first left the wheel ready: back at its rest angle, with the
    // button enabled and the price charged anew.
    for (int spin = 0; spin < 2; ++spin) {
        SCOPED_TRACE("spin " + std::to_string(spin + 1));
        const int coins = PrefKeys::Totalcoin.GetInt();
        // A prize is either coins or one free item, and the items are spread over three counters.
        // Their sum shows that exactly one was granted, whichever it was.
        const int hints = PrefKeys::luckhint4_4.GetInt() + PrefKeys::luckletterhint4_4.GetInt() +
                          PrefKeys::luckdefine4_4.GetInt();
        tap(&wheel->spainbtn->gameObject());
        app->step();
        tap(&wheel->spainbtn->gameObject());
        app->back();  // no way out while it turns
        // While the wheel turns its close button is hidden. The second tap and the back key above
        // must have had no effect.
        ASSERT_TRUE(
            runUntil([&] { return !wheel->zpGuan->gameObject().activeSelf() && wheel->spinning(); }, 1));
        app->runFor(LuckyWheel::kSpinSeconds + 0.1);
        // Stopped: the prize's sector is under the pointer, and the prize is the player's already.
        const int prize = wheel->prize;
        ASSERT_GE(prize, 0);
        auto& wheelRect = wheel->wheeltran->rectTransform();
        bool onTop = false;
        // A prize can have two sectors on the wheel, and the stop may be on either, so both are
        // looked at.
        for (bool other : {false, true}) {
            auto* sector = wheel->wheeltran->find(
                "Sector" + std::to_string(RewardRules::WheelSectorOffset(prize, other)));
            ASSERT_NE(sector, nullptr);
            const engine::Vec2 d = sector->rectTransform().position() - wheelRect.position();
            // The sector's centre must lie above the wheel's centre and within 25.5 degrees of
            // straight up. The tangent is about 0.477, so at a height of 100 an offset of 40
            // passes and one of 50 does not.
            onTop = onTop || (d.y > 0 && std::abs(d.x) <= d.y * std::tan(25.5 * 3.14159265 / 180));
        }
        EXPECT_TRUE(onTop) << "prize " << prize << " at " << wheelRect.localRotation << " degrees";
        // 0 means that the prize is an item. The wallet then loses just the 100 for the spin, and
        // the item sum goes up by one.
        const int won = RewardRules::WheelPrizeCoins(prize);
        EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), coins - 100 + won);
        EXPECT_EQ(PrefKeys::luckhint4_4.GetInt() + PrefKeys::luckletterhint4_4.GetInt() +
                      PrefKeys::luckdefine4_4.GetInt(),
                  hints + (won ? 0 : 1));
        ASSERT_TRUE(runUntil([&] { return wheel->backtype == LuckyWheel::PrizeShown; }, 2));
        app->runFor(0.5);
        tap(&wheel->jiangliOk->gameObject());
        app->step();
        // The second tap is made only if the button is still on screen, as by a player who taps
        // twice.
        if (wheel->jiangliOk->gameObject().activeInHierarchy()) tap(&wheel->jiangliOk->gameObject());
        ASSERT_TRUE(runUntil([&] { return wheel->backtype == LuckyWheel::ClosedByPlayer; }, 3));
        app->runFor(0.5);
        EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), coins - 100 + won) << "the OK granted again";
        EXPECT_FLOAT_EQ(wheelRect.localRotation, float(RewardRules::kWheelRestAngle));
        EXPECT_TRUE(wheel->spainbtn->interactable);
    }
    // Closing the wheel must uncover the level-complete panel it was opened from.
    tap(&wheel->zpGuan->gameObject());
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<finishparent*>(tanchuang::nowPopup()) != nullptr; }, 2));
    EXPECT_EQ(game_testing::CallsOutsideNotBuiltYet(GameServices::current().NullCalls()),
              std::vector<std::string>{});
}

// Plays the last level of a pack and follows the coin spin: the first spin pays its prize, a
// watched video pays the same amount again, and neither amount is paid twice.
TEST_F(MainRoadTest, TheClassicPackEndsCoinSpinPaysItsPrizeAndItsVideoDoublingOnce) {
    install({"classic mode, skin 0", 0, 0, "Start", "Game"});
    // Replaces the levels that install put in, and the count follows before start-up. With 4
    // levels completed, Play opens level 4, the fifth and last of the first pack.
    useLevels(board_testing::PackEndLevels());
    LevelManager::SetLatestLevel(4);
    auto& sdk = startUpWithAVideo("Start");
    // The spin asks for its video through a check of its own, which must also hold before the
    // panel opens.
    ASSERT_TRUE(AD::Current()->HasSpinRewardAd());
    // The last level of the first pack, played with the finger.
    ASSERT_NO_FATAL_FAILURE(playToTheFinishPanel("Game"));
    auto* classic = dynamic_cast<finishpanl*>(panel());
    ASSERT_NE(classic, nullptr);
    ASSERT_TRUE(classic->spinBtnObj && classic->spinBtnObj->activeInHierarchy())
        << "no coin spin at the pack's end";
    const int before = PrefKeys::Totalcoin.GetInt();
    tap(classic->spinBtnObj.get());
    choujiang* spin = nullptr;
    ASSERT_TRUE(
        runUntil([&] { return (spin = dynamic_cast<choujiang*>(tanchuang::nowPopup())) != nullptr; }, 2));
    EXPECT_FALSE(classic->spinBtnObj->activeSelf()) << "the pack's spin can be opened twice";
    app->runFor(0.6);
    // The prize is fixed when the spin opens, so the expected sum is known before the reels turn.
    const int prize = spin->n;
    ASSERT_GT(prize, 0);
    tap(&spin->spinobj->gameObject());
    app->step();
    app->back();  // no way out while the reels turn
    app->runFor(choujiang::kAfterSpin + 0.2);
    // The spin has paid but stays open, and the same button now offers the video.
    ASSERT_TRUE(choujiang::cj) << "the spin closed instead of offering its second chance";
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), before + prize);

    // The second chance in pack 0 doubles the prize; the video is the spin's, outside the count.
    tap(&spin->spinobj->gameObject());
    app->step();
    tap(&spin->spinobj->gameObject());
    app->step();
    // Two taps on the offer must request one video.
    ASSERT_EQ(sdk.script.showRequests(), std::vector<platform::AdFormat>{platform::AdFormat::RewardedVideo});
    sdk.script.playWatchedFromItsThread(platform::AdFormat::RewardedVideo, 2);
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<finishparent*>(tanchuang::nowPopup()) != nullptr; }, 5))
        << "the spin did not hand back to the level-complete panel";
    app->runFor(1.5);
    // The video adds the prize once more on top of what was paid: a prize of 40 gives 40 after the
    // reels and 80 in all.
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), before + 2 * prize);
    EXPECT_EQ(PrefKeys::jilibofangnum.GetInt(), 0);
    EXPECT_FALSE(PrefKeys::Freetime.Exists());

    tap(nextButton());
    // Level 5 opens the next pack. Moving on must not pay anything further, so the sum is checked
    // once more.
    ASSERT_TRUE(runUntil([&] { return !panel() && ShareClass::guan == 5; }, 5));
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), before + 2 * prize);
    EXPECT_EQ(game_testing::CallsOutsideNotBuiltYet(GameServices::current().NullCalls()),
              std::vector<std::string>{});
}

}  // namespace

// Opens the games one after another from the chooser on the home, scores once, loses on purpose
// and collects. Every round has to end on the home again, because the next one starts there.
TEST_F(MainRoadTest, EveryMiniGameIsChosenOnTheHomePlayedToItsResultAndPays) {
    installShipped();
    // A player far enough for every game, who has seen the tutorials.
    for (auto key : {PrefKeys::LetterSwapGuide.name, PrefKeys::MoleAttackGuide.name,
                     PrefKeys::SwipeGuide.name, PrefKeys::SynonymsGuide.name, PrefKeys::AntonymGuide.name})
        app->engine().prefs().SetInt(std::string(key), 1);
    // ... and has taken today's gift and login box.
    PrefKeys::giftday.SetString(dayFromNow(5));
    PrefKeys::date.SetString(dayFromNow(0));
    app->engine().scenes().LoadScene("Splash");
    ASSERT_TRUE(runUntil([&] { return scene() == "Start2"; }, 20)) << "stuck on " << scene();
    // Raises the level count before the chooser is opened, so that its entries are unlocked when
    // they are checked below.
    LevelManager::SetLatestLevel(100);
    app->runFor(1.0);
    minigame_testing::MiniGamePlayer fingers(*app);
    // Looked up at each use, because every scene change brings another canvas.
    auto canvas = [&]() -> engine::GameObject& { return *app->find("Canvas"); };

    // The entry is the index in the chooser's list. Two entries lead to the same scene, so the
    // scene's name alone does not tell the games apart.
    struct Game {
        size_t entry;
        const char* scene;
        std::function<void()> score;  // one success with the finger
    };
    const Game games[] = {
        {1, "LetterSwap", [&] { fingers.solve(*canvas().GetComponent<LetterSwapControl>()); }},
        {2, "MoleAttack",
         [&] {
             // The moles take time to come up, so the test waits for them, then taps the one this
             // game counts as a success.
             auto& game = *canvas().GetComponent<MoleAttackControl>();
             fingers.waitForMoles(game);
             fingers.tap(*fingers.wrongMole(game).MoleRt);
         }},
        {3, "Ligature", [&] { fingers.link(*canvas().GetComponent<LigatureControl>(), 0, 0); }},
        {4, "Ligature", [&] { fingers.link(*canvas().GetComponent<LigatureControl>(), 0, 0); }},
        {0, "Swipe",
         [&] {
             auto& game = *canvas().GetComponent<SwipeControl>();
             // A failed assertion leaves only this lambda. The score check after the call is what
             // stops the test.
             ASSERT_TRUE(runUntil([&] { return fingers.swipeAWord(game); }, 10));
         }},
    };
    for (const auto& g : games) {
        SCOPED_TRACE(g.scene + std::string(" ") + std::to_string(g.entry));
        tap(app->find("Canvas/RightIcons/MiniGameBtn"));
        app->runFor(0.5);
        auto* chooser = dynamic_cast<MiniGameSelect*>(tanchuang::nowPopup());
        ASSERT_TRUE(chooser);
        ASSERT_FALSE(chooser->SelectItems[g.entry]->isLock);
        app->runFor(0.5);  // the list scrolls once it has opened
        auto& entry = chooser->SelectItems[g.entry]->gameObject();
        const auto view = chooser->ViewRt->rectTransform().worldRect();
        // Positions grow upwards, so a smaller y is lower. An entry within 150 of the view's lower
        // edge, or below it, counts as out of reach and is scrolled to first.
        if (entry.rectTransform().position().y < view.y + 150) {
            // The lower entries are scrolled into view with the finger.
            const auto centre = fingers.at(*chooser->ViewRt);
            app->press(centre);
            // The finger moves 400 in ten steps with a frame after each, so the list sees a drag
            // and not a single jump.
            for (int i = 1; i <= 10; ++i) {
                app->move({centre.x, centre.y - 40.f * float(i)});
                app->step();
            }
            app->release({centre.x, centre.y - 400});
            // Lets the list come to rest, otherwise the tap below could miss the moving entry.
            app->runFor(1.5);
        }
        tap(&entry);
        ASSERT_TRUE(runUntil([&] { return scene() == g.scene; }, 3)) << "on " << scene();
        app->runFor(1.5);
        // The games share a base class, so the score and the hearts are handled in the same way
        // for all of them.
        auto* game = canvas().GetComponent<MiniGameCtrl>();
        ASSERT_TRUE(game);
        g.score();
        // One success is worth 10 points in every game here.
        ASSERT_EQ(game->score, 10);
        // Losing all hearts ends the game and brings up the result panel.
        fingers.runOutOfHearts(*game);
        auto* result = dynamic_cast<MiniFinish*>(tanchuang::nowPopup());
        ASSERT_TRUE(result) << "no result panel";
        // Read with the result already showing, so the coin below has to come from the Collect
        // button. A score of 10 pays 1 coin.
        const int coins = PrefKeys::Totalcoin.GetInt();
        tap(result->CollectBtn ? &result->CollectBtn->gameObject() : nullptr);
        ASSERT_TRUE(runUntil([&] { return scene() == "Start2"; }, 6)) << "on " << scene();
        EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), coins + 1);
        app->runFor(1.0);
    }
    EXPECT_EQ(game_testing::CallsOutsideNotBuiltYet(GameServices::current().NullCalls()),
              std::vector<std::string>{});
}
