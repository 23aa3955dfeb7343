// The daily board's panels on the shipped composition: the pause panel that its pause button and
// the back key open (the board takes no word while it stands and plays on after it), where its
// quit leads in each skin, and the board's own menu with the daily help.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/null/NullAudio.h"
#include "engine/ui/Image.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/tanchuang.h"
#include "game/daily/DailyPause.h"
#include "game/puzzle/board/GameScene.h"
#include "tests/game/daily/DailyFixture.h"

namespace {

class DailyPanelsTest : public daily_testing::DailyTest {
protected:
    // The sound player start-up makes, so that the clicks are heard.
    DailyPanelsTest() {
        app->engine().Instantiate("templates/common/SoundPlayer", nullptr);
        app->step(2);
    }
    ~DailyPanelsTest() override { ThemeManager::themeIndex = 0; }

    // The daily board of a skin, loaded as the calendar's Play loads it.
    void boardInSkin(int skin) {
        app->engine().prefs().SetInt(std::string(ThemeManager::THEMEINDEX), skin);
        ThemeManager::themeIndex = skin;
        tanchuang::nowList.clear();
        const std::string name = skin ? "DailyGame_New" : "DailyGame";
        app->engine().scenes().LoadScene(name);
        ASSERT_TRUE(reach(name)) << "on " << scene();
        ASSERT_TRUE(app->runUntil([] { return GameScene::single.get() != nullptr; }, 2));
        app->runFor(1.5);
    }
    // The template name of the panel on top ("" when none is open).
    static std::string topPanel() {
        tanchuang* top = tanchuang::nowPopup();
        for (auto it = tanchuang::nowList.rbegin(); it != tanchuang::nowList.rend(); ++it)
            if (it->panel.get() == top && top) return it->name;
        return "";
    }
    void tapInTop(const std::string& path) {
        tanchuang* top = tanchuang::nowPopup();
        ASSERT_NE(top, nullptr);
        engine::GameObject* target = top->gameObject().find(path);
        ASSERT_NE(target, nullptr) << path;
        tap(target);
    }
    bool overlayShown() const { return ShareClass::zhepanl && ShareClass::zhepanl->activeSelf(); }
    int clicks() {
        int n = 0;
        for (auto& call : dynamic_cast<engine::NullAudio&>(app->engine().audio()).calls())
            n += call.kind == engine::AudioCallKind::PlayEffect &&
                 std::filesystem::path(call.file).filename() == "0.wav";
        return n;
    }
    bool found(const std::string& word) {
        for (const auto& w : board().WordFinish())
            if (w == word) return true;
        return false;
    }
};

TEST_F(DailyPanelsTest, TheBoardStandsStillUnderThePausePanelAndPlaysOnAfterIt) {
    toCalendar();
    toBoard();
    const std::vector<std::string> words = board().LevelWord();
    ASSERT_GE(words.size(), 3u);
    struct Way {
        const char* name;
        bool byKey;
    };
    size_t next = 0;
    for (const Way way : {Way{"the pause button and Continue", false}, Way{"the back key both ways", true}}) {
        SCOPED_TRACE(way.name);
        // The back key, or a press on the button.
        auto press = [&](const std::function<void()>& tapButton) {
            if (way.byKey)
                app->back();
            else
                tapButton();
        };
        press([&] { tapPath("Canvas/PauseBtn"); });
        app->runFor(0.8);
        ASSERT_EQ(topPanel(), "PauseDailyGame");
        swipeWord(words[next]);
        app->runFor(0.4);
        EXPECT_FALSE(found(words[next])) << "a word went in under the pause panel";
        press([&] { tapInTop("Continue"); });
        app->runFor(0.6);
        EXPECT_EQ(topPanel(), "");
        EXPECT_FALSE(overlayShown());
        swipeWord(words[next]);
        app->runFor(0.4);
        EXPECT_TRUE(found(words[next])) << "the board did not play on";
        ++next;
    }
    // The last word: from then on the back key no longer pauses the solved board.
    for (; next < words.size(); ++next) {
        swipeWord(words[next]);
        app->runFor(0.4);
    }
    for (int i = 0; i < 10 && !tanchuang::nowPopup(); ++i) {
        app->back();
        app->step(3);
        EXPECT_NE(topPanel(), "PauseDailyGame");
    }
}

TEST_F(DailyPanelsTest, QuittingLeadsBackToTheCalendar) {
    struct Row {
        const char* button;  // the pause button, or the board's own menu
        int skin;
        const char* panel;
        const char* calendar;
    };
    // The menu's quit loads the default calendar in either skin, as its load is listed.
    const Row rows[] = {{"PauseBtn", 0, "PauseDailyGame", "DailySence"},
                        {"PauseBtn", 1, "PauseDailyGame_New", "DailySence_New"},
                        {"DailyMenuBtn", 0, "DailyPause", "DailySence"},
                        {"DailyMenuBtn", 1, "DailyPause", "DailySence"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.button) + " in skin " + std::to_string(row.skin));
        boardInSkin(row.skin);
        tapPath(std::string("Canvas/") + row.button);
        app->runFor(0.8);
        ASSERT_EQ(topPanel(), row.panel);
        tapInTop("Quit");
        EXPECT_TRUE(reach(row.calendar, 4)) << "on " << scene();
    }
}

TEST_F(DailyPanelsTest, EachButtonOfTheDailyMenuDoesItsOwnThing) {
    struct Row {
        const char* press;  // a button of the menu, or "back" for the back key
        int soundBefore;
        int soundAfter;
        int clicksHeard;
        const char* onTop;  // the panel on top afterwards
        bool storePage;
        const char* soundIcon;  // the sound button's icon afterwards ("" when the menu is gone)
    };
    const Row rows[] = {
        {"Sound", 1, 0, 0, "DailyPause", false, "Sprite/icons#volume-off"},
        {"Sound", 0, 1, 1, "DailyPause", false, "Sprite/icons#volume"},
        {"Rate", 1, 1, 2, "DailyPause", true, "Sprite/icons#volume"},
        {"Continue", 1, 1, 1, "", false, ""},
        {"back", 1, 1, 1, "", false, ""},
        {"Help", 1, 1, 1, "DailyHp", false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.press) + " with sound " + std::to_string(row.soundBefore));
        boardInSkin(0);
        PrefKeys::Sound.SetInt(row.soundBefore);
        tapPath("Canvas/DailyMenuBtn");
        app->runFor(0.8);
        ASSERT_EQ(topPanel(), "DailyPause");
        engine::Handle<DailyPause> menu = dynamic_cast<DailyPause*>(tanchuang::nowPopup());
        ASSERT_TRUE(menu);
        const int heard = clicks();
        const size_t links = app->services().links->opened().size();
        if (std::string(row.press) == "back")
            app->back();
        else
            tapInTop(row.press);
        app->runFor(0.8);
        EXPECT_EQ(PrefKeys::Sound.GetInt(), row.soundAfter);
        EXPECT_EQ(clicks() - heard, row.clicksHeard);
        EXPECT_EQ(topPanel(), row.onTop);
        EXPECT_EQ(app->services().links->opened().size(), links + (row.storePage ? 1 : 0));
        if (*row.soundIcon) {
            ASSERT_TRUE(menu && menu->soundIm && menu->soundIm->sprite());
            EXPECT_EQ(menu->soundIm->sprite()->name, row.soundIcon);
        }
        EXPECT_EQ(overlayShown(), *row.onTop != '\0');
        EXPECT_EQ(scene(), "DailyGame");
    }
}

TEST_F(DailyPanelsTest, TheDailyHelpClosesEitherWayAndGivesTheBoardBack) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "OK");
        boardInSkin(0);
        PrefKeys::Sound.SetInt(1);
        const std::string word = board().LevelWord().front();
        tapPath("Canvas/DailyMenuBtn");
        app->runFor(0.8);
        tapInTop("Help");
        app->runFor(0.8);
        // The help opens once the menu has closed, on an overlay of its own.
        ASSERT_EQ(topPanel(), "DailyHp");
        EXPECT_EQ(tanchuang::GetCurrentDialogCount(), 1);
        EXPECT_TRUE(overlayShown());
        const int heard = clicks();
        if (byKey)
            app->back();
        else
            tapInTop("OkBtn");
        app->runFor(0.8);
        EXPECT_EQ(topPanel(), "");
        EXPECT_FALSE(overlayShown());
        EXPECT_EQ(clicks() - heard, 1);
        swipeWord(word);
        app->runFor(0.4);
        EXPECT_TRUE(found(word)) << "the board does not take words after the help";
    }
}

}  // namespace
