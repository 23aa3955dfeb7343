// Every button of the homes, the boards and the level-complete panels must be whole on the
// screen and clear of every other button, on a tall phone, a tablet upright and a tablet on its
// side, in both modes and both skins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/ThemeManager.h"
#include "tests/support/HeadlessApp.h"

namespace {

// One row of the table; each is tried in every window size, and the skin and panel also go into
// the test's name.
struct Screen {
    const char* scene;
    int mode;  // 0 classic, 1 theme
    int skin;
    // A panel template opened over the scene's overlay, or none.
    const char* panel = nullptr;
};

const Screen kScreens[] = {
    {"Start", 0, 0},
    {"Start_New", 0, 1},
    {"Start2", 1, 0},
    {"Start2_New", 1, 1},
    {"Game", 0, 0},
    {"Game", 0, 1},
    {"Game2", 1, 0},
    {"Game2_New", 1, 1},
    {"Game", 0, 0, "templates/old/finishpanl"},
    {"Game", 0, 1, "templates/old/finishpanl_New"},
    {"Game2", 1, 0, "templates/theme/theme_finishpanl"},
    {"Game2_New", 1, 1, "templates/theme/theme_finishpanl_New"},
};

const engine::Vec2 kWindows[] = {{540, 960}, {768, 1024}, {1024, 768}};

// Keeps the object beside its rectangle so that nested buttons can be told from colliding ones.
struct Placed {
    std::string path;
    engine::GameObject* object;
    engine::Rect rect;  // screen pixels
};

// Takes the smallest and largest coordinates over the four corners, so width and height stay
// positive even when the canvas flips or turns the rectangle.
engine::Rect screenRect(engine::GameObject& object, const engine::Canvas& canvas) {
    engine::Vec2 corners[4];
    object.rectTransform().worldCorners(corners);
    engine::Vec2 lo = canvas.canvasToScreen(corners[0]), hi = lo;
    for (auto& c : corners) {
        engine::Vec2 s = canvas.canvasToScreen(c);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// An inactive object ends its whole branch. The walk goes on below a button, so buttons inside
// buttons are collected too.
void collect(engine::GameObject& object, std::vector<Placed>& out) {
    if (!object.activeInHierarchy()) return;
    if (object.GetComponent<engine::Button>()) {
        if (auto* canvas = object.GetComponentInParent<engine::Canvas>())
            out.push_back({object.path(), &object, screenRect(object, *canvas)});
    }
    for (size_t i = 0; i < object.childCount(); ++i) collect(*object.child(i), out);
}

// Each side has to reach more than half a pixel into the other. If one button ends at 100, a
// neighbour starting at 99.6 is accepted, and one starting at 99 is an overlap.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    // Touching edges are no overlap.
    return a.x < b.x + b.width - 0.5f && b.x < a.x + a.width - 0.5f && a.y < b.y + b.height - 0.5f &&
           b.y < a.y + a.height - 0.5f;
}

void checkButtons(engine::GameObject& root, engine::Vec2 window) {
    std::vector<Placed> buttons;
    collect(root, buttons);
    // Without this, a screen that failed to build its buttons would pass every check below.
    EXPECT_FALSE(buttons.empty());
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& b = buttons[i];
        EXPECT_TRUE(b.rect.x >= -0.5f && b.rect.y >= -0.5f && b.rect.x + b.rect.width <= window.x + 0.5f &&
                    b.rect.y + b.rect.height <= window.y + 0.5f)
            << b.path << " at " << b.rect.x << "," << b.rect.y << " " << b.rect.width << "x" << b.rect.height;
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const auto& o = buttons[j];
            // A button placed inside another one covers it by design, so only unrelated pairs are
            // compared.
            if (o.object->isChildOf(b.object) || b.object->isChildOf(o.object)) continue;
            EXPECT_FALSE(overlap(b.rect, o.rect)) << b.path << " overlaps " << o.path;
        }
    }
}

class ScreenLayout : public ::testing::TestWithParam<std::tuple<Screen, engine::Vec2>> {};

TEST_P(ScreenLayout, EveryButtonIsWholeAndClearOfTheOthers) {
    auto [screen, window] = GetParam();
    testing_support::HeadlessApp app;
    // Mode, skin and window size are set before the scene loads, so that it is built for them from
    // its first frame.
    ShareClass::Theme = screen.mode;
    ThemeManager::themeIndex = screen.skin;
    // Puts the static mode and skin back when the test ends, also when an ASSERT leaves it early;
    // otherwise they would carry over into the next test.
    struct Restore {
        ~Restore() {
            ShareClass::Theme = 1;
            ThemeManager::themeIndex = 0;
        }
    } restore;
    app.engine().setScreenSize(window);
    app.engine().scenes().LoadScene(screen.scene);
    app.step();
    ASSERT_TRUE(app.finishLoads());
    app.step(3);
    auto* scene = app.engine().scenes().activeScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(app.engine().scenes().activeSceneName(), screen.scene);
    engine::GameObject* canvas = scene->find("Canvas");
    ASSERT_NE(canvas, nullptr);
    // With a panel open only the panel's buttons are checked, since the ones below it are covered
    // on purpose.
    if (!screen.panel) {
        checkButtons(*canvas, window);
        return;
    }
    engine::GameObject* overlay = canvas->find("Zhepanl");
    ASSERT_NE(overlay, nullptr);
    // collect() skips everything under an inactive parent, so the panel's buttons would not be
    // found with the overlay off.
    overlay->SetActive(true);
    auto* panel = app.engine().Instantiate(screen.panel, overlay);
    ASSERT_NE(panel, nullptr);
    app.step(2);
    checkButtons(*panel, window);
}

// The framework needs a distinct name of letters, digits and underscores for each case. The
// panel's part starts after the last slash, which gives, for example,
// Game_skin1_finishpanl_New_540x960.
std::string nameOf(const ::testing::TestParamInfo<std::tuple<Screen, engine::Vec2>>& info) {
    auto [screen, window] = info.param;
    std::string name = std::string(screen.scene) + (screen.skin ? "_skin1" : "");
    if (screen.panel) {
        std::string panel = screen.panel;
        name += "_" + panel.substr(panel.rfind('/') + 1);
    }
    return name + "_" + std::to_string(int(window.x)) + "x" + std::to_string(int(window.y));
}

// Twelve screens in three windows make 36 cases.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(kWindows)),
                         nameOf);

}  // namespace
