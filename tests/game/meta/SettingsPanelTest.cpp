// The settings, pause, help, language and cloud-save panels through the shipped composition:
// the real scenes and templates, game::attach, and only the platform's fakes.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/state/LevelLanguage.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/tanchuang.h"
#include "game/meta/cloud/FbSavepanl.h"
#include "game/meta/settings/Changelange.h"
#include "game/meta/settings/Setting.h"
#include "game/meta/settings/SettingP.h"
#include "game/meta/settings/helpParent.h"
#include "platform/mail/FakeMailer.h"
#include "tests/game/BoardFixture.h"
#include "tests/support/HeadlessApp.h"

namespace {

using testing_support::HeadlessApp;

// Loads real scenes on a headless app, taps their buttons at their places on the screen and
// compares the popup stack, preferences, scene names and sprites with what a player should find.
// openScene() puts mode and skin in place before it loads, settle() finishes loads and runs
// frames, and tapInTop() looks its button up in whichever panel is on top at that moment. The
// popup list and the theme values are static and outlive the app of a single test, so SetUp() and
// TearDown() bring them back to a known state. Pointers into a panel hold only while that panel is
// open, which is why top() is asked again after each change.
class SettingsPanelTest : public testing::Test {
protected:
    // Panels left in the static list by an earlier test would otherwise count as open here, and
    // top() would return one of them.
    void SetUp() override {
        tanchuang::nowList.clear();
        board_testing::BoardTest::takeTodaysRewards();
    }
    // Mode 1 and skin 0 are also the defaults of openScene(), so a test that chose others leaves
    // nothing behind for the next one.
    void TearDown() override {
        ShareClass::Theme = 1;
        ThemeManager::themeIndex = 0;
    }

    // Mode and skin are each written twice, to the preference and to the static copy, so that code
    // reading either one sees the same value. This has to happen before LoadScene(), as the
    // scene's own code may read them while it starts.
    void openScene(const std::string& scene, int mode = 1, int skin = 0) {
        app.engine().prefs().SetInt(std::string(ThemeManager::THEMEINDEX), skin);
        PrefKeys::Themetype.SetInt(mode);
        ShareClass::Theme = mode;
        ThemeManager::themeIndex = skin;
        // A player past the first-swipe guide, which would hold the board's buttons.
        app.engine().prefs().SetInt("huaciyd", 1);
        app.engine().scenes().LoadScene(scene);
        app.step();
        settle(2.5);
        // An ASSERT inside a helper leaves only the helper: the failure is recorded, but the
        // calling test goes on with its next line.
        ASSERT_EQ(app.engine().scenes().activeSceneName(), scene);
    }
    // Loads are finished twice: first those already waiting, so that the time runs on a complete
    // scene, then those that the frames in between have started.
    void settle(double seconds) {
        ASSERT_TRUE(app.finishLoads());
        app.runFor(seconds);
        ASSERT_TRUE(app.finishLoads());
    }
    // The panel on top of the popup stack.
    engine::GameObject* top() {
        // Null means that no panel is open, which the tests also use to check that a panel has
        // closed.
        auto* panel = tanchuang::nowPopup();
        return panel ? &panel->gameObject() : nullptr;
    }
    // A wrong path fails here with a message instead of crashing on a null object. The half second
    // afterwards gives a panel time to open or close before the next look.
    void tap(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        auto at = HeadlessApp::screenCenterOf(*object);
        ASSERT_TRUE(at);
        app.tap(*at);
        app.runFor(0.5);
    }
    void tapInTop(const std::string& path) {
        ASSERT_NE(top(), nullptr);
        tap(top()->find(path));
    }

    // Built with the default options, so no frames are drawn. The support mail test of this
    // fixture relies on that to get a mail without an attachment.
    HeadlessApp app;
};

TEST_F(SettingsPanelTest, BoardPauseSwitchesSoundOffAndQuitsHome) {
    // Starts from on, so that the tap has to write a 0 and the value read after the change of
    // scene shows that the switch held.
    PrefKeys::Sound.SetInt(1);
    openScene("Game2");
    tap(app.find("PauseBtn"));
    ASSERT_NE(top(), nullptr);
    EXPECT_EQ(top()->name(), "Theme_Pause(Clone)");
    tapInTop("Sound");
    EXPECT_EQ(PrefKeys::Sound.GetInt(), 0);
    app.engine().prefs().Save();
    tapInTop("Quit");
    // Quitting loads another scene. The time lets that begin, and settle() then finishes its loads
    // before the name is read.
    app.runFor(2);
    settle(0.5);
    EXPECT_EQ(app.engine().scenes().activeSceneName(), "Start2");
    EXPECT_EQ(PrefKeys::Sound.GetInt(), 0);
}

TEST_F(SettingsPanelTest, TheBackKeyOpensThePause) {
    // Mode 0 with the scene "Game" brings the panel "Pause", where mode 1 with "Game2" brings
    // "Theme_Pause".
    openScene("Game", 0);
    app.back();
    app.runFor(0.5);
    ASSERT_NE(top(), nullptr);
    EXPECT_EQ(top()->name(), "Pause(Clone)");
}

TEST_F(SettingsPanelTest, EachSwitchFlipsItsPreference) {
    struct Row {
        const char* button;
        const PrefKey& key;
        int before;  // -1: never set
        int after;
    };
    // Only 1 counts as on: a notification value of 7 turns into 1, not 0, and music that was never
    // set is off and turns into 1. After a tap the stored value is 0 or 1, whatever was there
    // before.
    const Row rows[] = {
        {"Sound", PrefKeys::Sound, 1, 0},
        {"Sound", PrefKeys::Sound, 0, 1},
        {"Music", PrefKeys::IsBGMOn, 1, 0},
        {"Music", PrefKeys::IsBGMOn, -1, 1},
        {"Notification", PrefKeys::IsAllowNoti, 1, 0},
        {"Notification", PrefKeys::IsAllowNoti, 7, 1},
    };
    openScene("Start2");
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.button) + " from " + std::to_string(row.before));
        // A key that was never written is a state of its own, so it is deleted rather than set to
        // some number. The value is put in place before the panel opens, so the panel starts from
        // it.
        if (row.before < 0)
            row.key.Delete();
        else
            row.key.SetInt(row.before);
        tap(app.find("SettingBtn"));
        ASSERT_NE(top(), nullptr);
        EXPECT_EQ(top()->name(), "Theme_Setting(Clone)");
        tapInTop(row.button);
        EXPECT_EQ(row.key.GetInt(), row.after);
        tapInTop("Close");
        // The stack has to be empty again, because the next row opens the panel anew from the
        // scene's button.
        EXPECT_EQ(top(), nullptr);
    }
}

TEST_F(SettingsPanelTest, QuitLeadsWhereTheBoardBelongs) {
    struct Row {
        const char* scene;
        int mode, skin;
        const char* quitTo;
    };
    // Mode 0 goes back to the level list "Guan". In mode 1 the skin decides: 0 leads to "Start2",
    // 1 to "Start2_New".
    const Row rows[] = {{"Game", 0, 0, "Guan"}, {"Game2", 1, 0, "Start2"}, {"Game2_New", 1, 1, "Start2_New"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        // The rows share one app, so each pass starts with an empty stack, whatever the pause
        // panel of the previous scene left in it.
        tanchuang::nowList.clear();
        openScene(row.scene, row.mode, row.skin);
        tap(app.find("PauseBtn"));
        tapInTop("Quit");
        app.runFor(2);
        settle(0.5);
        EXPECT_EQ(app.engine().scenes().activeSceneName(), row.quitTo);
    }
}

TEST_F(SettingsPanelTest, SupportMailCarriesTheCaptureAndGivesTheOverlayBack) {
    auto& mailer = static_cast<platform::FakeMailer&>(*app.services().mail);
    // Both outcomes must leave the same state behind: overlay hidden and back at scale 1, capture
    // file gone. The failing pass adds nothing to the sent list, which is why one mail is expected
    // after the two passes.
    for (bool sends : {true, false}) {
        SCOPED_TRACE(sends ? "sent" : "mail program fails");
        mailer.succeeds = sends;
        openScene("Start2");
        tap(app.find("SettingBtn"));
        tapInTop("Buttons/Contact");
        app.runFor(0.5);
        // Fetched again in each pass, since openScene() has loaded the scene anew.
        auto* overlay = ShareClass::zhepanl.get();
        ASSERT_NE(overlay, nullptr);
        EXPECT_FALSE(overlay->activeSelf());
        EXPECT_EQ(overlay->rectTransform().localScale.x, 1.f);
        EXPECT_FALSE(std::filesystem::exists(app.engine().dataDir() / "EmailScreenCapture.jpg"));
    }
    // Without drawn frames there is no capture: the mail goes without it.
    ASSERT_EQ(mailer.sent.size(), 1u);
    EXPECT_TRUE(mailer.sent[0].attachment.empty());
    EXPECT_EQ(mailer.sent[0].subject, "Support (Pallidor)");
    EXPECT_EQ(mailer.sent[0].to, app.engine().settings().getString("support.address"));
    EXPECT_NE(mailer.sent[0].body.find("Please don't delete the important info below!"), std::string::npos);
}

// Drawn frames: the capture is attached, and gone from the data folder once the mail is sent.
TEST(SupportMailTest, AttachesTheScreenCapture) {
    // Drawing is chosen when the app is built, so this test makes its own app with its own tap
    // helper instead of using the fixture, whose app draws nothing.
    testing_support::HeadlessOptions options;
    options.pixels = true;
    HeadlessApp app(options);
    tanchuang::nowList.clear();
    board_testing::BoardTest::takeTodaysRewards();
    std::filesystem::path attached;
    auto& mailer = static_cast<platform::FakeMailer&>(*app.services().mail);
    app.engine().scenes().LoadScene("Start2");
    app.step();
    ASSERT_TRUE(app.finishLoads());
    app.runFor(0.5, 0.25);
    auto tap = [&](engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        app.tap(*HeadlessApp::screenCenterOf(*object));
        app.runFor(0.6, 0.2);
    };
    tap(app.find("SettingBtn"));
    ASSERT_NE(tanchuang::nowPopup(), nullptr);
    tap(tanchuang::nowPopup()->gameObject().find("Buttons/Contact"));
    app.runFor(0.4, 0.2);
    ASSERT_EQ(mailer.sent.size(), 1u);
    // The mail keeps only the path. It still compares equal after the file has been deleted, which
    // the next line checks.
    EXPECT_EQ(mailer.sent[0].attachment, app.engine().dataDir() / "EmailScreenCapture.jpg");
    EXPECT_FALSE(std::filesystem::exists(mailer.sent[0].attachment));
}

TEST_F(SettingsPanelTest, SkinButtonClearsTheRedDotOnce) {
    openScene("Start2");
    int raised = 0;
    engine::Subscription counted(ShareClass::redPointEvent, [&] { ++raised; });
    // The first visit shows the dot, and opening the skins clears it, raises the event and stores
    // the key. The second visit finds no dot and raises nothing, so the counter ends at 1.
    for (int time = 0; time < 2; ++time) {
        // The skin panel of the previous pass is still open at this point and would otherwise stay
        // on the stack.
        tanchuang::nowList.clear();
        openScene("Start2");
        tap(app.find("SettingBtn"));
        EXPECT_EQ(top()->find("Buttons/Skins/RedPoint")->activeSelf(), time == 0);
        tapInTop("Buttons/Skins");
        app.runFor(0.5);
        ASSERT_NE(top(), nullptr);
        EXPECT_EQ(top()->name(), "ChangeTheme(Clone)");
    }
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(PrefKeys::IsDiableRedpoint_Orvanta2.Exists());
}

TEST_F(SettingsPanelTest, HelpPaging) {
    struct Row {
        int page, n, want;
        bool moves;
    };
    // The pages run from 0 to 2. A step past either end keeps the page and reports no move: page 2
    // plus 1 stays 2. A step of 0 keeps the page too, but does report a move.
    for (const Row& row :
         {Row{0, 1, 1, true}, Row{2, 1, 2, false}, Row{0, -1, 0, false}, Row{1, 0, 1, true}}) {
        bool moves = false;
        EXPECT_EQ(helpParent::PageAfter(row.page, row.n, &moves), row.want);
        EXPECT_EQ(moves, row.moves);
    }
    openScene("Start2");
    tap(app.find("SettingBtn"));
    tapInTop("Buttons/Help");
    app.runFor(1);
    ASSERT_NE(top(), nullptr);
    auto* help = top()->GetComponent<helpParent>();
    ASSERT_NE(help, nullptr);
    // This reference belongs to the open help panel and is read until the end of the swipe, so the
    // panel must not be closed in between.
    auto& strip = top()->find("View/Pages")->rectTransform();
    // The hand is on its way to the first key, which lights as it passes.
    engine::GameObject* hand = top()->find("View/Pages/Page0/Hand");
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_GT(hand->rectTransform().anchoredPosition.x, -350);
    // An arrow tap turns one page; its release is not also a swipe.
    tapInTop("Next");
    app.runFor(0.5);
    EXPECT_EQ(help->type, 1);
    // A page is 800 wide and the strip moves left by that much for each page: page 1 stands at
    // -800, page 2 at -1600.
    EXPECT_FLOAT_EQ(strip.anchoredPosition.x, -800);
    tapInTop("Next");
    app.runFor(0.5);
    EXPECT_EQ(help->type, 2);
    EXPECT_FALSE(top()->find("Next")->activeSelf());
    // A swipe to the left on the last page stays there.
    auto centre = *HeadlessApp::screenCenterOf(*top()->find("View"));
    // Press, move and release each get a frame of their own, so the panel sees a drag of 200 to
    // the left and not a tap.
    app.press(centre);
    app.step();
    app.move({centre.x - 200, centre.y});
    app.step();
    app.release({centre.x - 200, centre.y});
    app.runFor(0.5);
    EXPECT_EQ(help->type, 2);
    EXPECT_FLOAT_EQ(strip.anchoredPosition.x, -1600);
    // The keys carry the letters of "HelpWord".
    EXPECT_EQ(top()->find("View/Pages/Page0/Key0/Letter")->GetComponent<engine::Text>()->text, "W");
    EXPECT_EQ(top()->find("View/Pages/Page0/Key3/Letter")->GetComponent<engine::Text>()->text, "D");
}

TEST_F(SettingsPanelTest, LanguagePickerScrollsToTheLanguageAndSwitchesEveryText) {
    struct Row {
        int language, first;
        float position;
    };
    // One column of 17 rows that scrolls far.
    for (const Row& row : {Row{0, 0, 0}, Row{1, 0, 0}, Row{8, 6, 900}, Row{16, 12, 2100}}) {
        // With rows of 130 and gaps of 20, one row takes 150, and the grid stops two rows before
        // the language: language 8 gives 6 × 150 = 900, language 16 gives 14 × 150 = 2100, and
        // language 1 would fall below 0 and stays at 0. The first row to pop in is a separate
        // value: for language 16 it is 12, not 14.
        EXPECT_EQ(Changelange::FirstPopIn(row.language), row.first) << row.language;
        EXPECT_FLOAT_EQ(Changelange::GridPosition(row.language, 130, 20, 1, 5000), row.position)
            << row.language;
    }
    // Both upper limits: 14 rows of 420 make 5880, which is cut to kMaxScroll, and the 2100 of the
    // next line is cut to the 600 passed in as the last argument.
    EXPECT_FLOAT_EQ(Changelange::GridPosition(16, 400, 20, 1, 5000), Changelange::kMaxScroll);
    EXPECT_FLOAT_EQ(Changelange::GridPosition(16, 130, 20, 1, 600), 600);
    // The shipped grid shows every language at once: it never scrolls.
    EXPECT_FLOAT_EQ(Changelange::GridPosition(16, 100, 12, 2, -10), 0);

    openScene("Start2");
    // The label belongs to the scene beneath the panels, so the pointer stays good while they open
    // and close, and its text has to change without a reload of the scene.
    auto* label = app.find("SettingBtn/Label")->GetComponent<engine::Text>();
    EXPECT_EQ(label->text, "Settings");
    int changes = 0;
    engine::Subscription counted(ShareClass::changeEvent, [&] { ++changes; });
    tap(app.find("SettingBtn"));
    tapInTop("Buttons/Language");
    app.runFor(1);
    ASSERT_NE(top(), nullptr);
    EXPECT_EQ(top()->name(), "changelangue(Clone)");
    EXPECT_NEAR(top()->find("View/Grid")->rectTransform().anchoredPosition.y, 0, 0.01);
    tapInTop("View/Grid/Lang1");
    tapInTop("Close");
    app.runFor(0.5);
    EXPECT_EQ(PrefKeys::language.GetInt(), 1);
    EXPECT_EQ(ShareClass::languageNow(), 1);
    // Choosing the language and closing the picker together raise the event once, so the texts are
    // not switched a second time.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(label->text, "Einstellungen");
}

// Which flag stands for which language, read at points of each flag that only its country's
// colours fill (fractions of its width and height, from the top left).
struct FlagProbe {
    int language;
    float x, y;
    engine::Color colour;
};
// Languages with stripes are probed at several heights, so that the order of the colours counts
// too: Germany at 0.15, 0.5 and 0.85 of the height must give black, red and gold from top to
// bottom.
const FlagProbe kFlagProbes[] = {
    {0, 0.2f, 0.2f, engine::Color::rgba8(0x3c, 0x3b, 0x6e)},    // the United States' canton
    {1, 0.5f, 0.15f, engine::Color::rgba8(0x14, 0x14, 0x14)},   // Germany: black,
    {1, 0.5f, 0.5f, engine::Color::rgba8(0xed, 0x1f, 0x24)},    // red,
    {1, 0.5f, 0.85f, engine::Color::rgba8(0xff, 0xcd, 0x05)},   // gold
    {2, 0.15f, 0.5f, engine::Color::rgba8(0x00, 0x24, 0x95)},   // France's blue
    {3, 0.15f, 0.5f, engine::Color::rgba8(0x00, 0x92, 0x46)},   // Italy's green
    {9, 0.36f, 0.5f, engine::Color::rgba8(0xfe, 0xcc, 0x00)},   // Sweden's cross
    {14, 0.5f, 0.5f, engine::Color::rgba8(0x22, 0x40, 0x8c)},   // Russia's blue
    {15, 0.5f, 0.5f, engine::Color::rgba8(0x29, 0x26, 0x48)},   // Thailand's blue,
    {15, 0.5f, 0.07f, engine::Color::rgba8(0xa7, 0x12, 0x2d)},  // red
    {16, 0.5f, 0.5f, engine::Color::rgba8(0xed, 0x1b, 0x2f)},   // Japan's sun
    {16, 0.15f, 0.2f, engine::Color::rgba8(0xee, 0xee, 0xee)},
};

TEST_F(SettingsPanelTest, TheClassicSettingsShowTheFlagOfTheLanguageChosen) {
    openScene("Start", 0);
    tap(app.find("SettingBtn"));
    ASSERT_NE(top(), nullptr);
    auto* setting = top()->GetComponent<Setting>();
    ASSERT_NE(setting, nullptr);
    // A copy, because the settings panel gives way to the picker further down while the names are
    // needed until the last line.
    const std::vector<std::string> flags = setting->Contryspr;
    ASSERT_EQ(flags.size(), size_t(quelt::model::kLanguageCount));

    // Every language has a flag picture of its own, wider than tall as flags are.
    std::vector<engine::SpritePtr> pictures;
    // Bytes in a string: GCC 12's Release build warns falsely on sets of byte vectors.
    std::set<std::string> distinct;
    // A failed ASSERT ends the test here, so the pictures stay in the same order as the names and
    // can be indexed by language below.
    for (const auto& name : flags) {
        SCOPED_TRACE(name);
        auto sprite = app.engine().resources().loadSprite(name);
        ASSERT_TRUE(sprite && sprite->bitmap);
        EXPECT_GT(sprite->rect.w, sprite->rect.h * 1.2f);
        std::string pixels;
        for (int y = 0; y < int(sprite->rect.h); ++y)
            for (int x = 0; x < int(sprite->rect.w); ++x) {
                // Pixels are read from the sprite's own rectangle within the bitmap, so pictures
                // that share one sheet are still compared by their own part of it.
                engine::Color c = sprite->bitmap->pixel(int(sprite->rect.x) + x, int(sprite->rect.y) + y);
                for (float v : {c.r, c.g, c.b, c.a}) pixels.push_back(char(uint8_t(v * 255)));
            }
        // The set drops equal strings: two languages with the same picture would leave it one
        // short of the number of names.
        distinct.insert(std::move(pixels));
        pictures.push_back(sprite);
    }
    EXPECT_EQ(distinct.size(), flags.size());
    for (const FlagProbe& probe : kFlagProbes) {
        const auto& sprite = pictures[size_t(probe.language)];
        // The fractions are scaled to the sprite and shifted to its corner: x of 0.36 in a picture
        // 100 wide reads the column 36 to the right of rect.x.
        engine::Color c = sprite->bitmap->pixel(int(sprite->rect.x + probe.x * sprite->rect.w),
                                                int(sprite->rect.y + probe.y * sprite->rect.h));
        SCOPED_TRACE("language " + std::to_string(probe.language));
        // Channels run from 0 to 1, so 0.06 allows about 15 of 255 steps, enough for small
        // differences in shade but not for another stripe.
        EXPECT_NEAR(c.r, probe.colour.r, 0.06f);
        EXPECT_NEAR(c.g, probe.colour.g, 0.06f);
        EXPECT_NEAR(c.b, probe.colour.b, 0.06f);
    }

    // Looks the flag up afresh at each call, as the panel is closed and opened again during the
    // test. If the panel, flag, image or sprite is missing, the result is "(none)", which then
    // fails as a wrong name instead of crashing.
    auto shown = [&] {
        auto* flag = top() ? top()->find("Buttons/Language/Flag") : nullptr;
        auto* image = flag ? flag->GetComponent<engine::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name : std::string("(none)");
    };
    EXPECT_EQ(shown(), flags[0]);
    // A change while the panel is open shows at once.
    ShareClass::languageNow(15);
    EXPECT_EQ(shown(), flags[15]);
    ShareClass::languageNow(0);
    EXPECT_EQ(shown(), flags[0]);

    // The picker's buttons carry the same flags; the language chosen there brings its flag.
    tapInTop("Buttons/Language");
    app.runFor(1);
    ASSERT_NE(top(), nullptr);
    ASSERT_EQ(top()->name(), "changelangue(Clone)");
    for (size_t i = 0; i < flags.size(); ++i) {
        auto* flag = top()->find("View/Grid/Lang" + std::to_string(i) + "/Flag");
        ASSERT_NE(flag, nullptr) << i;
        EXPECT_EQ(flag->GetComponent<engine::Image>()->sprite()->name, flags[i]);
    }
    tapInTop("View/Grid/Lang1");
    tapInTop("Close");
    app.runFor(0.5);
    ASSERT_EQ(ShareClass::languageNow(), 1);
    // The settings are opened again from the scene, so this checks the flag that a newly opened
    // panel starts with, not one updated while open.
    tap(app.find("SettingBtn"));
    ASSERT_NE(top(), nullptr);
    EXPECT_EQ(shown(), flags[1]);
}

TEST_F(SettingsPanelTest, APanelOpenedOverAnotherLeavesItStanding) {
    openScene("Game2");
    ASSERT_NE(tanchuang::CreatPanelForName("finishpanl", 0, false), nullptr);
    app.runFor(0.5);
    auto* under = tanchuang::nowPopup();
    ASSERT_NE(under, nullptr);
    // The handle turns false once its object is destroyed, which the plain pointer could not show.
    engine::Handle<tanchuang> kept(under);
    FbSavepanl::open(1);
    app.runFor(1);
    tapInTop("SaveView/Save");
    app.runFor(0.5);
    EXPECT_TRUE(kept);
    // The overlay must stay, because the lower panel is still open, and that panel has to be the
    // top of the stack again.
    EXPECT_TRUE(ShareClass::zhepanl->activeSelf());
    EXPECT_EQ(tanchuang::nowPopup(), kept.get());
}

}  // namespace
