// The shipped composition, wired as the game runs it (no fake game hooks, only the platform's
// fakes): every button of every shipped scene and panel, pressed with the finger, does something
// a player or the game can see. A panel opens or closes, a scene loads, a preference changes,
// an analytics or attribution event is sent, a link opens, or what the screen shows changes.
// A button whose press only calls the stand-in of a service not built yet waits for a feature
// that NotBuiltYet.h must name.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/input/EventSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/GameServices.h"
#include "game/ads/AD.h"
#include "game/core/config/CalendarDays.h"
#include "game/core/config/NewCelue.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/tanchuang.h"
#include "game/core/util/CultureInfo.h"
#include "game/core/util/DateTime.h"
#include "game/core/util/TimeConvertTool.h"
#include "game/puzzle/board/Generalfunction.h"
#include "game/puzzle/finish/finishparent.h"
#include "platform/ads/FakeMediationAds.h"
#include "platform/analytics/FakeAnalytics.h"
#include "platform/analytics/FakeAttribution.h"
#include "tests/game/NotBuiltYet.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/LocalHttpServer.h"

namespace {

namespace fs = std::filesystem;

struct Screen {
    std::string scene;
    int mode = 1;  // 0 classic, 1 theme
    int skin = 0;
    // A panel template opened over the scene's overlay by its name, or empty.
    std::string panel;
    // First-time tutorials taken as seen: their overlay covers the screen's own buttons, and the
    // tutorials are played through by the tests of their games.
    std::vector<std::string> seenGuides;
    // The level that opened the panel ended its pack (the classic level-complete panel's spin).
    bool packEnd = false;
    std::string label() const {
        return (panel.empty() ? scene : scene + " + " + panel) + (packEnd ? " at a pack end" : "");
    }
};

// Every shipped scene, in the mode and skin that reach it, and every shipped panel template over
// the board of its mode.
std::vector<Screen> shippedScreens() {
    std::vector<Screen> screens;
    fs::path assets(ORVANTA_ASSETS_DIR);
    for (auto& entry : fs::directory_iterator(assets / "scenes")) {
        std::string name = entry.path().stem().string();
        if (name == "Splash") continue;  // the start-up scene has no buttons and leaves by itself
        Screen s;
        s.scene = name;
        s.skin = name.ends_with("_New") ? 1 : 0;
        std::string base = s.skin ? name.substr(0, name.size() - 4) : name;
        // The daily challenge is reached from the theme homes only.
        s.mode = base.ends_with('2') || base.starts_with("Daily") ? 1 : 0;
        if (name == "LetterSwap") s.seenGuides = {std::string(PrefKeys::LetterSwapGuide.name)};
        if (name == "MoleAttack") s.seenGuides = {std::string(PrefKeys::MoleAttackGuide.name)};
        if (name.starts_with("Game2") || name.starts_with("DailyGame")) s.seenGuides = {"huaciyd"};
        if (name == "Ligature")
            s.seenGuides = {std::string(PrefKeys::SynonymsGuide.name),
                            std::string(PrefKeys::AntonymGuide.name)};
        if (name == "Swipe") s.seenGuides = {std::string(PrefKeys::SwipeGuide.name)};
        screens.push_back(s);
    }
    for (auto [folder, mode, prefix] : {std::tuple{"old", 0, ""}, std::tuple{"theme", 1, "theme_"}}) {
        for (auto& entry : fs::directory_iterator(assets / "templates" / folder)) {
            std::string name = entry.path().stem().string().substr(std::string(prefix).size());
            // Guides whose only touch targets are the board's own keys and cells, which they lift
            // when a level calls them (their tests play them through).
            if (name == "huaciYd" || name == "Dicyd") continue;
            Screen s;
            s.seenGuides = {"huaciyd"};
            s.mode = mode;
            s.skin = name.ends_with("_New") ? 1 : 0;
            s.scene = mode == 0 ? "Game" : s.skin ? "Game2_New" : "Game2";
            s.panel = name;
            screens.push_back(s);
            if (mode == 0 && name.starts_with("finishpanl")) {
                s.packEnd = true;
                screens.push_back(s);
            }
        }
    }
    // The theme shop is one template for both skins; skin 1 builds it another way.
    Screen newSkinShop;
    newSkinShop.seenGuides = {"huaciyd"};
    newSkinShop.skin = 1;
    newSkinShop.scene = "Game2_New";
    newSkinShop.panel = "shangc";
    screens.push_back(newSkinShop);
    std::sort(screens.begin(), screens.end(), [](auto& a, auto& b) { return a.label() < b.label(); });
    return screens;
}

// A change that is a call of a service not built yet.
constexpr std::string_view kWaits = "waits for ";

// What a press may change, taken before and after it.
struct Observed {
    std::string scene;
    int loads = 0;
    std::vector<std::string> popups;  // the open panels, bottom first
    std::map<std::string, std::string> prefs;
    size_t events = 0;
    size_t links = 0;
    bool quit = false;
    std::map<std::string, int> nullCalls;  // calls of the stand-ins of services not built yet
    // What the screen shows: each active object by path, with where it is and its text.
    std::map<std::string, std::string> shown;

    // What changed from this to `after`, each change named once.
    std::set<std::string> changesTo(const Observed& after) const {
        std::set<std::string> d;
        if (after.scene != scene || after.loads != loads) d.insert("scene " + after.scene);
        if (after.popups != popups) {
            std::string open = "panels";
            for (auto& p : after.popups) open += " " + p;
            d.insert(open);
        }
        for (const auto& [key, value] : after.prefs)
            if (auto it = prefs.find(key); it == prefs.end() || it->second != value)
                d.insert("preference " + key);
        for (const auto& [key, value] : prefs)
            if (!after.prefs.count(key)) d.insert("preference " + key);
        if (after.events != events) d.insert("events +" + std::to_string(after.events - events));
        if (after.links != links) d.insert("links +" + std::to_string(after.links - links));
        if (after.quit != quit) d.insert("quit");
        for (const auto& path : changedObjects(after)) d.insert("screen " + path);
        for (const auto& [call, count] : after.nullCalls)
            if (auto it = nullCalls.find(call); it == nullCalls.end() || it->second != count)
                d.insert(std::string(kWaits) + call);
        return d;
    }
    std::set<std::string> changedObjects(const Observed& after) const {
        std::set<std::string> changed;
        for (const auto& [path, state] : shown)
            if (auto it = after.shown.find(path); it == after.shown.end() || it->second != state)
                changed.insert(path);
        for (const auto& [path, state] : after.shown)
            if (!shown.count(path)) changed.insert(path);
        return changed;
    }
};

void shownUnder(engine::GameObject& o, std::map<std::string, std::string>& out) {
    if (!o.activeInHierarchy()) return;
    const auto& t = o.rectTransform();
    std::string state =
        std::to_string(int(t.anchoredPosition.x)) + "," + std::to_string(int(t.anchoredPosition.y));
    if (auto* text = o.GetComponent<engine::Text>()) state += " " + text->text;
    out[o.path()] = state;
    for (size_t i = 0; i < o.childCount(); ++i) shownUnder(*o.child(i), out);
}

void buttonsUnder(engine::GameObject& o, std::vector<std::string>& out) {
    if (!o.activeInHierarchy()) return;
    // A button shrunk to nothing (a video offer that has timed out) is not there to be touched.
    const engine::Vec2 scale = o.rectTransform().lossyScale();
    if (std::abs(scale.x) < 0.01f || std::abs(scale.y) < 0.01f) return;
    // A button under a group that is not interactable (a locked entry) takes no touches.
    if (auto* b = o.GetComponent<engine::Button>();
        b && b->interactable && engine::CanvasGroup::effectOn(o).interactable)
        out.push_back(o.path());
    for (size_t i = 0; i < o.childCount(); ++i) buttonsUnder(*o.child(i), out);
}

// The mediation SDK as a player meets it: a reward video is always ready and is watched to the
// end the moment it shows, so a video button's press has its whole effect.
struct WatchedVideos : platform::FakeMediationAds {
    void load(platform::AdFormat format) override {
        FakeMediationAds::load(format);
        if (format == platform::AdFormat::RewardedVideo) script.fireLoaded(format);
    }
    bool show(platform::AdFormat format) override {
        const bool shown = FakeMediationAds::show(format);
        if (shown && format == platform::AdFormat::RewardedVideo) {
            script.fireShown(format);
            script.fireRewarded(format);
            script.fireClosed(format);
            script.fireLoaded(format);
        }
        return shown;
    }
};

// The content server as far as the panels ask it: every gift code is a wrong one.
const testing_support::LocalHttpServer& contentServer() {
    static testing_support::LocalHttpServer* server = [] {
        auto* s = new testing_support::LocalHttpServer;
        s->routes().Get(
            "/cgi-bin/WordServer/giftcode.py",
            [](const httplib::Request&, httplib::Response& res) { res.set_content("error", "text/plain"); });
        ::setenv("no_proxy", "127.0.0.1", 1);
        s->start();
        return s;
    }();
    return *server;
}

testing_support::HeadlessOptions wiringOptions() {
    testing_support::HeadlessOptions options;
    options.settings = {"server.contentHost=" + contentServer().url("")};
    options.services = [](platform::Services& s) { s.mediationAds = std::make_unique<WatchedVideos>(); };
    return options;
}

class Wiring {
public:
    explicit Wiring(const Screen& screen) : screen_(screen) {
        // The lucky wheel draws its prize from the configuration: the built-in one, as a start-up
        // without a download leaves it.
        if (screen.panel == "LuckyWheel") {
            engine::Resources builtIn({ORVANTA_ASSETS_DIR});
            celue_.emplace();
            celue_->config =
                Server::Data::ConfigClass::Parse(builtIn.loadText("Config/BeanConfig").value_or(""));
        }
        app_.engine().prefs().SetInt(std::string(ThemeManager::THEMEINDEX), screen.skin);
        PrefKeys::Themetype.SetInt(screen.mode);
        ShareClass::Theme = screen.mode;
        ThemeManager::themeIndex = screen.skin;
        for (const auto& guide : screen.seenGuides) app_.engine().prefs().SetInt(guide, 1);
        // A returning player's homes: today's gift and login box are taken, so the home chain
        // leaves the screen's own buttons uncovered (the reward panels are pressed on their own).
        const DateTime later = CalendarDays::AddDays(DateTime::Now(), 5);
        PrefKeys::giftday.SetString(CultureInfo::CurrentCulture().ToShortDateString(later));
        PrefKeys::date.SetString(CultureInfo::CurrentCulture().ToShortDateString(DateTime::Now()));
        // Today's special offer runs, so its icon, its block in the shop and the sale show.
        PrefKeys::sctime.SetString(TimeConvertTool::ToTimeString(DateTime::Now()));
        PrefKeys::speDate.SetString(TimeConvertTool::ToShortDateString(DateTime::Now().Date()));
        // Every run deals the same shuffles, so a run with the press and one without differ only by
        // it. (A shuffle may deal the order already shown; this seed deals a new one.)
        Generalfunction::Seed(1);
        // The popup stack outlives an engine; an earlier run's panels are not this run's.
        tanchuang::nowList.clear();
        loads_ = engine::Subscription(app_.engine().scenes().sceneLoaded,
                                      [this](const std::string&) { ++loadCount_; });
    }
    ~Wiring() {
        ShareClass::Theme = 1;
        ThemeManager::themeIndex = 0;
    }

    // Opens the screen afresh; false when it did not come up.
    bool open() {
        auto& scenes = app_.engine().scenes();
        // The video buttons of a screen show only once the reward videos are loaded.
        if (!app_.waitForAdStartUp()) return false;
        // The homes' free-coins button shows once the facade's periodic check has seen the video.
        if (screen_.scene.starts_with("Start")) app_.runFor(AD::kRewardCheckInterval + 0.1);
        scenes.LoadScene(screen_.scene);
        app_.step();
        // Long enough for what a screen does by itself at its start to be over.
        if (!settle(2.5) || scenes.activeSceneName() != screen_.scene) return false;
        if (!screen_.panel.empty()) {
            finishparent::pageFflag = finishparent::passedNewest = screen_.packEnd;
            if (!tanchuang::CreatPanelForName(screen_.panel, 0, false)) return false;
            // A panel's own opening sequence (the level-complete panel's rewards) plays out before
            // its buttons take presses.
            if (!settle(8)) return false;
        }
        return true;
    }

    std::vector<std::string> buttons() {
        std::vector<std::string> out;
        if (auto* r = root()) buttonsUnder(*r, out);
        return out;
    }

    Observed observe() {
        Observed o;
        o.scene = app_.engine().scenes().activeSceneName();
        o.loads = loadCount_;
        for (const auto& entry : tanchuang::nowList)
            if (entry.panel)
                o.popups.push_back(entry.name.empty() ? entry.panel->gameObject().name() : entry.name);
        o.prefs = app_.engine().prefs().Snapshot();
        auto& services = app_.services();
        o.events = static_cast<platform::FakeAnalytics&>(*services.analytics).events.size() +
                   static_cast<platform::FakeAttribution&>(*services.attribution).events.size();
        o.links = services.links->opened().size();
        o.quit = app_.engine().quitRequested();
        o.nullCalls = GameServices::current().NullCalls();
        if (auto* scene = app_.engine().scenes().activeScene())
            for (auto& r : scene->roots()) shownUnder(*r, o.shown);
        return o;
    }

    // What changes while the screen runs for the time of a press, with the button pressed or
    // with a tap in the corner instead (`path` empty). Comparing the two leaves out whatever the
    // screen does by itself or on any touch.
    std::set<std::string> changesOver(const std::string& path, std::string& problem) {
        settle(2.5);
        Observed before = observe();
        if (path.empty()) {
            // A tap that hits no button: screens that react to any touch react to this too.
            app_.tap({1, 1});
        } else {
            problem = press(path);
            if (!problem.empty()) return {};
        }
        // Shortly after, for what shows only a moment, and once the curtain's 1.5 seconds and a
        // panel's pop-in are over.
        app_.runFor(0.3);
        std::set<std::string> changes;
        for (auto& change : before.changesTo(observe())) changes.insert("soon: " + change);
        settle(2.2);
        for (auto& change : before.changesTo(observe())) changes.insert(change);
        return changes;
    }

    // Presses the first other button that shares the button's parent; false when there is none.
    bool pickAnotherChoice(const std::string& path) {
        engine::GameObject* button = find(path);
        if (!button || !button->parent()) return false;
        engine::GameObject* group = button->parent();
        for (size_t i = 0; i < group->childCount(); ++i) {
            engine::GameObject* other = group->child(i);
            if (other != button && other->activeInHierarchy() && other->GetComponent<engine::Button>()) {
                if (!press(other->path()).empty()) return false;
                settle(2.5);
                return true;
            }
        }
        return false;
    }

    // Presses the button with the finger; the topmost thing under the finger must be it.
    std::string press(const std::string& path) {
        engine::GameObject* button = find(path);
        if (!button) return "is gone";
        auto at = testing_support::HeadlessApp::screenCenterOf(*button);
        if (!at) return "is off the canvas";
        engine::GameObject* hit = app_.engine().eventSystem().raycast(*at);
        if (!hit || (hit != button && !hit->isChildOf(button)))
            return "is covered by " + (hit ? hit->path() : "nothing");
        app_.tap(*at);
        return "";
    }

private:
    std::optional<NewCelue> celue_;
    engine::GameObject* root() {
        auto* scene = app_.engine().scenes().activeScene();
        if (!scene) return nullptr;
        if (screen_.panel.empty()) return scene->find("Canvas");
        for (auto it = tanchuang::nowList.rbegin(); it != tanchuang::nowList.rend(); ++it)
            if (it->name == screen_.panel && it->panel) return &it->panel->gameObject();
        return nullptr;
    }
    engine::GameObject* find(const std::string& path) {
        auto* scene = app_.engine().scenes().activeScene();
        return scene ? scene->find(path) : nullptr;
    }
    bool settle(double seconds) {
        if (!app_.finishLoads()) return false;
        app_.runFor(seconds);
        return app_.finishLoads();
    }

    Screen screen_;
    testing_support::HeadlessApp app_{wiringOptions()};
    engine::Subscription loads_;
    int loadCount_ = 0;
};

class WiringTest : public ::testing::TestWithParam<Screen> {};

TEST_P(WiringTest, EveryButtonDoesSomethingObservable) {
    const Screen& screen = GetParam();
    std::vector<std::string> buttons;
    {
        Wiring first(screen);
        ASSERT_TRUE(first.open()) << screen.label() << " does not open";
        buttons = first.buttons();
    }
    EXPECT_FALSE(buttons.empty()) << screen.label();
    for (const auto& path : buttons) {
        SCOPED_TRACE(path);
        // Each press on a fresh run, so one button's effect never hides another's.
        std::string problem;
        // One run at a time: each attaches the game to its own engine. A choice already made
        // changes nothing when picked again, so the second try picks another one of its group first.
        std::vector<std::string> changed;
        for (bool pickFirst : {false, true}) {
            std::set<std::string> effect[2];
            bool picked = true;
            for (int pressed = 0; pressed < 2 && picked; ++pressed) {
                auto run = std::make_unique<Wiring>(screen);
                ASSERT_TRUE(run->open());
                if (pickFirst) picked = run->pickAnotherChoice(path);
                std::string unused;
                effect[pressed] = run->changesOver(pressed ? path : "", pressed ? problem : unused);
            }
            if (!picked || !problem.empty()) break;
            for (const auto& change : effect[1])
                if (!effect[0].count(change)) changed.push_back(change);
            if (!changed.empty()) break;
        }
        EXPECT_TRUE(problem.empty()) << screen.label() << ": " << path << " " << problem;
        if (!problem.empty()) continue;
        // A press whose only effect is to call services not built yet waits for them; every
        // such call must be one the not-built list names.
        std::map<std::string, int> waiting;
        bool seen = false;
        for (std::string_view change : changed) {
            if (change.starts_with("soon: ")) change.remove_prefix(6);
            if (change.starts_with(kWaits))
                waiting[std::string(change.substr(kWaits.size()))] = 1;
            else
                seen = true;
        }
        EXPECT_EQ(game_testing::CallsOutsideNotBuiltYet(waiting), std::vector<std::string>{})
            << screen.label() << ": " << path;
        EXPECT_TRUE(seen || !waiting.empty())
            << screen.label() << ": pressing " << path << " does nothing observable";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, WiringTest, ::testing::ValuesIn(shippedScreens()), [](const auto& info) {
    std::string name = info.param.label();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

}  // namespace
