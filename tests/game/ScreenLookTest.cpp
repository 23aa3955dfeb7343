// Every home, board and list in both looks and both skins, drawn headless in five languages: the
// pictures go to review/screens/ in the build folder for review, and the pixels are checked: a found
// letter stands out from its cell (contrast at least 4.5:1), every button lies inside the window
// and no text runs out of its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/GameServices.h"
#include "game/core/config/ConfigClass.h"
#include "game/core/config/NewCelue.h"
#include "game/core/config/chelue.h"
#include "game/core/content/ContentServices.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/LevelLanguage.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/tanchuang.h"
#include "game/core/util/DateTime.h"
#include "game/core/util/TimeConvertTool.h"
#include "game/daily/DailyFinishPanel.h"
#include "game/daily/DailySave.h"
#include "game/meta/cloud/DateSavePanl.h"
#include "game/meta/cloud/FbSavepanl.h"
#include "game/meta/rewards/GiftCodePanel.h"
#include "game/meta/rewards/GiftCoinPanel.h"
#include "game/meta/rewards/LuckyWheel.h"
#include "game/meta/rewards/RewardPanel.h"
#include "game/meta/rewards/choujiang.h"
#include "game/meta/rewards/jilitishi.h"
#include "game/meta/shop/shangcParent.h"
#include "game/minigames/DataManager.h"
#include "game/minigames/MiniFinish.h"
#include "game/minigames/MiniGameSelect.h"
#include "game/promo/PushManager.h"
#include "game/puzzle/board/GameScene.h"
#include "game/puzzle/board/KeyParent.h"
#include "game/puzzle/board/ValueParent.h"
#include "game/puzzle/dictionary/Dictionary.h"
#include "game/puzzle/dictionary/DictionaryPanl.h"
#include "game/puzzle/finish/finishparent.h"
#include "game/puzzle/finish/scjinbi.h"
#include "game/puzzle/hints/Guides.h"
#include "game/puzzle/hints/Mulhint.h"
#include "game/puzzle/hints/huaciYd.h"
#include "tests/game/HomeFixture.h"
#include "tests/game/LoneThaiMarks.h"
#include "tests/game/minigames/MiniGamePlayer.h"
#include "tests/support/WaitForWork.h"

namespace home_testing {
namespace {

namespace fs = std::filesystem;
using engine::Vec2;

// WCAG relative luminance of a colour in the 0..1 sRGB range.
float luminance(engine::Color c) {
    // Undoes the sRGB curve for one channel: nearly black values are divided, the others go
    // through the power. The weighted sum then runs from 0 for black to 1 for white.
    auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

// The order of the colours doesn't matter, as the lighter one always goes on top. Equal colours
// give 1, and black against white gives 1.05 / 0.05 = 21, the largest possible value.
float contrast(engine::Color a, engine::Color b) {
    float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Swaps the base fixture's app for one that draws real pixels. A test picks the language, mode and
// skin, opens a scene, lets it settle, then saves the picture with shot() and runs the checks.
// These read the live canvas as well as the picture, so both must belong to the same moment.
class ScreenLookTest : public HomeTest {
protected:
    ScreenLookTest() {
        // The old app is destroyed first; assigning the new one directly would build it while the
        // old one was still alive.
        app.reset();
        testing_support::HeadlessOptions options;
        options.pixels = true;
        const fs::path assets = ORVANTA_ASSETS_DIR;
        options.assetRoots = {assets, assets / "generated"};
        app = std::make_unique<testing_support::HeadlessApp>(options);
        takeTodaysRewards();
        ContentServices::Install();
        // Whole sets of the default levels are added until there are at least 24, so the lists
        // have enough rows. The count is tested only between sets and may end higher.
        std::vector<board_testing::FixtureLevel> many;
        while (many.size() < 24)
            for (auto& level : board_testing::DefaultLevels()) many.push_back(level);
        useLevels(many);
        quelt::model::LevelManager::SetLatestLevel(12);
        fs::create_directories(dir());
    }
    // Language and sprites are static and outlive the fixture, so they are put back for the next
    // test in the process.
    ~ScreenLookTest() override {
        ShareClass::languenow = 0;
        MySprite::Reset();
    }

    // Levels 1 to 31, the newest open: past the levels where the boosters are locked.
    void useThirtyOneLevels() {
        // The second default level is repeated 31 times, with orders 0 to 30. The latest level,
        // 30, is therefore the last of them.
        auto two = board_testing::DefaultLevels();
        std::vector<board_testing::FixtureLevel> levels(31, two[1]);
        for (size_t i = 0; i < levels.size(); ++i) levels[i].level.order = int(i);
        useLevels(levels);
        quelt::model::LevelManager::SetLatestLevel(30);
    }

    // Where the pictures go for review, in the build folder.
    static fs::path dir() { return fs::path(ORVANTA_REVIEW_DIR) / "screens"; }

    // Long frames: each one is drawn in full, and the screens only need to settle.
    void open(const std::string& scene) {
        // Loads are finished twice: first those of the scene, then those that its objects start
        // while it settles. The last step draws a frame with everything in place. A failed ASSERT
        // leaves only this helper, and the calling test goes on.
        app->engine().scenes().LoadScene(scene);
        app->step(2);
        ASSERT_TRUE(app->finishLoads());
        app->runFor(1.2, 0.6);
        ASSERT_TRUE(app->finishLoads());
        app->step();
    }

    // Throws when there is no frame, because the ASSERT macros can't be used in a function that
    // returns a value. The picture is saved before the checks run, so it is there to look at when
    // they fail.
    engine::Bitmap shot(const std::string& name) {
        auto frame = app->engine().renderer().readBack();
        if (!frame) throw std::runtime_error("no frame");
        engine::savePng(*frame, dir() / (name + ".png"));
        return *frame;
    }

    // Visits a parent before its children and siblings in order, which drawsAfter() relies on. An
    // inactive object is left out together with everything below it.
    void forEachActive(engine::GameObject& object, const std::function<void(engine::GameObject&)>& visit) {
        if (!object.activeInHierarchy()) return;
        visit(object);
        for (size_t i = 0; i < object.childCount(); ++i) forEachActive(*object.child(i), visit);
    }

    // Screen-space bounds of an object's rectangle.
    engine::Rect screenRect(engine::GameObject& object) {
        // Two opposite corners are enough for a rectangle that isn't turned, and the minimum and
        // absolute difference cope with a flipped axis. The object must stand under a canvas,
        // since the result is used without a test.
        auto* canvas = object.GetComponentInParent<engine::Canvas>();
        auto& t = object.rectTransform();
        engine::Rect r = t.rect();
        Vec2 a = canvas->canvasToScreen(t.localToWorld().apply(r.min()));
        Vec2 b = canvas->canvasToScreen(t.localToWorld().apply(r.max()));
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }

    // A picture for review, checked: buttons inside the window, texts inside their boxes.
    void look(const std::string& name) {
        engine::Bitmap frame = shot(name);
        expectButtonsInside(frame);
        expectTextsInTheirBoxes();
    }

    // Whether `a` is drawn after (above) `b`: the canvas draws its tree depth first.
    bool drawsAfter(engine::GameObject& a, engine::GameObject& b) {
        // An object that isn't visited keeps -1, so the answer is false when either one is missing
        // or inactive. Otherwise the later visit is the one drawn on top.
        int index = 0, at = -1, bt = -1;
        forEachActive(*app->find("Canvas"), [&](engine::GameObject& o) {
            if (&o == &a) at = index;
            if (&o == &b) bt = index;
            ++index;
        });
        return at >= 0 && bt >= 0 && at > bt;
    }

    void expectButtonsInside(const engine::Bitmap& frame) {
        forEachActive(*app->find("Canvas"), [&](engine::GameObject& o) {
            // Rows of a scrolled list and the other pages of a pager may lie beyond the window:
            // they scroll or slide in, clipped to their view.
            if (!o.GetComponent<engine::Button>() || o.GetComponentInParent<engine::ScrollRect>() ||
                o.GetComponentInParent<engine::RectMask2D>())
                return;
            engine::Rect r = screenRect(o);
            // One pixel of slack on each side absorbs rounding in the conversion to screen
            // coordinates.
            EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.x + r.width <= frame.width + 1 &&
                        r.y + r.height <= frame.height + 1)
                << "button " << o.name() << " leaves the window";
        });
    }

    void expectTextsInTheirBoxes() {
        forEachActive(*app->find("Canvas"), [&](engine::GameObject& o) {
            auto* text = o.GetComponent<engine::Text>();
            // Empty and fully transparent texts show nothing, so their size can't disturb the
            // picture.
            if (!text || text->text.empty() || text->color.a <= 0) return;
            engine::Rect r = o.rectTransform().rect();
            if (r.width <= 1 || r.height <= 1) return;  // sized by a fitter or a layout
            // A text shrunk all the way to its minimum size is not skipped, because it may still
            // be too long for its box.
            if (text->bestFit && text->fontSizeUsed() > text->minSize) return;  // fitted
            // Wrapped text can outgrow its box only downwards, unwrapped text only sideways, so
            // each is measured in its own direction. The slack is 15 percent plus 4 units: a box
            // 100 high accepts text up to 119.
            if (text->horizontalOverflow == engine::Text::Overflow::Wrap)
                EXPECT_LE(text->preferredHeight(), r.height * 1.15f + 4)
                    << "text \"" << text->text << "\" in " << o.name();
            else
                EXPECT_LE(text->preferredWidth(), r.width * 1.15f + 4)
                    << "text \"" << text->text << "\" in " << o.name();
        });
    }

    // The promotion from the packaged configuration and packs, loaded; null when it did not load.
    PushUtil::PushManager* offlinePromotion() {
        // The content host points at a local port where no server is expected, so the promotion
        // has to come from the packaged files and the picture doesn't depend on a network.
        app->engine().settings().set("server.contentHost", "http://127.0.0.1:1");
        app->engine().Instantiate("templates/common/PushManager", nullptr, true);
        auto* manager = PushUtil::PushManager::Instance();
        if (!manager || !testing_support::framesUntilWorkDone(
                            app->engine(), [&] { return manager->IsLoadOver(); }, [&] { app->step(1, 0); }))
            return nullptr;
        return manager;
    }

    // Every found cell: its letter against the cell face next to it.
    void expectFoundLettersReadable(const engine::Bitmap& frame) {
        // Counts the found cells, so that a board without one fails instead of passing unchecked.
        int found = 0;
        for (const auto& word : board().Wordv())
            for (ValueParent* cell : word) {
                if (cell->Vtype != 2) continue;
                ++found;
                // The face colour is taken near the left edge, at half height, where the letter
                // doesn't reach. In a cell 100 pixels wide and high that is pixel (12, 50), and
                // the letter is searched for from 25 to 75 both ways. The best contrast counts, as
                // the blurred edges of a stroke are naturally weaker than its core.
                engine::Rect r = screenRect(cell->gameObject());
                engine::Color face = frame.pixel(int(r.x + r.width * 0.12f), int(r.y + r.height * 0.5f));
                float best = 1;
                for (int y = int(r.y + r.height * 0.25f); y < int(r.y + r.height * 0.75f); ++y)
                    for (int x = int(r.x + r.width * 0.25f); x < int(r.x + r.width * 0.75f); ++x)
                        best = std::max(best, contrast(frame.pixel(x, y), face));
                EXPECT_GE(best, 4.5f) << "found letter " << cell->value;
            }
        EXPECT_GT(found, 0);
    }
};

// An unknown name gives 0, the same index the tests use to go back to the first language.
int languageIndex(std::string_view name) {
    for (int i = 0; i < quelt::model::kLanguageCount; ++i)
        if (quelt::model::kLanguages[size_t(i)].name == name) return i;
    return 0;
}

// Four looks in five languages give a home and a board picture each, and the two lists follow once
// per look: 48 pictures in all.
TEST_F(ScreenLookTest, EveryScreenInBothLooksAndSkinsReads) {
    struct Look {
        int mode, skin;
        const char *home, *board, *packs, *levels;
    };
    const Look looks[] = {
        {1, 0, "Start2", "Game2", "Page2", "Guan2"},
        {1, 1, "Start2_New", "Game2_New", "Page2", "Guan2"},
        {0, 0, "Start", "Game", "Page", "Guan"},
        {0, 1, "Start_New", "Game", "Page", "Guan"},
    };
    for (const Look& look : looks) {
        // Mode and skin open each picture's name, so "1-0" is the theme look in its first skin.
        // Without the tag the looks would overwrite each other's files.
        const std::string tag = std::to_string(look.mode) + "-" + std::to_string(look.skin);
        for (const char* language : {"English", "German", "Russian", "Thai", "Japanese"}) {
            SCOPED_TRACE(std::string(look.home) + " in " + language);
            ShareClass::languageNow(languageIndex(language));
            player(look.mode, look.skin);
            open(look.home);
            engine::Bitmap home = shot(tag + "-home-" + language);
            expectButtonsInside(home);
            expectTextsInTheirBoxes();

            player(look.mode, look.skin);
            // Chooses the first level, whose words include the one swiped below.
            ShareClass::guan = 0;
            open(look.board);
            // The contrast check needs at least one found word on the board. The wait after the
            // swipe lets its letters arrive in their cells before the picture is taken.
            swipeWord("TEA");
            app->runFor(1.5, 0.75);
            app->step();
            engine::Bitmap board = shot(tag + "-board-" + language);
            expectButtonsInside(board);
            expectFoundLettersReadable(board);
        }
        // The lists are pictured in the first language only, so the language is put back before
        // they open.
        ShareClass::languageNow(0);
        for (const char* list : {look.packs, look.levels}) {
            SCOPED_TRACE(std::string(list) + " " + tag);
            player(look.mode, look.skin);
            open(list);
            engine::Bitmap frame = shot(tag + "-" + list);
            expectButtonsInside(frame);
            expectTextsInTheirBoxes();
        }
    }
}

// The letter-hint booster with its guide, the hint-discount popup and the skip offer, on the
// theme board with the shipped hint tools.
TEST_F(ScreenLookTest, HintScreensRead) {
    useThirtyOneLevels();
    // The real guides take the place of the fixture's service here, because the guide popup itself
    // is part of what is checked.
    GameServices::current().guides.provide(std::make_unique<Guides>());
    NewCelue celue;
    PrefKeys::Totalcoin.SetInt(800);
    player(1, 0);
    ShareClass::guan = 30;
    open("Game2");
    ASSERT_TRUE(Mulhint::single);
    // The guide opens by itself on arrival, without a tap. Checking its name makes sure the first
    // picture shows it and not some other popup.
    ASSERT_EQ(tanchuang::tcName().value_or(""), "hintyd");
    engine::Bitmap guide = shot("hint-letter-guide-English");
    expectButtonsInside(guide);
    expectTextsInTheirBoxes();

    // Tapping the booster under its guide starts the hint. The picture is taken 0.9 seconds later,
    // and the 3 seconds after it let the effect run out before other panels open over the board.
    app->tap(*testing_support::HeadlessApp::screenCenterOf(*Mulhint::single->mulhintTran));
    app->runFor(0.9, 0.3);
    app->step();
    engine::Bitmap booster = shot("hint-letter-booster-English");
    expectTextsInTheirBoxes();
    app->runFor(3, 0.5);

    for (auto [panel, name] : {std::pair{PanelOpen::hintDiscount, "hint-discount-popup-English"},
                               std::pair{PanelOpen::TestSkiplevel, "hint-skip-offer-English"}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(SkinnedLoads::Open(panel));
        app->runFor(1.2, 0.6);
        app->step();
        engine::Bitmap frame = shot(name);
        expectButtonsInside(frame);
        expectTextsInTheirBoxes();
        // Closes the panel and waits, so the next one doesn't open on top of it.
        tanchuang::nowPopup()->tyback();
        app->runFor(1.0, 0.5);
    }
}

// A new player's first board: the first-swipe guide's lines run from key centre to key centre of
// the word it names, and the hand's fingertip rests on the first key.
TEST_F(ScreenLookTest, FirstSwipeGuideRead) {
    // With the latest level at 0 the player has solved nothing yet, which is when the guide for
    // the first swipe opens.
    quelt::model::LevelManager::SetLatestLevel(0);
    GameServices::current().guides.provide(std::make_unique<Guides>());
    player(1, 0);
    ShareClass::guan = 0;
    open("Game2");
    ASSERT_EQ(tanchuang::tcName().value_or(""), "huaciYd");
    auto* guide = dynamic_cast<huaciYd*>(tanchuang::nowPopup());
    ASSERT_TRUE(guide);
    engine::Bitmap frame = shot("first-swipe-guide-English");
    expectTextsInTheirBoxes();

    GameScene& board = *GameScene::single;
    // The guide's own functions choose the word and put its keys in swiping order. The two lines
    // join the first key to the second and the second to the third, so at least three keys are
    // needed.
    const auto keys = huaciYd::GuideKeys(huaciYd::GuideWord(board.vstr), board.keylist);
    ASSERT_GE(keys.size(), 3u);
    auto centre = [](engine::GameObject& o) { return *testing_support::HeadlessApp::screenCenterOf(o); };
    auto* canvas = guide->gameObject().GetComponentInParent<engine::Canvas>();
    // Screen points of the middle of a line's two short edges.
    auto ends = [&](engine::Image& line) {
        // Takes the left and right ends at half height in the line's own space and converts them
        // to the screen. This stays right for a turned line, where a bounding rectangle would lose
        // its direction.
        const auto& t = line.rectTransform();
        const engine::Rect r = t.rect();
        const float y = r.center().y;
        return std::pair{canvas->canvasToScreen(t.localToWorld().apply({r.x, y})),
                         canvas->canvasToScreen(t.localToWorld().apply({r.x + r.width, y}))};
    };
    // Two pixels allow for rounding while still catching a line that starts at a key's edge
    // instead of its centre.
    auto near = [](Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y) < 2.0f; };
    struct Segment {
        engine::Image* line;
        KeyParent *from, *to;
    };
    for (const Segment segment :
         {Segment{guide->xian1.get(), keys[0], keys[1]}, Segment{guide->xian2.get(), keys[1], keys[2]}}) {
        ASSERT_TRUE(segment.line && segment.line->gameObject().activeInHierarchy());
        const auto [a, b] = ends(*segment.line);
        const Vec2 from = centre(segment.from->gameObject()), to = centre(segment.to->gameObject());
        EXPECT_TRUE(near(a, from)) << a.x << "," << a.y << " vs key " << from.x << "," << from.y;
        EXPECT_TRUE(near(b, to)) << b.x << "," << b.y << " vs key " << to.x << "," << to.y;
    }
    // The lifted keys draw above the overlay: after it in the canvas, inside the guide.
    auto* overlay = ShareClass::zhepanl.get();
    ASSERT_TRUE(overlay && overlay->activeInHierarchy());
    for (KeyParent* key : keys) {
        // The guide takes the keys as its own children, which lifts them over the overlay that
        // darkens the rest of the board.
        EXPECT_EQ(key->gameObject().parent(), &guide->gameObject());
        EXPECT_TRUE(drawsAfter(key->gameObject(), *overlay)) << key->tvalue();
        // The ray may hit a picture or letter inside the key, so the loop below climbs from the
        // hit object to its parents until it meets the key. It ends with null when something else
        // lies on top.
        engine::GameObject* hit = app->engine().eventSystem().raycast(centre(key->gameObject()));
        while (hit && hit != &key->gameObject()) hit = hit->parent();
        EXPECT_TRUE(hit) << key->tvalue() << ": a touch on the key reaches it";
    }
    // The hand is placed by its fingertip: the palm hangs below the key it points at, so the
    // letter's upper half stays clear.
    const auto& hand = guide->shou->rectTransform();
    // The local point (0, 0) is the hand's pivot, which is where the fingertip is placed.
    const Vec2 tip = canvas->canvasToScreen(hand.localToWorld().apply({0, 0}));
    EXPECT_GT(centre(*guide->shou).y, tip.y + hand.rect().height / 4) << "screen y runs down";
}

// The theme board's shuffle and letter-count buttons beside the wheel carry their icons in both
// looks: white line art standing out from the button face, inside the button.
TEST_F(ScreenLookTest, TheThemeBoardsBoosterButtonsShowTheirIcons) {
    useThirtyOneLevels();
    for (int look : {2, 1}) {
        SCOPED_TRACE(look);
        player(1, 0);
        // Set after player(), which chooses the mode, so that the look under test is the one the
        // board opens with.
        ShareClass::Theme = look;
        ShareClass::guan = 30;
        open("Game2");
        // A guide may have opened on arrival and would cover the buttons, so it is closed before
        // the picture is taken.
        if (tanchuang::nowPopup()) {
            tanchuang::nowPopup()->tyback();
            app->runFor(1.0, 0.5);
        }
        board().buykeySet(false);  // lit, as once its guide has run
        app->step();
        engine::Bitmap frame = shot("1-0-board-look" + std::to_string(look) + "-boosters");
        for (const char* button : {"ShuffleBtn", "BuyKeyBtn"}) {
            SCOPED_TRACE(button);
            engine::GameObject* icon = app->find(std::string("Canvas/") + button + "/Icon");
            ASSERT_NE(icon, nullptr);
            ASSERT_TRUE(icon->activeInHierarchy());
            engine::Rect box = screenRect(*icon), face = screenRect(*icon->parent());
            // No slack here: the icon has to lie wholly within the button that carries it.
            EXPECT_TRUE(box.x >= face.x && box.y >= face.y && box.x + box.width <= face.x + face.width &&
                        box.y + box.height <= face.y + face.height);
            // The face colour at the button's edge, then the icon's strokes against it.
            engine::Color back =
                frame.pixel(int(face.x + face.width * 0.2f), int(face.y + face.height * 0.5f));
            float best = 1;
            for (int y = int(box.y); y < int(box.y + box.height); ++y)
                for (int x = int(box.x); x < int(box.x + box.width); ++x)
                    best = std::max(best, contrast(frame.pixel(x, y), back));
            // Icons need only 3:1, the WCAG minimum for graphics, where small text needs 4.5:1.
            EXPECT_GE(best, 3.f) << "the icon does not stand out from its button";
        }
    }
    // The loop leaves the look at 1 already; setting it again keeps the static value right if the
    // order of the looks is changed.
    ShareClass::Theme = 1;
}

// The chapter-complete panel: the stamp beside the title clears the leaf counter, and the tree
// bar's count reads against the bar, filled or not.
TEST_F(ScreenLookTest, TheChapterCompletePanelReads) {
    for (int skin : {0, 1}) {
        SCOPED_TRACE(skin);
        useLevels(board_testing::PackEndLevels());
        // The level played is also the newest one, so finishing it completes the chapter rather
        // than replaying an old level.
        quelt::model::LevelManager::SetLatestLevel(4);
        player(1, skin);
        MySprite::initLangue();  // the title and the stamp, as the splash loads them
        ShareClass::guan = 4;    // the last level of the first pack
        open(skin ? "Game2_New" : "Game2");
        // These three words solve the level, and the pause after each lets it settle before the
        // next swipe.
        for (const char* word : {"TEA", "EAT", "ATE"}) {
            swipeWord(word);
            app->runFor(0.6, 0.3);
        }
        ASSERT_TRUE(
            app->runUntil([] { return dynamic_cast<finishparent*>(tanchuang::nowPopup()) != nullptr; }, 6));
        // Makes sure the panel came up in its chapter form; an ordinary finish would make the
        // checks below pointless.
        ASSERT_TRUE(finishparent::pageFflag);
        auto* panel = tanchuang::nowPopup();
        engine::GameObject* stamp = panel->gameObject().find("Stamp");
        ASSERT_NE(stamp, nullptr);
        // The stamp appears late in the panel's sequence, so up to 20 seconds are allowed. The
        // extra 0.6 seconds let it come to rest before it is measured.
        ASSERT_TRUE(app->runUntil([&] { return stamp->activeInHierarchy(); }, 20, 0.25));
        app->runFor(0.6, 0.3);
        app->step();
        engine::Bitmap frame = shot("1-" + std::to_string(skin) + "-finish-chapter");
        expectButtonsInside(frame);
        expectTextsInTheirBoxes();
        engine::GameObject* leaves = panel->gameObject().find("LeafCounter");
        ASSERT_NE(leaves, nullptr);
        engine::Rect a = screenRect(*stamp), b = screenRect(*leaves);
        EXPECT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                     b.y < a.y + a.height)
            << "the stamp covers the leaf counter";

        // The count against what lies under it, over the bar's empty part and over its fill: the
        // picture with the count and without it differ only in the count's pixels.
        engine::GameObject* count = panel->gameObject().find("TreeBar/Count");
        ASSERT_TRUE(count && count->activeInHierarchy());
        // An empty count would draw no pixels, and the contrast would stay at 1 for the wrong
        // reason.
        ASSERT_FALSE(count->GetComponent<engine::Text>()->text.empty());
        auto* fill = panel->gameObject().find("TreeBar/Fill")->GetComponent<engine::Image>();
        for (float filled : {0.f, 1.f}) {
            SCOPED_TRACE(filled);
            // The fill is set by hand to its two extremes, so the count is compared with both
            // backgrounds whatever the player's real progress is.
            fill->fillAmount = filled;
            app->step();
            engine::Bitmap with = *app->engine().renderer().readBack();
            // Hiding the count shows what lies under it. Comparing the two pictures pixel by pixel
            // sets each stroke against its own background, even where the bar isn't one plain
            // colour. It is shown again afterwards, ready for the next round.
            count->SetActive(false);
            app->step();
            engine::Bitmap without = *app->engine().renderer().readBack();
            count->SetActive(true);
            engine::Rect r = screenRect(*count);
            float best = 1;
            for (int y = int(r.y); y < int(r.y + r.height); ++y)
                for (int x = int(r.x); x < int(r.x + r.width); ++x)
                    best = std::max(best, contrast(with.pixel(x, y), without.pixel(x, y)));
            EXPECT_GE(best, 4.5f) << "the tree bar's count does not read";
        }
        app->step();
    }
}

// A Thai vowel or tone mark alone on a classic grid cell sits on its dotted circle where the font
// places it, the circle in the middle of the cell (it was pushed up and to the right).
TEST_F(ScreenLookTest, ALoneThaiMarkOnAClassicCellSitsOnItsCentredCircle) {
    ShareClass::languageNow(languageIndex("Thai"));
    player(0, 0);
    open("Game");
    auto* cell = dynamic_cast<Valuebtn*>(board().Wordv().at(0).at(0));
    ASSERT_TRUE(cell && cell->text);
    // Bounds of the pixels a text covers. They start inverted, so the first pixel sets all four
    // sides, and a right edge still at -1 means that nothing was drawn.
    struct Ink {
        int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
        // The right edge is itself part of the ink, hence the added 1: pixels 10 to 19 have their
        // centre at 15.
        float centreX() const { return (left + right + 1) / 2.f; }
    };
    engine::Rect box = screenRect(cell->gameObject());
    // The text's pixels: the cell drawn with its text and without it.
    auto inkOf = [&](const std::string& shown) {
        // Draws the cell with the text, then without it, and puts the text back. Pixels whose
        // contrast between the two pictures exceeds 1.5 count as ink, which leaves out the
        // faintest edges.
        cell->text->text = shown;
        app->step();
        engine::Bitmap with = *app->engine().renderer().readBack();
        const std::string kept = cell->text->text;
        cell->text->text.clear();
        app->step();
        engine::Bitmap without = *app->engine().renderer().readBack();
        cell->text->text = kept;
        Ink ink;
        for (int y = int(box.y); y < int(box.y + box.height); ++y)
            for (int x = int(box.x); x < int(box.x + box.width); ++x)
                if (contrast(with.pixel(x, y), without.pixel(x, y)) > 1.5f) {
                    ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                    ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
                }
        return ink;
    };
    cell->setValue("\u0E01", 2);  // found: the letter's colour at full strength
    // The circle's size, in the neutral font a circle alone is drawn in.
    const Ink circle = inkOf("\u25CC");
    ASSERT_GE(circle.right, 0);
    // Both edges belong to the circle, so its height is their difference plus 1.
    const int height = circle.bottom - circle.top + 1;
    // The circle's middle may miss the cell's middle by 8 percent of the width, about 8 pixels in
    // a cell 100 wide.
    const float tolerance = box.width * 0.08f;
    for (const game_testing::LoneMark& m : game_testing::kLoneThaiMarks) {
        SCOPED_TRACE(m.mark);
        cell->Vtype = 0;
        cell->setValue(m.mark, 2);
        // Measures the text setValue() left in the cell, not the bare mark, because the cell may
        // have added the dotted circle.
        const Ink ink = inkOf(cell->text->text);
        ASSERT_GE(ink.right, 0);
        // The circle is the lowest ink under a mark above it, the highest over one below.
        const float circleMiddle = m.above ? ink.bottom - height / 2.f : ink.top + height / 2.f;
        // With a mark above, the middle is found by going up half a circle from the lowest ink:
        // ink ending at 60 with a circle 20 high puts it at 50. For a mark below it is counted
        // down from the top.
        EXPECT_NEAR(circleMiddle, box.y + box.height / 2, tolerance);
        EXPECT_NEAR(ink.centreX(), box.x + box.width / 2, tolerance);
        // The whole sign, mark included, must also stay inside the cell; a centred circle alone
        // wouldn't show a mark cut off at the edge.
        EXPECT_TRUE(ink.left >= box.x && ink.right < box.x + box.width && ink.top >= box.y &&
                    ink.bottom < box.y + box.height);
    }
    cell->Vtype = 0;
    cell->setValue("\u0E35", 2);
    app->step();
    shot("0-0-board-Thai-lone-mark");
    ShareClass::languageNow(0);
}

// The home's first picture after a switch (the splash's hand-off, a return from the board) shows
// the Play button with its label: the window keeps the picture before until the home has started.
TEST_F(ScreenLookTest, TheHomesFirstPictureShowsThePlayButtonsLabel) {
    for (const char* home : {"Start2", "Start"}) {
        SCOPED_TRACE(home);
        player(std::string(home) == "Start2" ? 1 : 0, 0);
        MySprite::initLangue();  // the Play picture, as the splash loads it
        // This first visit measures what a finished button looks like. The board is opened
        // afterwards so that the switch back to the home can be followed frame by frame.
        open(home);
        engine::GameObject* play = app->find("Canvas/PlayBtn");
        ASSERT_NE(play, nullptr);
        const engine::Rect r = screenRect(*play);
        // The label is the white in the button.
        auto whiteIn = [&](const engine::Bitmap& frame) {
            // Counts pixels with all three channels above 0.9, so light but coloured parts of the
            // button don't count.
            int white = 0;
            for (int y = int(r.y); y < int(r.y + r.height); ++y)
                for (int x = int(r.x); x < int(r.x + r.width); ++x) {
                    engine::Color c = frame.pixel(x, y);
                    white += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f ? 1 : 0;
                }
            return white;
        };
        const int labelled = whiteIn(shot(std::string("first-picture-") + home));
        // Guards the comparison below: if the finished button had hardly any white, half of it
        // would prove nothing.
        ASSERT_GT(labelled, 200);
        open(std::string(home) == "Start2" ? "Game2" : "Game");
        engine::Bitmap before = *app->engine().renderer().readBack();
        app->engine().scenes().LoadScene(home);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            app->step();
            engine::Bitmap frame = *app->engine().renderer().readBack();
            // A frame equal to the board's last picture means the window still holds the old
            // scene, which is allowed. The first frame that differs must already show the label.
            if (frame.pixels == before.pixels) continue;  // not drawn yet
            // Half the white is enough, as the button may still be growing or fading in during
            // these frames.
            EXPECT_GT(whiteIn(frame), labelled / 2) << "the Play button is drawn without its label";
        }
    }
}

// The reward panels over the board of each mode: the login box, the gift, the lucky wheel and its
// prize panel, the free-coins offer and the claim panel.
TEST_F(ScreenLookTest, TheRewardPanelsRead) {
    // The wheel draws its prize from the built-in configuration.
    NewCelue celue;
    celue.config = Server::Data::ConfigClass::Parse(
        engine::Resources({ORVANTA_ASSETS_DIR}).loadText("Config/BeanConfig").value_or(""));
    // Two modes, five languages and five panels make 50 pictures, with the wheel's prize panel
    // added once for each mode.
    for (int mode : {1, 0}) {
        for (const char* language : {"English", "German", "Russian", "Thai", "Japanese"}) {
            ShareClass::languageNow(languageIndex(language));
            for (const char* panel : {"box7", "GiftPanl", "LuckyWheel", "FreePanl", "jianglipanl"}) {
                SCOPED_TRACE(std::string(panel) + " in mode " + std::to_string(mode) + ", " + language);
                player(mode, 0);
                ShareClass::guan = 0;
                open(mode ? "Game2" : "Game");
                // Popups the board opened or queued on arrival are dropped, so the panel under
                // test is the one on top.
                tanchuang::nowList.clear();
                ASSERT_NE(tanchuang::CreatPanelForName(panel, 0, true), nullptr);
                app->runFor(1.2, 0.6);
                app->step();
                const std::string name = std::to_string(mode) + "-" + panel + "-" + language;
                engine::Bitmap frame = shot(name);
                expectButtonsInside(frame);
                expectTextsInTheirBoxes();
                auto* wheel = dynamic_cast<LuckyWheel*>(tanchuang::nowPopup());
                // The cast gives null for every panel but the wheel. Spinning takes many frames,
                // so it is done in one language only.
                if (!wheel || std::string_view(language) != "English") continue;
                PrefKeys::Totalcoin.SetInt(1000);
                if (scjinbi::single) scjinbi::single->addcoin(0);  // the counter reads the store again
                wheel->Spain();
                // Runs past the end of the spin by 2.5 seconds, which gives the prize panel time
                // to open.
                app->runFor(LuckyWheel::kSpinSeconds + 2.5, 0.25);
                app->step();
                shot(std::to_string(mode) + "-LuckyWheelPrize-" + language);
                expectTextsInTheirBoxes();
            }
        }
    }
    ShareClass::languageNow(0);
}

TEST_F(ScreenLookTest, TheMiniGamesTheirChooserTutorialsAndResultRead) {
    NewCelue celue;
    minigame_testing::MiniGamePlayer(*app).useBuiltInConfiguration(celue);
    DataManager::Reset(3);
    struct Shot {
        const char* language;
        const char* scene;
        bool tutorial;
    };
    // Only some games have a row for their tutorial, and German is tried on two of them. The
    // result panel is pictured for every row that isn't a tutorial.
    const Shot shots[] = {
        {"English", "LetterSwap", false}, {"English", "MoleAttack", false}, {"English", "Ligature", false},
        {"English", "Ligature", true},    {"English", "Swipe", false},      {"English", "Swipe", true},
        {"German", "MoleAttack", false},  {"German", "Swipe", false},
    };
    for (const char* language : {"English", "German"}) {
        SCOPED_TRACE(std::string("chooser in ") + language);
        ShareClass::languageNow(languageIndex(language));
        player(1, 0);
        open("Start2");
        ASSERT_TRUE(MiniGameSelect::Open());
        app->runFor(1.2, 0.6);
        app->step();
        engine::Bitmap chooser = shot(std::string("minigames-chooser-") + language);
        expectTextsInTheirBoxes();
    }
    for (const auto& s : shots) {
        const std::string name = std::string(s.scene) + (s.tutorial ? "-tutorial-" : "-") + s.language;
        SCOPED_TRACE(name);
        ShareClass::languageNow(languageIndex(s.language));
        player(1, 0);
        // A guide opens while its key is missing. Deleting the keys brings the tutorial back, and
        // setting them to 1 keeps it from covering the game.
        for (auto key : {PrefKeys::LetterSwapGuide.name, PrefKeys::MoleAttackGuide.name,
                         PrefKeys::SwipeGuide.name, PrefKeys::SynonymsGuide.name})
            if (s.tutorial)
                GameContext::prefs().DeleteKey(key);
            else
                GameContext::prefs().SetInt(std::string(key), 1);
        open(s.scene);
        app->runFor(1.2, 0.6);
        app->step();
        engine::Bitmap frame = shot("minigame-" + name);
        expectButtonsInside(frame);
        expectTextsInTheirBoxes();
        // The tutorial picture is the last for its row, because the result panel would open over a
        // guide that is still running.
        if (s.tutorial) continue;
        // The result panel over the game.
        auto* game = app->find("Canvas")->GetComponent<MiniGameCtrl>();
        ASSERT_TRUE(game);
        // Score and time are written directly, so the result has realistic digits to fit without
        // the game being played.
        game->score = 120;
        game->Time = 95;
        MiniFinish::Open(*game);
        app->runFor(1.2, 0.6);
        app->step();
        engine::Bitmap result = shot("minigame-" + name + "-result");
        expectButtonsInside(result);
        expectTextsInTheirBoxes();
    }
    ShareClass::languageNow(0);
}

// The level-complete panel with the sibling apps' strip under it, from the packs the game ships.
TEST_F(ScreenLookTest, ThePromotionStripUnderTheLevelCompletePanelReads) {
    player(1, 0);
    open("Game2");
    // The manager is made on the first board and its pointer is used after the board has been
    // opened again, so it has to outlive the change of scene.
    PushUtil::PushManager* manager = offlinePromotion();
    ASSERT_NE(manager, nullptr);
    player(1, 0);
    ShareClass::guan = 0;
    open("Game2");
    for (const char* word : {"TEA", "EAT", "ATE"}) {
        swipeWord(word);
        app->runFor(0.6, 0.3);
    }
    ASSERT_TRUE(
        app->runUntil([] { return dynamic_cast<finishparent*>(tanchuang::nowPopup()) != nullptr; }, 6));
    // The strip comes in after the panel's own sequence, so the picture waits 7 seconds. The count
    // below then makes sure that all four apps are showing.
    app->runFor(7, 1.0);
    app->step();
    ASSERT_EQ(manager->ShowedCount(), 4);
    engine::Bitmap frame = shot("1-0-finish-promotion");
    expectButtonsInside(frame);
    expectTextsInTheirBoxes();
}

TEST_F(ScreenLookTest, SettingsPauseHelpLanguageAndSavePanelsRead) {
    struct Panel {
        std::string name;  // the template, before the skin's suffix
        int fbView;        // FbSavepanl::type
    };
    const Panel panels[] = {{"Setting", 0},    {"Pause", 0},        {"FbSavepanl", 0}, {"FbSavepanl", -1},
                            {"FbSavepanl", 2}, {"DateSavePanl", 0}, {"Help", 0},       {"changelangue", 0}};
    // The save data is cleared and filled with a few entries, so the panels that show it have
    // numbers of one to four digits to fit.
    DateSavePanl::data = {};
    DateSavePanl::data[0] = 40;
    DateSavePanl::data[1] = 12;
    DateSavePanl::data[16] = 3;
    DateSavePanl::data[Myfb::kCoinsEntry] = 1250;
    struct Look {
        int mode, skin;
        const char* home;
    };
    for (const Look& look : {Look{1, 0, "Start2"}, Look{1, 1, "Start2_New"}, Look{0, 0, "Start"}}) {
        // Every language with long words or its own script in one look; English in the others.
        std::vector<const char*> languages{"English"};
        if (look.mode == 1 && look.skin == 0)
            languages = {"English", "German", "Russian", "Thai", "Japanese"};
        for (const char* language : languages) {
            ShareClass::languageNow(languageIndex(language));
            for (const Panel& panel : panels) {
                // The view number goes into the name only when it isn't 0, to keep the three
                // FbSavepanl pictures apart: view 2 in English becomes "1-0-FbSavepanl2-English".
                const std::string tag = std::to_string(look.mode) + "-" + std::to_string(look.skin) + "-" +
                                        panel.name + (panel.fbView ? std::to_string(panel.fbView) : "") +
                                        "-" + language;
                SCOPED_TRACE(tag);
                player(look.mode, look.skin);
                open(look.home);
                FbSavepanl::type = panel.fbView;
                // Only these three panels have a template for each skin. The classic look still
                // uses the plain settings template, so the theme's name is asked for only when
                // both conditions hold.
                const bool skinned =
                    panel.name == "Setting" || panel.name == "Pause" || panel.name == "FbSavepanl";
                const bool themed = look.mode == 1 || panel.name != "Setting";
                ASSERT_NE(
                    tanchuang::CreatPanelForName(
                        skinned && themed ? ThemeManager::GetThemeString(panel.name) : panel.name, 0, false),
                    nullptr);
                app->runFor(1.2, 0.6);
                // The help's hand waits a moment before its first swipe.
                if (panel.name == "Help") app->runFor(1.5, 0.25);
                app->step();
                engine::Bitmap frame = shot(tag);
                expectButtonsInside(frame);
                expectTextsInTheirBoxes();
            }
        }
    }
    ShareClass::languageNow(0);
}

// The classic settings panel shows the flag of the language and the picker a flag on every
// button: each drawn whole inside its button and inside the picker's view, and each looking like
// its picture (the average colour of its middle, which no resampling shifts).
TEST_F(ScreenLookTest, TheClassicSettingsAndThePickerShowTheLanguagesFlags) {
    // Averages the middle 60 percent both ways, which leaves out borders and rounded corners. The
    // pixel source is a parameter, so the same code reads the screen and the flag's own picture.
    // An average is also the same whichever way up the rows are stored.
    auto middleColour = [](auto&& pixel, engine::Rect r) {
        float sum[3] = {0, 0, 0};
        int n = 0;
        for (int y = int(r.y + r.height * 0.2f); y < int(r.y + r.height * 0.8f); ++y)
            for (int x = int(r.x + r.width * 0.2f); x < int(r.x + r.width * 0.8f); ++x, ++n) {
                engine::Color c = pixel(x, y);
                sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
            }
        return engine::Color{sum[0] / float(n), sum[1] / float(n), sum[2] / float(n), 1};
    };
    auto expectFlagsDrawnWhole = [&](const engine::Bitmap& frame, size_t wanted) {
        size_t flags = 0;
        forEachActive(*app->find("Canvas"), [&](engine::GameObject& o) {
            auto* image = o.GetComponent<engine::Image>();
            // Flags are recognised by the object's name; everything else on the canvas is passed
            // over without being counted.
            if (o.name() != "Flag" || !image) return;
            ++flags;
            SCOPED_TRACE(o.parent()->name());
            const engine::SpritePtr& sprite = image->sprite();
            // The colours are read from the bitmap below, so it must be loaded. A failed ASSERT
            // leaves only this visit, and the other flags are still checked.
            ASSERT_TRUE(sprite && sprite->bitmap);
            auto* canvas = o.GetComponentInParent<engine::Canvas>();
            // Uses the rectangle the picture is drawn in, not the object's own, so empty space
            // around the flag doesn't enter the colour average.
            engine::Rect local = image->drawRect();
            Vec2 a = canvas->canvasToScreen(o.rectTransform().localToWorld().apply(local.min()));
            Vec2 b = canvas->canvasToScreen(o.rectTransform().localToWorld().apply(local.max()));
            engine::Rect drawn{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                               std::abs(b.y - a.y)};
            auto inside = [&](engine::Rect outer) {
                return drawn.x >= outer.x - 1 && drawn.y >= outer.y - 1 &&
                       drawn.x + drawn.width <= outer.x + outer.width + 1 &&
                       drawn.y + drawn.height <= outer.y + outer.height + 1;
            };
            EXPECT_GT(drawn.width, 30);
            EXPECT_TRUE(inside(screenRect(*o.parent()))) << "the flag leaves its button";
            // The settings panel has no scrolling view around its flag, so this check applies only
            // where one is found.
            if (auto* view = o.GetComponentInParent<engine::ScrollRect>()) {
                EXPECT_TRUE(inside(screenRect(view->gameObject()))) << "the flag leaves the view";
            }
            engine::Color seen = middleColour([&](int x, int y) { return frame.pixel(x, y); }, drawn);
            engine::Color drawnFrom =
                middleColour([&](int x, int y) { return sprite->bitmap->pixel(x, y); },
                             engine::Rect{sprite->rect.x, sprite->rect.y, sprite->rect.w, sprite->rect.h});
            // A difference of 0.08 is about 20 steps of 255: enough for scaling and blending, too
            // little for another flag to pass unless its average colour is nearly the same.
            EXPECT_NEAR(seen.r, drawnFrom.r, 0.08f);
            EXPECT_NEAR(seen.g, drawnFrom.g, 0.08f);
            EXPECT_NEAR(seen.b, drawnFrom.b, 0.08f);
        });
        // Catches missing flags, which the checks inside the visit could never report.
        EXPECT_EQ(flags, wanted);
    };
    for (const char* language : {"English", "German", "Thai", "Japanese"}) {
        SCOPED_TRACE(language);
        const int index = languageIndex(language);
        ShareClass::languageNow(index);
        for (const char* panel : {"Setting", "changelangue"}) {
            player(0, 0);
            open("Start");
            ASSERT_NE(tanchuang::CreatPanelForName(panel, 0, false), nullptr);
            // Short frames: the picker's buttons pop in one after another.
            app->runFor(1.2, 0.1);
            app->step();
            engine::Bitmap frame = shot(std::string("0-0-") + panel + "-flag-" + language);
            expectButtonsInside(frame);
            expectTextsInTheirBoxes();
            const bool settings = std::string_view(panel) == "Setting";
            // The settings show one flag, the picker one for every language.
            expectFlagsDrawnWhole(frame, settings ? 1 : size_t(quelt::model::kLanguageCount));
            // Similar flags could pass the colour check, so the sprite's name is compared as well:
            // its number must be the language's index.
            if (settings) {
                auto* flag = tanchuang::nowPopup()->gameObject().find("Buttons/Language/Flag");
                EXPECT_EQ(flag->GetComponent<engine::Image>()->sprite()->name,
                          "Sprite/Contryspr#" + std::to_string(index));
            }
        }
    }
    ShareClass::languageNow(0);
}

TEST_F(ScreenLookTest, TheDictionaryAndTheWordListRead) {
    ShareClass::languageNow(0);
    player(1, 0);
    GameServices::current().dictionary.provide(std::make_unique<Dictionary>());
    auto provider = quelt::model::LevelManager::GetWordMeaningProvider();
    app->engine().tasks().start({}, provider->PreLoad());
    // The meanings load in the background, so the test waits until the provider reports them
    // loaded before a panel asks for one.
    ASSERT_TRUE(app->runUntil([&] { return app->finishLoads() && provider->IsLoaded(); }, 30, 0));
    ShareClass::guan = 0;
    open("Game2");
    auto settle = [&] {
        app->runFor(1.2, 0.6);
        ASSERT_TRUE(app->finishLoads());
        app->step();
    };
    // Does nothing when no popup is open; the wait lets a closing panel leave before the next
    // picture.
    auto closeTop = [&] {
        if (auto* top = tanchuang::nowPopup()) top->tyback();
        app->runFor(1.2, 0.6);
    };
    GameServices::current().dictionary->OpenMeaning("TEA", std::vector<int>{1});
    settle();
    expectButtonsInside(shot("dictionary-offer"));
    expectTextsInTheirBoxes();
    closeTop();
    DictionaryPanl::Open("TEA", {1});
    settle();
    expectButtonsInside(shot("dictionary-meaning"));
    expectTextsInTheirBoxes();
    closeTop();
    // Records the word as collected first, so that the level's dictionary has a page to show.
    provider->AddWord("TEA");
    GameServices::current().dictionary->OpenLevelDictionary();
    settle();
    app->runFor(1.2, 0.6);
    expectButtonsInside(shot("dictionary-pages"));
    expectTextsInTheirBoxes();
    open("Vocabulary");
    expectButtonsInside(shot("vocabulary"));
    expectTextsInTheirBoxes();
}

// The shop, offer, rating, quit, update and gift-code panels over the board of each look.
TEST_F(ScreenLookTest, ShopRatingAndGiftPanelsRead) {
    struct Look {
        int mode, skin;
        const char* board;
    };
    const Look looks[] = {{1, 0, "Game2"}, {1, 1, "Game2_New"}, {0, 0, "Game"}};
    // The built-in configuration fills the rating and update texts.
    NewCelue facade;
    // Stops with an exception if the packaged configuration can't be parsed, instead of picturing
    // panels with empty texts.
    facade.config = Server::Data::ConfigClass::Parse(
                        engine::Resources({ORVANTA_ASSETS_DIR}).loadText("Config/BeanConfig").value_or(""))
                        .value();
    const std::pair<const char*, PanelOpen> panels[] = {
        {"shop", PanelOpen::shangc},
        {"sale", PanelOpen::Spesale},
        {"rate", PanelOpen::Rate},
        {"quit", PanelOpen::quit},
        {"update", PanelOpen::gengxPanl},
        {"giftcode", PanelOpen::GiftCodePanel},
        {"network", PanelOpen::NetworkDisconnect},
        {"gift", PanelOpen::GiftCoinPanel},
    };
    for (const Look& look : looks) {
        // The home with the offer icon counting down.
        if (look.mode == 1) {
            SCOPED_TRACE("home with the offer");
            player(look.mode, look.skin);
            // The offer counts as running when its start time is now and its date is today, which
            // makes the icon on the home count down.
            PrefKeys::sctime.SetString(TimeConvertTool::ToTimeString(DateTime::Now()));
            PrefKeys::speDate.SetString(TimeConvertTool::ToShortDateString(DateTime::Now().Date()));
            open(look.skin ? "Start2_New" : "Start2");
            engine::Bitmap home =
                shot(std::to_string(look.mode) + "-" + std::to_string(look.skin) + "-home-offer");
            expectButtonsInside(home);
            expectTextsInTheirBoxes();
            EXPECT_TRUE(app->find("Canvas/SpecialIcon/Icon")->activeInHierarchy());
        }
        for (auto [name, which] : panels) {
            const std::string tag = std::to_string(look.mode) + "-" + std::to_string(look.skin) + "-" + name;
            SCOPED_TRACE(tag);
            player(look.mode, look.skin);
            ShareClass::guan = 0;
            open(look.board);
            // The shop with today's offer running: its tallest form.
            PrefKeys::sctime.SetString(TimeConvertTool::ToTimeString(DateTime::Now()));
            PrefKeys::speDate.SetString(TimeConvertTool::ToShortDateString(DateTime::Now().Date()));
            PrefKeys::hsales.SetInt(0);
            // Stands in for a loaded offer: the item, its new and old price and the extra share.
            // The coin number is derived from the item, as the panel shows both together.
            chelue::buyid = 12;
            chelue::nowM = 4.99f;
            chelue::oldM = 10.99f;
            chelue::Extr = "120";
            chelue::speCoinNum = chelue::OfferCoins(chelue::buyid);
            GiftCoinPanel::giftcoin = 500;
            ASSERT_NE(SkinnedLoads::Open(which), nullptr);
            app->step();
            // Only the gift-code panel passes this cast. Its error line is switched on so that the
            // picture includes the longest form of the panel.
            if (auto* code = dynamic_cast<GiftCodePanel*>(tanchuang::nowPopup())) code->showCodeWrong(0);
            app->runFor(1.2, 0.3);
            ASSERT_TRUE(app->finishLoads());
            app->step();
            engine::Bitmap frame = shot(tag);
            expectButtonsInside(frame);
            expectTextsInTheirBoxes();
        }
        // The big spender's shop, without the offer, after a restore found nothing; and the
        // question before the rating request.
        {
            const std::string tag = std::to_string(look.mode) + "-" + std::to_string(look.skin) + "-";
            SCOPED_TRACE(tag + "shop-big");
            player(look.mode, look.skin);
            ShareClass::guan = 0;
            open(look.board);
            // Marks the player as a big spender, which changes the shop's contents. The key is
            // deleted after the picture, so the next look starts without it.
            PrefKeys::buytypebig.SetInt(1);
            // No offer today: the shop in its shorter form.
            auto tomorrow = DateTime::FromTimePoint(DateTime::Now().ToTimePoint() + std::chrono::hours(30));
            // Thirty hours ahead is a later date at any time of day: from 10:00 it is 16:00
            // tomorrow, from 20:00 it is 02:00 the day after. With the start time two hours back
            // as well, no offer runs today.
            PrefKeys::speDate.SetString(TimeConvertTool::ToShortDateString(tomorrow.Date()));
            PrefKeys::sctime.SetString(TimeConvertTool::ToTimeString(
                DateTime::FromTimePoint(DateTime::Now().ToTimePoint() - std::chrono::hours(2))));
            PrefKeys::spetime.SetString(TimeConvertTool::ToTimeString(DateTime::Now()));
            ASSERT_NE(SkinnedLoads::Open(PanelOpen::shangc), nullptr);
            app->runFor(1.2, 0.3);
            auto* shop = dynamic_cast<shangcParent*>(tanchuang::nowPopup());
            ASSERT_NE(shop, nullptr);
            // Asks for a restore with nothing to give back, so the shop's message about it is in
            // the picture too.
            shop->restore();
            app->step();
            engine::Bitmap big = shot(tag + "shop-big");
            expectButtonsInside(big);
            expectTextsInTheirBoxes();
            PrefKeys::buytypebig.Delete();

            SCOPED_TRACE(tag + "likeapp");
            player(look.mode, look.skin);
            open(look.board);
            ASSERT_NE(tanchuang::CreatPanelForName("LikeAppDialog", 0, true), nullptr);
            app->runFor(1.2, 0.3);
            engine::Bitmap like = shot(tag + "likeapp");
            expectButtonsInside(like);
            expectTextsInTheirBoxes();
        }
    }
}

// The calendar with solved days and an earned chest, the daily board and its finish panel, in
// both skins.
TEST_F(ScreenLookTest, TheDailyScreensRead) {
    // The clock is fixed on 20 March 2025, inside the month that the calendar text below
    // describes. With the real date the solved days would lie in another month and not show.
    engine::Clock::set(DateTime{2025, 3, 20, 10}.ToTimePoint());
    quelt::model::LevelManager::SetLatestLevel(22);
    // Marks the opening dialog as shown and the calendar as converted, so that neither step gets
    // in the way of the pictures.
    PrefKeys::Orvanta_IsDailyOpenDialogHasShow.SetInt(1);
    PrefKeys::hasConvertCalendarKey.SetInt(1);
    // Three solved days in March 2025, the 3rd, 7th and 10th, with the fixed date as the newest.
    const std::string calendar =
        R"({"Years":[{"yearNum":2025,"Months":[{"MonthNum":3,"Days":[{"Day":3,"xing":1},{"Day":7,"xing":1},)"
        R"({"Day":10,"xing":1}],"Getxing":[0]}]}],"NewestDate":"03/20/2025"})";
    for (int skin : {0, 1}) {
        const std::string tag = "1-" + std::to_string(skin);
        for (const char* language : {"English", "German", "Russian", "Thai", "Japanese"}) {
            if (skin == 1 && std::string_view(language) != "English") continue;
            SCOPED_TRACE(tag + " calendar in " + language);
            ShareClass::languageNow(languageIndex(language));
            // The file is saved per language, so it is written again for each one. The temporary
            // stream closes at the end of this statement, so the text is complete on disk before
            // the calendar opens and reads it.
            std::ofstream(DailySave::FilePath(ShareClass::Getlanguage()), std::ios::binary) << calendar;
            player(1, skin);
            open(skin ? "DailySence_New" : "DailySence");
            app->runFor(2, 0.5);  // the bubble opens on the earned chest
            engine::Bitmap frame = shot(tag + "-daily-calendar-" + language);
            expectButtonsInside(frame);
            expectTextsInTheirBoxes();
        }
        ShareClass::languageNow(0);
        player(1, skin);
        open(skin ? "DailyGame_New" : "DailyGame");
        // One found word is enough for the contrast check; the rest are swiped only after the
        // board's picture.
        swipeWord(board().LevelWord().front());
        app->runFor(1.5, 0.75);
        app->step();
        engine::Bitmap boardFrame = shot(tag + "-daily-board");
        expectButtonsInside(boardFrame);
        expectFoundLettersReadable(boardFrame);
        // Goes over a copy, because the board changes while its words are being swiped. Words
        // already found, such as the first one, are left out.
        for (const auto& word : std::vector<std::string>(board().LevelWord()))
            if (!std::count(board().WordFinish().begin(), board().WordFinish().end(), word)) {
                swipeWord(word);
                app->runFor(0.5, 0.25);
            }
        ASSERT_TRUE(app->runUntil([] { return DailyFinishPanel::instance.get() != nullptr; }, 8, 0.25));
        // The finish panel exists before its sequence has run, so the picture waits until the
        // animation is over.
        app->runFor(7, 0.1);
        engine::Bitmap finish = shot(tag + "-daily-finish");
        expectButtonsInside(finish);
        expectTextsInTheirBoxes();
    }
    engine::Clock::reset();
}

// The coin spin (ready and at its second chance), the slot machine, the daily wheel and the cool-down panel
// over the board of each mode, each language once.
TEST_F(ScreenLookTest, TheSpinPanelsRead) {
    // Reports a video as ready for both kinds of request, so the panels show their video buttons
    // instead of the form without an ad.
    struct ReadyVideos : game_testing::RecordingAds {
        bool HasRewardAd() const override { return true; }
        bool HasSpinRewardAd() const override { return true; }
    };
    GameServices::current().ads.provide(std::make_unique<ReadyVideos>());
    NewCelue celue;
    celue.config = Server::Data::ConfigClass::Parse(
        engine::Resources({ORVANTA_ASSETS_DIR}).loadText("Config/BeanConfig").value_or(""));
    // A fixed seed makes the panels draw the same prizes in every run, which keeps the pictures
    // comparable.
    RewardPanel::seedRandom(5);
    // Each language appears once, with one of the two modes, which checks all five without
    // doubling the number of pictures.
    for (auto [mode, language] : {std::pair{1, "English"}, std::pair{1, "Russian"}, std::pair{1, "Thai"},
                                  std::pair{0, "German"}, std::pair{0, "Japanese"}}) {
        SCOPED_TRACE(std::to_string(mode) + " " + language);
        ShareClass::languageNow(languageIndex(language));
        const std::string tag = std::to_string(mode) + "-";
        for (const char* panel : {"Choujiang", "dayslot", "jilitishi", "LuckDay"}) {
            player(mode, 0);
            ShareClass::guan = 0;
            open(mode ? "Game2" : "Game");
            tanchuang::nowList.clear();
            // The panel's time is static and is set before the panel is created, so that it opens
            // with a wait left to show.
            if (std::string_view(panel) == "jilitishi") jilitishi::time = 75;
            ASSERT_NE(tanchuang::CreatPanelForName(panel, 0, true), nullptr);
            app->runFor(1.2, 0.6);
            app->step();
            look(tag + panel + "-" + language);
            auto* spin = dynamic_cast<choujiang*>(tanchuang::nowPopup());
            // Only the coin spin is taken on to its second chance, and in English, Russian and
            // German only; the others end with the first picture.
            if (!spin || std::string_view(language) == "Thai" || std::string_view(language) == "Japanese")
                continue;
            // Sets the value by hand before the spin and then runs just past kAfterSpin, when the
            // second chance is on show.
            spin->n = 47;
            spin->spin();
            app->runFor(choujiang::kAfterSpin + 0.2, 0.25);
            app->step();
            look(tag + "Choujiang-second-chance-" + language);
        }
    }
    ShareClass::languageNow(0);
}

// The homes with the free-coins button ready and during its cool-down, and the classic
// level-complete panel at the end of a pack with its spin.
TEST_F(ScreenLookTest, TheFreeCoinsButtonAndThePackEndSpinRead) {
    struct ReadyVideos : game_testing::RecordingAds {
        bool HasRewardAd() const override { return true; }
    };
    GameServices::current().ads.provide(std::make_unique<ReadyVideos>());
    for (auto [mode, skin, home] : {std::tuple{1, 0, "Start2"}, std::tuple{1, 1, "Start2_New"},
                                    std::tuple{0, 0, "Start"}, std::tuple{0, 1, "Start_New"}}) {
        SCOPED_TRACE(home);
        for (int coolDown : {0, 1}) {
            if (coolDown) {
                // The button waits until the stored time has passed. With 1500 seconds ahead it
                // shows about 25 minutes left, and without the key it is ready.
                const auto at =
                    DateTime::FromTimePoint(DateTime::Now().ToTimePoint() + std::chrono::seconds(1500));
                PrefKeys::Freetime.SetString(TimeConvertTool::ToTimeString(at));
            } else {
                PrefKeys::Freetime.Delete();
            }
            player(mode, skin);
            open(home);
            look(std::to_string(mode) + "-" + std::to_string(skin) + "-home-free-coins-" +
                 (coolDown ? "cool-down" : "ready"));
        }
    }
    // The last home leaves a cool-down stored; it is removed so that the finish panel below opens
    // without one.
    PrefKeys::Freetime.Delete();

    player(0, 0);
    ShareClass::guan = 0;
    open("Game");
    tanchuang::nowList.clear();
    // The flags are set directly instead of playing a whole pack, and must be in place before the
    // panel opens, which chooses its pack-end form from them.
    finishparent::pageFflag = finishparent::passedNewest = true;
    ASSERT_NE(finishparent::Open(), nullptr);
    app->runFor(1.2, 0.6);
    app->step();
    look("0-finishpanl-pack-end-spin-English");
    tanchuang::nowList.clear();
}

// The daily board's menu and the daily help in both skins; the finish panel with the sibling
// apps' strip, and its level dictionary over it.
TEST_F(ScreenLookTest, TheDailyMenuHelpAndFinishWithTheStripRead) {
    ShareClass::languageNow(0);
    engine::Clock::set(DateTime{2025, 3, 20, 10}.ToTimePoint());
    quelt::model::LevelManager::SetLatestLevel(22);
    PrefKeys::Orvanta_IsDailyOpenDialogHasShow.SetInt(1);
    PrefKeys::hasConvertCalendarKey.SetInt(1);
    for (int skin : {0, 1}) {
        const std::string tag = "1-" + std::to_string(skin);
        SCOPED_TRACE(tag);
        player(1, skin);
        // The daily scenes have their own template for each skin, so the name changes along with
        // it.
        open(skin ? "DailyGame_New" : "DailyGame");
        tapObject("Canvas/DailyMenuBtn");
        app->runFor(1.2, 0.3);
        app->step();
        engine::Bitmap menu = shot(tag + "-daily-menu");
        expectButtonsInside(menu);
        expectTextsInTheirBoxes();
        auto* panel = tanchuang::nowPopup();
        ASSERT_NE(panel, nullptr);
        // The help is opened from the menu's own button, as a player would do it. The position is
        // empty when the button can't be placed on the screen, hence the check before the tap.
        auto at = testing_support::HeadlessApp::screenCenterOf(*panel->gameObject().find("Help"));
        ASSERT_TRUE(at);
        app->tap(*at);
        app->runFor(1.5, 0.3);
        app->step();
        engine::Bitmap help = shot(tag + "-daily-help");
        expectButtonsInside(help);
        expectTextsInTheirBoxes();
    }
    // Started only after both skins have been pictured, so that the promotion doesn't appear in
    // the menu and help pictures.
    PushUtil::PushManager* manager = offlinePromotion();
    ASSERT_NE(manager, nullptr);
    player(1, 0);
    open("DailyGame");
    // Solves the whole board from a copy of its word list, since each swipe changes the board
    // behind it.
    for (const auto& word : std::vector<std::string>(board().LevelWord())) {
        swipeWord(word);
        app->runFor(0.5, 0.25);
    }
    ASSERT_TRUE(app->runUntil([] { return DailyFinishPanel::instance.get() != nullptr; }, 8, 0.25));
    app->runFor(7, 0.1);
    // All four apps must be in the strip, otherwise the picture would check a panel that is
    // shorter than the real one.
    ASSERT_EQ(manager->ShowedCount(), 4);
    engine::Bitmap finish = shot("1-0-daily-finish-promotion");
    expectButtonsInside(finish);
    expectTextsInTheirBoxes();
    // Tapping the finish panel's dictionary button opens the level's pages over it, with the strip
    // still below.
    auto at = testing_support::HeadlessApp::screenCenterOf(*DailyFinishPanel::instance->dicBtnObj);
    ASSERT_TRUE(at);
    app->tap(*at);
    app->runFor(1.5, 0.3);
    app->step();
    engine::Bitmap pages = shot("1-0-daily-finish-dictionary");
    expectButtonsInside(pages);
    engine::Clock::reset();
}

}  // namespace
}  // namespace home_testing
