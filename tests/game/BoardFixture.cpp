/*
 * Runs the game on a headless app with small known levels and recording services, and plays it
 * with a simulated finger. The constructor resets the game's statics before the app exists, then
 * installs the fakes, writes the levels and marks today's rewards as taken. The finger helpers
 * share `finger`, the last pointer position, so they are called as press, any number of moves,
 * release. Look-ups of the board and its keys throw when nothing is found, which ends the test at
 * once.
 */
#include "tests/game/BoardFixture.h"

#include <algorithm>
#include "engine/ui/Canvas.h"

#include "game/GameSetup.h"
#include "game/core/config/CalendarDays.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/Splash.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/tanchuang.h"
#include "game/core/util/CultureInfo.h"
#include "game/puzzle/board/Generalfunction.h"
#include "game/puzzle/board/HintshakeP.h"
#include "game/puzzle/board/KeyParent.h"
#include "game/puzzle/board/Letters.h"
#include "game/puzzle/board/tishi.h"
#include "game/puzzle/finish/finishparent.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/WaitForWork.h"

namespace board_testing {

using quelt::model::LevelManager;

std::vector<FixtureLevel> DefaultLevels() {
    quelt::model::LevelBean a;
    a.rowLength = 5;
    a.columnLength = 3;
    a.words = "TEA";
    // The first number of an item is its row and the third its direction, 0 across and 1 down; the
    // second level has both directions.
    a.PuzzleItems = {{0, 0, 0, "TEA"}, {2, 0, 0, "EAT"}, {4, 0, 0, "ATE"}};
    quelt::model::LevelBean b;
    b.rowLength = 3;
    b.columnLength = 3;
    b.order = 1;
    b.words = "CATR";
    b.PuzzleItems = {{0, 0, 0, "CAT"}, {0, 0, 1, "CAR"}};
    return {{a, "ETA", ""}, {b, "", "car"}};
}

std::vector<FixtureLevel> PackEndLevels() {
    auto two = DefaultLevels();
    std::vector<FixtureLevel> levels(5, two[0]);
    levels.push_back(two[1]);
    // The five copies all carry the same order, so each level is given its own index here.
    for (size_t i = 0; i < levels.size(); ++i) levels[i].level.order = int(i);
    return levels;
}

namespace {
void resetStatics() {
    game::resetStatics();
    Generalfunction::Seed(7);  // the wheel's shuffles come out the same in every run
}
}  // namespace

BoardTest::BoardTest(std::filesystem::path dataDir) {
    resetStatics();
    testing_support::HeadlessOptions options;
    options.assetRoots = {ORVANTA_ASSETS_DIR};
    options.dataDir = std::move(dataDir);
    app = std::make_unique<testing_support::HeadlessApp>(options);
    provideFakes();
    useLevels(DefaultLevels());
    takeTodaysRewards();
}

void BoardTest::takeTodaysRewards() {
    const auto& culture = CultureInfo::CurrentCulture();
    // The gift day is stored five days ahead and the login date as today, both as short date text
    // of the current culture.
    PrefKeys::giftday.SetString(culture.ToShortDateString(CalendarDays::AddDays(DateTime::Now(), 5)));
    PrefKeys::date.SetString(culture.ToShortDateString(DateTime::Now()));
}

// The app goes first, so the statics are cleared only after everything that uses them is gone.
BoardTest::~BoardTest() {
    app.reset();
    resetStatics();
}

void BoardTest::useLevels(std::vector<FixtureLevel> list) {
    // Kept so that restart() can write the same levels into the new app.
    levels = std::move(list);
    quelt::model::LevelFileBean file;
    std::vector<std::string> bonus, special;
    for (const auto& l : levels) {
        file.LevelItems.push_back(l.level);
        // Every level gets an entry, even without words, so entry i belongs to level i: the
        // default levels give "x-ETA" and "x-".
        bonus.push_back("x-" + l.bonus);
        special.push_back("x-" + l.special);
    }
    auto& res = app->engine().resources();
    using testing_support::ContentFixture;
    res.addMemory("Language_levels", ContentFixture::Archive({{"en_levels.txt", file.ToJson()}}));
    res.addMemory("quelt/level/en/bonus_words", ContentFixture::WordList(bonus));
    res.addMemory("quelt/level/en/special_words", ContentFixture::WordList(special));
    // Comes last, so what the manager loads next is read from the entries just written.
    LevelManager::Reset();
}

GameScene& BoardTest::openBoard(const std::string& scene, int level) {
    // Level and look are set before the load because the scene starts from them. Any scene but
    // "Game" gets look 1, so a look 2 chosen earlier is lost here.
    ShareClass::guan = level;
    ShareClass::Theme = scene == "Game" ? 0 : 1;
    app->engine().scenes().LoadScene(scene);
    app->step(2);
    // Theme keys need up to 0.9 seconds to reach their places, so one second is past the fly-in.
    app->runFor(1.0);
    return board();
}

// The services own the fakes. The raw pointers kept here serve to read the records, and hold only
// until a service is replaced or the app restarts.
void BoardTest::provideFakes() {
    auto& services = GameServices::current();
    using namespace game_testing;
    ads = &services.ads.provide(std::make_unique<RecordingAds>());
    saveSync = &services.saveSync.provide(std::make_unique<RecordingSaveSync>());
    shop = &services.shop.provide(std::make_unique<RecordingShop>());
    panels = &services.panels.provide(std::make_unique<RecordingPanels>());
    rating = &services.rating.provide(std::make_unique<RecordingRating>());
    dictionary = &services.dictionary.provide(std::make_unique<RecordingDictionary>());
    strategies = &services.strategies.provide(std::make_unique<RecordingStrategies>());
    guides = &services.guides.provide(std::make_unique<RecordingGuides>());
}

std::string BoardTest::noticeShown() const {
    // A notice counts only at full scale, so one that is still growing or shrinking gives "".
    if (!tishi::single || tishi::single->rectTransform().localScale.x != 1 || !tishi::single->tex) return "";
    return tishi::single->tex->text;
}

int BoardTest::finishPanels() const {
    const std::string name = ThemeManager::GetThemeString(finishparent::kTemplate);
    // The template name is first turned into the current theme's name, and entries whose panel is
    // null are not counted.
    return int(std::ranges::count_if(tanchuang::nowList,
                                     [&](const tanchuang::Entry& e) { return e.panel && e.name == name; }));
}

int BoardTest::coins() const {
    return PrefKeys::Totalcoin.GetInt();
}

bool BoardTest::busy() const {
    auto& eng = app->engine();
    if (eng.resources().PendingLoads() > 0) return true;
    Splash* splash = eng.FindObjectOfType<Splash>();
    // Without a splash only pending loads count as work; the level and meaning providers matter
    // just during start-up.
    return splash &&
           (!LevelManager::GetLevelProvider()->IsLoaded() ||
            !LevelManager::GetWordMeaningProvider()->IsLoaded() || (splash->async && !splash->isUpdateOver));
}

bool BoardTest::runUntil(const std::function<bool()>& done, double seconds) {
    return testing_support::framesUntilDone(
        done, [&] { return busy(); }, [&](double dt) { app->step(1, dt); }, seconds);
}

void BoardTest::tap(engine::GameObject* target) {
    // A failed assertion leaves only this function; the calling test records the failure and runs
    // on.
    ASSERT_NE(target, nullptr);
    auto at = testing_support::HeadlessApp::screenCenterOf(*target);
    ASSERT_TRUE(at.has_value());
    app->tap(*at);
}

std::string BoardTest::scene() const {
    return app->engine().scenes().activeSceneName();
}

finishparent* BoardTest::panel() const {
    // Null both when no popup is open and when the top one is of another kind.
    return dynamic_cast<finishparent*>(tanchuang::nowPopup());
}

void BoardTest::restart() {
    // The fakes and levels belong to the old app, so both are put in again. The rewards are not,
    // since the data folder outlives the restart.
    app->restart();
    provideFakes();
    resetStatics();
    useLevels(levels);
}

GameScene& BoardTest::board() {
    GameScene* b = GameScene::single.get();
    if (!b) throw std::runtime_error("no board");
    return *b;
}

// `nth` counts from 0 among the keys with this letter only: keyOf("A", 1) is the second A.
KeyParent& BoardTest::keyOf(const std::string& letter, int nth) {
    for (KeyParent* key : board().keylist)
        if (key->tvalue() == letter && nth-- == 0) return *key;
    throw std::runtime_error("no key " + letter);
}

static engine::Vec2 centreOf(KeyParent& key) {
    auto at = testing_support::HeadlessApp::screenCenterOf(key.gameObject());
    if (!at) throw std::runtime_error("key off canvas");
    return *at;
}

void BoardTest::pressKey(KeyParent& key) {
    finger = centreOf(key);
    app->press(finger);
    app->step();
}

void BoardTest::moveToKey(KeyParent& key) {
    engine::Vec2 to = centreOf(key);
    // Through the middle of the wheel, so the finger enters only the key it aims at.
    app->move(to);
    app->step();
    finger = to;
}

void BoardTest::releaseFinger() {
    app->release(finger);
    app->step();
}

// Picks all the keys before the finger goes down, so a missing letter throws with nothing pressed.
// A key serves once, so a double letter needs two keys. The word must not be empty. TEA takes four
// frames: press, two moves, release.
void BoardTest::swipeWord(const std::string& word) {
    std::vector<KeyParent*> used;
    std::vector<KeyParent*> keys;
    for (const std::string& letter : ::board::Letters(word)) {
        KeyParent* pick = nullptr;
        for (KeyParent* key : board().keylist)
            if (key->tvalue() == letter && std::find(used.begin(), used.end(), key) == used.end()) {
                pick = key;
                break;
            }
        if (!pick) {
            std::string all;
            for (KeyParent* key : board().keylist) all += key->tvalue() + ",";
            throw std::runtime_error("no free key for " + letter + " in " + all);
        }
        used.push_back(pick);
        keys.push_back(pick);
    }
    pressKey(*keys.front());
    for (size_t i = 1; i < keys.size(); ++i) moveToKey(*keys[i]);
    releaseFinger();
}

std::string BoardTest::path() const {
    std::string out;
    for (auto& key : KeyParent::keys)
        if (key) out += key->tvalue();
    return out;
}

std::string BoardTest::progress() const {
    auto& prefs = app->engine().prefs();
    return prefs.HasKey(ShareClass::FINISHWORD()) ? prefs.GetString(ShareClass::FINISHWORD()) : "<none>";
}

int BoardTest::latestLevel() const {
    return LevelManager::GetLatestLevel();
}

}  // namespace board_testing
