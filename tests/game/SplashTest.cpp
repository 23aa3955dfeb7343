/*
 * Runs the splash scene of a headless app from its load to the hand-over, against a local HTTP
 * server and scripted ad, strategy and analytics services. A test starts the server, builds the
 * app around its address, puts in the services, sets preferences and device values, and then loads
 * the scene. The services write their calls and times into one shared script, and the frame loop
 * raises the ad load from that same script. Background work is drained in frames of zero length,
 * so the time checks compare game time and not the speed of the machine.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "game/GameServices.h"
#include "game/ads/NullAdService.h"
#include "game/ads/NullStrategyService.h"
#include "game/analytics/NullAnalyticsService.h"
#include "game/core/content/LevelArchiveWriter.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/MeaningFile.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/Splash.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/TransitionCtrl.h"
#include "game/core/ui/layout/GameCanvasMatch.h"
#include "game/core/util/CultureInfo.h"
#include "platform/device/FakeDevice.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/HeadlessApp.h"

namespace {

using namespace std::chrono_literals;
using quelt::model::LevelManager;

// Game seconds per frame; the time-window check below also uses it as its tolerance.
constexpr double kFrame = 1.0 / 60;

// The content server: the built-in configuration behind a byte-order mark, a server error, or a
// reply held until the test ends (so the request times out).
class ConfigServer {
public:
    enum class Mode { Arrives, Fails, TimesOut };

    // The port is bound before the thread starts, so url() is valid as soon as the constructor
    // returns. The body is filled first as well, because the handler reads it from the server's
    // threads.
    explicit ConfigServer(Mode mode) {
        ::setenv("no_proxy", "127.0.0.1", 1);
        engine::Resources builtIn({ORVANTA_ASSETS_DIR});
        body_ = "\xEF\xBB\xBF" + builtIn.loadText("Config/BeanConfig").value_or("");
        server_.Get("/WordServer/newquelt.json",
                    [this, mode](const httplib::Request&, httplib::Response& res) {
                        // The reply has a status but no body, so the client gets an error and
                        // nothing to parse.
                        if (mode == Mode::Fails) {
                            res.status = 500;
                            return;
                        }
                        if (mode == Mode::TimesOut) {
                            std::unique_lock lock(mutex_);
                            // The predicate covers both a release that came before the wait and a
                            // spurious wake-up. The 20 s cap ends the handler even if nobody
                            // releases it; after that it falls through and answers normally.
                            released_.wait_for(lock, 20s, [this] { return release_; });
                        }
                        res.set_content(body_, "application/json");
                    });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    // The order matters: a held handler must be released first, or stopping and joining would have
    // to wait for it, up to its 20 s cap. The flag is set under the mutex so that the handler
    // cannot miss the change between its check and its sleep.
    ~ConfigServer() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    std::string body_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

// The later subsystems as start-up sees them; the app-open ad loads after a scripted delay from
// its request (never when there is none).
struct ScriptedStartup {
    std::optional<double> adDelay;
    // Game time of the frame about to run, as last passed to tick(); the services stamp their
    // events with it.
    double now = 0;
    // Each stays empty until its event happens, so has_value() also answers whether it happened at
    // all.
    std::optional<double> adRequestedAt, adLoadedAt, configAppliedAt;
    int adShows = 0;
    bool adOnScreen = false;  // what the facade answers when asked whether an ad shows
    // Service calls in the order they came. Showing the ad is counted in adShows and does not
    // appear here.
    std::vector<std::string> calls;

    // Raises the load on the main thread once its time has come.
    void tick(double time) {
        now = time;
        // The small slack absorbs rounding in the summed frame times: a 1 s delay still fires on
        // the frame that lands a hair below 1.0. The check on adLoadedAt limits the event to one
        // per script.
        if (adDelay && adRequestedAt && !adLoadedAt && now - *adRequestedAt >= *adDelay - 1e-9) {
            // Set before the event is raised, so a tick() from inside a listener cannot raise it a
            // second time.
            adLoadedAt = now;
            ShareClass::onOpenAdLoaded.raise();
        }
    }
};

// Holds a reference to the script, as the two services below do, so the script must outlive the
// app that owns them. Resetting the script by assignment keeps the reference valid.
struct StartupAds : NullAdService {
    explicit StartupAds(ScriptedStartup& s) : script(s) {}
    ScriptedStartup& script;
    void LoadOpenAd() override {
        script.calls.push_back("LoadOpenAd");
        script.adRequestedAt = script.now;
        // Ticks at once so that a delay of 0 loads the ad inside the request itself, before this
        // call returns: now - now is 0, which passes the test in tick(). Longer delays wait for a
        // later frame.
        script.tick(script.now);
    }
    void ShowOpenAd() override { ++script.adShows; }
    bool IsShowingAd() const override { return script.adOnScreen; }
    void IsLoadNativeAd() override { script.calls.push_back("IsLoadNativeAd"); }
};
struct StartupStrategies : NullStrategyService {
    explicit StartupStrategies(ScriptedStartup& s) : script(s) {}
    ScriptedStartup& script;
    void InitStrategies(bool) override {
        script.calls.push_back("InitStrategies");
        // Start-up reaches this call whether the download arrived, failed or timed out, so the
        // tests take its time as the end of the configuration step.
        script.configAppliedAt = script.now;
    }
};
struct StartupAnalytics : NullAnalyticsService {
    explicit StartupAnalytics(ScriptedStartup& s) : script(s) {}
    ScriptedStartup& script;
    void InitAttribution(bool) override { script.calls.push_back("InitAttribution"); }
    void NetworkConnect() override { script.calls.push_back("NetworkConnect"); }
    void PingGoogle() override { script.calls.push_back("PingGoogle"); }
    void LogPurchaseCount(int) override { script.calls.push_back("LogPurchaseCount"); }
};

// Puts the scripted services into the app's game.
void provide(ScriptedStartup& script) {
    // Runs after makeApp() and before the Splash scene loads, so that start-up already finds the
    // scripted services.
    auto& services = GameServices::current();
    services.ads.provide(std::make_unique<StartupAds>(script));
    services.strategies.provide(std::make_unique<StartupStrategies>(script));
    services.analytics.provide(std::make_unique<StartupAnalytics>(script));
}

struct Player {
    bool returning = false;
    bool interstitialEarlier = false;
    bool adsRemoved = false;
    int skin = 0;
    int mode = 1;  // for returning players; new ones get the first-run default
};

class SplashTest : public testing::Test {
protected:
    // The server comes first because makeApp() puts its address into the app's settings.
    // Preferences are written before the scene loads, since start-up reads them. The script is not
    // reset here apart from adDelay, so a test can set other fields beforehand.
    void start(const Player& p, ConfigServer::Mode config, std::optional<double> adDelay) {
        server_.emplace(config);
        makeApp();
        hooks_.adDelay = adDelay;
        provide(hooks_);
        // A download meant to time out must not be waited for in settle(): its time limit has to
        // run out in counted frames.
        configWaits_ = config != ConfigServer::Mode::TimesOut;
        auto& prefs = engine().prefs();
        if (p.returning) {
            // An open count above zero stands for earlier runs; for a new player the key stays
            // absent.
            prefs.SetInt("CommonDataManager_GameOpenCount", 4);
            PrefKeys::Totalcoin.SetInt(200);  // set by the first run's defaults
            PrefKeys::Themetype.SetInt(p.mode);
            PrefKeys::language.SetInt(0);
        }
        if (p.interstitialEarlier) PrefKeys::HaveShowInterstitial.SetInt(1);
        PrefKeys::hsales.SetInt(p.adsRemoved ? 1 : 0);
        prefs.SetInt(std::string(ThemeManager::THEMEINDEX), p.skin);
        // Records the state inside the callback, at the moment of the hand-over, before later
        // frames can change it. Names are appended and not overwritten, so a second hand-over
        // would show up as a second entry.
        loaded_ = engine::Subscription(engine().scenes().sceneLoaded, [this](const std::string& name) {
            if (name == "Splash") return;
            activations_.push_back(name);
            activatedAt_ = engine().time().time;
            levelsAtActivation_ = LevelManager::GetLevelProvider()->IsLoaded();
            meaningsAtActivation_ = LevelManager::GetWordMeaningProvider()->IsLoaded();
        });
        engine().scenes().LoadScene("Splash");
        step();
    }

    void TearDown() override {
        // The subscription goes before the app whose event it listens to, and the app before the
        // server it talks to. The static values below outlive the app and would otherwise carry
        // over into the next test or table row. A second call finds the optionals empty and does
        // no harm, which matters because the table test also calls this by hand.
        loaded_ = {};
        app_.reset();
        server_.reset();
        ShareClass::Theme = 1;
        ThemeManager::themeIndex = 0;
        CultureInfo::SetCurrentCulture(CultureInfo::InvariantCulture());
    }

    // Needs server_ to be running, since its address goes into the settings. The resources are
    // added before a scene loads, so the level and meaning loads find them.
    void makeApp() {
        testing_support::HeadlessOptions options;
        options.settings = {"server.contentHost=" + server_->url()};
        app_.emplace(std::move(options));
        // A few levels instead of the full lists keep the table fast; the benchmark loads those.
        using testing_support::ContentFixture;
        auto& resources = engine().resources();
        std::vector<quelt::model::ArchiveEntry> entries;
        for (std::string code : {"en", "de"}) {
            entries.push_back({quelt::model::LevelArchiveWriter::EntryName(code),
                               ContentFixture::Levels({"CAT", "DOG", "SUN"}).ToJson()});
            resources.addMemory("quelt/level/" + code + "/bonus_words",
                                ContentFixture::WordList({"0-", "1-", "2-"}));
            resources.addMemory("quelt/level/" + code + "/special_words",
                                ContentFixture::WordList({"0-", "1-", "2-"}));
        }
        resources.addMemory(std::string(quelt::model::LevelArchiveWriter::kResourceName),
                            ContentFixture::Archive(entries));
        // An empty but well-formed meaning file, enough for the provider to report itself loaded.
        resources.addMemory(std::string(quelt::model::WordMeaningProvider::All_MEANING_PATH),
                            quelt::model::MeaningFile::Write({}));
    }
    engine::Engine& engine() { return app_->engine(); }
    // Null once the scene has been left, which settle() and the tests use as a sign that the
    // splash is gone.
    Splash* splash() { return app_->engine().FindObjectOfType<Splash>(); }

    // Background work (file reads, parses on workers and, unless it is meant to time out, the
    // configuration download) takes no frame time, so the frame times checked below do not
    // depend on the machine's speed.
    void settle() {
        // Wall-clock limit: if some work never finishes, the loop ends and the test fails on its
        // own checks instead of hanging.
        const auto guard = std::chrono::steady_clock::now() + 30s;
        // Without a splash there is nothing to wait for. The download counts as busy only after it
        // has started and until its result is taken in; waiting before the start would block the
        // frames that lead up to it.
        auto busy = [this] {
            Splash* s = splash();
            if (!s) return false;
            return engine().resources().PendingLoads() > 0 || !LevelManager::GetLevelProvider()->IsLoaded() ||
                   !LevelManager::GetWordMeaningProvider()->IsLoaded() ||
                   (configWaits_ && s->async && !s->isUpdateOver);
        };
        while (busy() && std::chrono::steady_clock::now() < guard) {
            // A frame of zero length lets the main thread take in finished work while game time
            // stands still.
            app_->step(1, 0);
            std::this_thread::sleep_for(1ms);
        }
    }
    void step() {
        settle();
        // The script gets the time the coming frame will have, so a due ad load is raised just
        // before that frame runs and is stamped with its time.
        hooks_.tick(engine().time().time + kFrame);
        app_->step(1, kFrame);
    }
    // Runs whole frames, so it can pass the end by a fraction of one.
    void runFor(double seconds) {
        const double end = engine().time().time + seconds;
        while (engine().time().time < end) step();
    }
    // Gives up silently at the limit, in game seconds; callers check activations_ to tell a
    // hand-over from a timeout.
    void runUntilStarted(double limit = 12) {
        const double end = engine().time().time + limit;
        while (activations_.empty() && engine().time().time < end) step();
    }

    std::optional<ConfigServer> server_;
    std::optional<testing_support::HeadlessApp> app_;
    // The services inside the app refer to this object, so tests reset it by assignment.
    ScriptedStartup hooks_;
    bool configWaits_ = true;
    engine::Subscription loaded_;
    std::vector<std::string> activations_;
    // Stays below zero until a hand-over is recorded.
    double activatedAt_ = -1;
    bool levelsAtActivation_ = false;
    bool meaningsAtActivation_ = false;
};

constexpr auto Arrives = ConfigServer::Mode::Arrives;
constexpr auto Fails = ConfigServer::Mode::Fails;
constexpr auto TimesOut = ConfigServer::Mode::TimesOut;
constexpr std::optional<double> kNever;

struct Row {
    const char* name;
    Player player;
    std::optional<double> adDelay;
    ConfigServer::Mode config;
    const char* scene;
    bool adAsked;
    bool adShown;
};

TEST_F(SplashTest, HandsOverOnceToTheStartSceneInItsTimeWindow) {
    // The expected scene follows the player: Start for mode 0, Start2 otherwise, with _New added
    // for skin 1. The ad is asked for when an interstitial was shown earlier and ads are not
    // removed. Loads after 0 s and 1 s are shown; one after 6 s comes too late, and the splash
    // moves on without it.
    const Row rows[] = {
        {"first start", {}, kNever, Arrives, "Start2", false, false},
        {"first start, skin 1", {.skin = 1}, kNever, Arrives, "Start2_New", false, false},
        {"returning, classic", {.returning = true, .mode = 0}, kNever, Arrives, "Start", false, false},
        {"returning, classic, skin 1",
         {.returning = true, .skin = 1, .mode = 0},
         kNever,
         Fails,
         "Start_New",
         false,
         false},
        {"ad at once", {.returning = true, .interstitialEarlier = true}, 0.0, Arrives, "Start2", true, true},
        {"ad after 1 s",
         {.returning = true, .interstitialEarlier = true},
         1.0,
         Arrives,
         "Start2",
         true,
         true},
        {"ad after 1 s, configuration times out",
         {.returning = true, .interstitialEarlier = true},
         1.0,
         TimesOut,
         "Start2",
         true,
         true},
        {"ad after 6 s",
         {.returning = true, .interstitialEarlier = true},
         6.0,
         Arrives,
         "Start2",
         true,
         false},
        {"ad after 6 s, configuration times out",
         {.returning = true, .interstitialEarlier = true},
         6.0,
         TimesOut,
         "Start2",
         true,
         false},
        {"ad never, configuration fails",
         {.returning = true, .interstitialEarlier = true, .mode = 0},
         kNever,
         Fails,
         "Start",
         true,
         false},
        {"ads removed",
         {.returning = true, .interstitialEarlier = true, .adsRemoved = true},
         0.0,
         Arrives,
         "Start2",
         false,
         false},
        {"no interstitial yet, configuration times out",
         {.returning = true},
         0.0,
         TimesOut,
         "Start2",
         false,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one fixture object, so what the previous row recorded must go before
        // start() sets the new delay.
        hooks_ = {};
        activations_.clear();
        start(row.player, row.config, row.adDelay);
        runUntilStarted();
        // A failed assertion leaves the whole test, so the rows after it do not run.
        ASSERT_EQ(activations_.size(), 1u);
        EXPECT_EQ(activations_[0], row.scene);
        EXPECT_EQ(hooks_.adRequestedAt.has_value(), row.adAsked);
        EXPECT_EQ(hooks_.adShows, row.adShown ? 1 : 0);

        // Never before the bar's 60 % and the configuration's end; never after the ad's load or
        // limit by more than the bar's last strokes.
        ASSERT_TRUE(hooks_.configAppliedAt.has_value());
        // The bar needs 0.6 / kBarSpeed seconds to reach 60 %; at a speed of 0.3, for example,
        // that would be 2 s. The later of this and the configuration's end is the lower bound.
        double earliest = std::max(0.6 / Splash::kBarSpeed, *hooks_.configAppliedAt);
        // An ad that was shown moves the bound to its load time; one asked for but not shown moves
        // it to the full waiting limit.
        if (row.adAsked)
            earliest = std::max(earliest, row.adShown ? *hooks_.adLoadedAt : Splash::kOpenAdMaxWait);
        EXPECT_GE(activatedAt_, earliest - kFrame);
        // 0.15 s is nine frames at 60 per second.
        EXPECT_LE(activatedAt_, earliest + 0.15);
        EXPECT_TRUE(levelsAtActivation_);
        EXPECT_TRUE(meaningsAtActivation_);

        // A late ad load or the limit after the hand-off changes nothing.
        runFor(3);
        EXPECT_EQ(activations_.size(), 1u);
        EXPECT_LE(hooks_.adShows, 1);
        // Takes the app and server down between rows; the framework's own call after the last row
        // finds nothing left.
        TearDown();
    }
}

// The facade reports an ad on screen although no load event ever comes. The waiting limit must end
// the splash regardless of that answer, and without a call to show an ad.
TEST_F(SplashTest, TheAdLimitHandsOverAlsoWhileAnAdIsReportedOnScreen) {
    hooks_ = {};
    hooks_.adOnScreen = true;
    start({.returning = true, .interstitialEarlier = true}, Arrives, kNever);
    runUntilStarted();
    ASSERT_EQ(activations_.size(), 1u) << "the splash waited for an ad that never loaded";
    EXPECT_EQ(hooks_.adShows, 0);
    EXPECT_LE(activatedAt_, Splash::kOpenAdMaxWait + 0.15);
}

// Builds the app by hand instead of using start(), because the device language has to be set
// between creating the app and loading the scene.
TEST_F(SplashTest, FirstStartSetsUpThePlayerAndKeepsOnlyThePersistentObjects) {
    hooks_ = {};
    server_.emplace(Arrives);
    makeApp();
    auto& device = static_cast<platform::FakeDevice&>(*app_->services().device);
    device.info.language = platform::SystemLanguage::German;
    provide(hooks_);
    loaded_ = engine::Subscription(engine().scenes().sceneLoaded, [this](const std::string& name) {
        if (name != "Splash") activations_.push_back(name);
    });
    engine().scenes().LoadScene("Splash");
    // One second is short enough that the splash is still up, so its effects on input and canvas
    // can be checked before the hand-over.
    runFor(1);
    ASSERT_NE(splash(), nullptr);
    EXPECT_FALSE(engine().input().multiTouchEnabled);
    EXPECT_FLOAT_EQ(GameCanvasMatch::canvasSize_x, 1080);
    EXPECT_FLOAT_EQ(GameCanvasMatch::canvasSize_y, 1920);
    runUntilStarted();
    ASSERT_EQ(activations_, std::vector<std::string>{"Start2"});

    // German has index 1 in the language table tested at the end; both the stored value and the
    // running one must agree.
    EXPECT_EQ(PrefKeys::language.GetInt(), 1);
    EXPECT_EQ(ShareClass::languageNow(), 1);
    // A new player is moved to the invariant culture and the choice is stored, whatever the device
    // language.
    EXPECT_EQ(engine().prefs().GetInt("is_Invariant_CultureUser_Key_0"), 1);
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "");
    EXPECT_EQ(PrefKeys::Themetype.GetInt(), 1);
    EXPECT_EQ(engine().prefs().GetInt("CommonDataManager_GameOpenCount"), 1);
    EXPECT_TRUE(std::filesystem::exists(app_->dataDir() / "space_config"));
    // Compares the whole list, so order, extra calls and missing calls all count. LoadOpenAd is
    // absent because no interstitial was shown before.
    EXPECT_EQ(hooks_.calls,
              (std::vector<std::string>{"NetworkConnect", "PingGoogle", "LogPurchaseCount", "InitStrategies",
                                        "IsLoadNativeAd", "InitAttribution"}));

    // One more frame after the hand-over, then the splash's own objects must be gone while the
    // persistent ones remain.
    step();
    EXPECT_EQ(splash(), nullptr);
    EXPECT_EQ(app_->find("ThemeTitle"), nullptr);
    EXPECT_NE(app_->find("Canvas/PlayBtn"), nullptr);  // the home's own objects
    for (const char* persistent : {"Curtain", "PlaySound", "BGM"})
        EXPECT_NE(app_->find(persistent), nullptr) << persistent;
    EXPECT_NE(TransitionCtrl::instance.get(), nullptr);
}

// An open count without the invariant-culture key marks a player from before that key existed.
// Start-up must take the device culture, reduced from de-DE to de, and must not write the key. A
// few frames are enough, so the test does not wait for the hand-over.
TEST_F(SplashTest, ReturningPlayerOfAnOlderVersionKeepsTheDeviceCulture) {
    server_.emplace(Fails);
    makeApp();
    static_cast<platform::FakeDevice&>(*app_->services().device).info.cultureName = "de-DE";
    provide(hooks_);
    engine().prefs().SetInt("CommonDataManager_GameOpenCount", 7);
    engine().scenes().LoadScene("Splash");
    runFor(0.1);
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "de");
    EXPECT_FALSE(engine().prefs().HasKey("is_Invariant_CultureUser_Key_0"));
}

TEST(SplashLanguage, DeviceLanguagesMapToGameLanguages) {
    using L = platform::SystemLanguage;
    // Each index from 1 to 16 belongs to exactly one device language. The other languages listed
    // here share 0 with English. The index is what gets stored as the player's language, so
    // renumbering would change the language of existing players.
    const std::pair<L, int> rows[] = {
        {L::Afrikaans, 0},  {L::Chinese, 0},   {L::Czech, 11},
        {L::Danish, 6},     {L::Dutch, 5},     {L::English, 0},
        {L::Estonian, 0},   {L::Finnish, 13},  {L::French, 2},
        {L::German, 1},     {L::Greek, 0},     {L::Hungarian, 10},
        {L::Italian, 3},    {L::Japanese, 16}, {L::Korean, 0},
        {L::Norwegian, 12}, {L::Polish, 8},    {L::Portuguese, 7},
        {L::Romanian, 0},   {L::Russian, 14},  {L::SerboCroatian, 0},
        {L::Slovenian, 0},  {L::Spanish, 4},   {L::Swedish, 9},
        {L::Thai, 15},      {L::Turkish, 0},   {L::ChineseSimplified, 0},
        {L::Unknown, 0},
    };
    for (auto [language, game] : rows) EXPECT_EQ(Splash::GameLanguageFor(language), game) << int(language);
}

}  // namespace
