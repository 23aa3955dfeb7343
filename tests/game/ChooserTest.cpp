// The skin picker and the mode chooser as shipped: what each choice stores, which scene comes
// after it (the player's mode and skin, with the mode stored first), and the skin button's red dot.
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/Image.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/ThemeManager.h"
#include "game/puzzle/map/ChangeTheme.h"
#include "game/puzzle/map/ThemeChangeRedPoint.h"
#include "game/puzzle/map/ThemesQiehuan.h"
#include "tests/game/PackListFixture.h"

namespace list_testing {
namespace {

class ChooserTest : public ListFixture {
protected:
    ChooserTest() {
        useLevels(0, 10, 3);
        open("Page");  // a screen with its overlay
        loads.clear();
    }
    // Opens a chooser, picks choice `pick` and confirms with the button or the back key.
    void choose(engine::GameObject* (*opener)(), const std::string& path, int pick, bool backKey) {
        ASSERT_NE(opener(), nullptr);
        app->runFor(1);
        engine::GameObject& panel = find(path);
        tap(*panel.find("Choices/Choice" + std::to_string(pick)));
        if (backKey)
            pressBack();
        else
            tap(*panel.find("Confirm"));
        app->runFor(2);
    }
    bool overlayShown() { return ShareClass::zhepanl && ShareClass::zhepanl->activeSelf(); }
};

TEST_F(ChooserTest, ASkinChangeReloadsTheHomeOfThePlayersModeInTheNewSkin) {
    struct Case {
        int mode, skin, pick;
        const char* home;  // "" when the picker only closes
    };
    const Case cases[] = {
        {0, 0, 0, ""},           {0, 0, 1, "Start_New"}, {0, 1, 0, "Start"},
        {1, 0, 1, "Start2_New"}, {2, 1, 0, "Start2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.skin) + "->" + std::to_string(c.pick));
        open("Page");
        loads.clear();
        ShareClass::Theme = c.mode;
        ThemeManager::themeIndex = c.skin;
        PrefKeys::ThemeIndex_Orvanta2.SetInt(c.skin);
        choose(&ChangeTheme::Open, "Canvas/Zhepanl/ChangeTheme(Clone)", c.pick, c.pick == 0);
        EXPECT_EQ(ThemeManager::themeIndex, c.pick);
        EXPECT_EQ(PrefKeys::ThemeIndex_Orvanta2.GetInt(), c.pick);
        if (*c.home == 0) {
            EXPECT_TRUE(loads.empty());
            EXPECT_EQ(app->find("Canvas/Zhepanl/ChangeTheme(Clone)"), nullptr);
            EXPECT_FALSE(overlayShown());
        } else {
            ASSERT_EQ(loads.size(), 1u);
            EXPECT_EQ(loads[0].scene, c.home);
        }
    }
}

TEST_F(ChooserTest, AModeChangeIsStoredBeforeTheBoardOfThatModeLoads) {
    struct Case {
        int mode, skin, pick;
        const char* board;  // "" when no scene loads
        bool backKey;
    };
    const Case cases[] = {
        {0, 0, 0, "", false},      // classic again: just closes
        {0, 0, 2, "Game2", true},  // the classic board's chooser, confirmed by the back key
        {0, 1, 1, "Game2_New", false}, {1, 0, 1, "", false},  // the same look: just closes
        {1, 0, 2, "", false},                                 // the other look: the live board changes
        {2, 1, 0, "Game", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "->" + std::to_string(c.pick));
        open("Page");
        loads.clear();
        ShareClass::Theme = c.mode;
        PrefKeys::Themetype.SetInt(c.mode);
        ThemeManager::themeIndex = c.skin;
        std::optional<int> look;
        engine::Subscription onLook(ThemesQiehuan::changeLook, [&look](int t) { look = t; });
        choose(&ThemesQiehuan::open, "Canvas/Zhepanl/ThemeQiehuan(Clone)", c.pick, c.backKey);
        const bool changed = c.pick != c.mode && !(c.mode == 0 && c.pick == 0);
        EXPECT_EQ(PrefKeys::Themetype.GetInt(), changed ? c.pick : c.mode);
        EXPECT_EQ(ShareClass::Theme, changed ? c.pick : c.mode);
        if (*c.board) {
            ASSERT_EQ(loads.size(), 1u);
            EXPECT_EQ(loads[0].scene, c.board);
            EXPECT_EQ(loads[0].themetype, c.pick);
            EXPECT_FALSE(look);
            continue;
        }
        EXPECT_TRUE(loads.empty());
        EXPECT_EQ(look, changed ? std::optional<int>(c.pick) : std::nullopt);
        EXPECT_EQ(app->find("Canvas/Zhepanl/ThemeQiehuan(Clone)"), nullptr);
        EXPECT_FALSE(overlayShown());
    }
}

TEST_F(ChooserTest, TheRedDotShowsUntilTheSkinPickerWasVisited) {
    auto* dot = app->engine().createObject("RedDot", &find("Canvas"));
    auto* image = dot->AddComponent<engine::Image>();
    dot->AddComponent<ThemeChangeRedPoint>();
    app->step();
    EXPECT_TRUE(image->enabled());
    PrefKeys::IsDiableRedpoint_Orvanta2.SetInt(1);
    EXPECT_TRUE(image->enabled());  // until the event says so
    ShareClass::RedPointEvent();
    EXPECT_FALSE(image->enabled());

    open("Page");
    auto* later = app->engine().createObject("RedDot", &find("Canvas"))->AddComponent<engine::Image>();
    later->gameObject().AddComponent<ThemeChangeRedPoint>();
    app->step();
    EXPECT_FALSE(later->enabled());
}

}  // namespace
}  // namespace list_testing
