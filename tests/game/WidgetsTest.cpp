/*
 * Tests the small UI widgets one at a time on the canvas that UiFixture provides. A test builds
 * its objects with box, adds the widget, then moves time on with frames or calls the pointer
 * handlers, and compares positions, scales, alpha, sprites or text with the values due at that
 * moment. Widgets that read their fields on waking need them set while the object is inactive, or
 * need Awake called again. The leaf sprites and some panel flags are static, so they are put back
 * between uses.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/widgets/Buttonclick.h"
#include "game/core/ui/widgets/Destroyobj.h"
#include "game/core/ui/widgets/Flowlight.h"
#include "game/core/ui/widgets/LoadingText.h"
#include "game/core/ui/widgets/RotateAnimation.h"
#include "game/core/ui/widgets/ShakeTweenAction.h"
#include "game/core/ui/widgets/Theme_LeafAnim.h"
#include "game/core/ui/widgets/UnderLine.h"
#include "game/core/ui/widgets/WindowsAnim.h"
#include "game/core/ui/widgets/buttonevent.h"
#include "game/core/ui/widgets/donghua.h"
#include "game/core/ui/widgets/myScrollbar.h"
#include "game/core/ui/widgets/saoguang.h"
#include "tests/game/UiFixture.h"

namespace {

class WidgetsTest : public game_testing::UiFixture {
protected:
    // LeafImgs is static and holds sprites loaded through one engine. Clearing it before and after
    // makes each test load its own and leaves none behind.
    WidgetsTest() { Theme_LeafAnim::LeafImgs.clear(); }
    ~WidgetsTest() override { Theme_LeafAnim::LeafImgs.clear(); }

    engine::GameObject* box(const char* name, engine::Vec2 pos = {0, 0}, engine::Vec2 size = {200, 100}) {
        engine::GameObject* o = eng->createObject(name, canvas);
        o->rectTransform().anchoredPosition = pos;
        o->rectTransform().sizeDelta = size;
        return o;
    }
    // Five 10x10 frames "f0".."f4" side by side.
    void writeLeafFrames() {
        std::filesystem::create_directories(dir / "assets" / "Sprite");
        std::ofstream(dir / "assets" / "Sprite" / "KeyLeaf.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="10"><rect width="50" height="10" fill="#3a3"/></svg>)";
        nlohmann::json frames = nlohmann::json::object();
        // Each entry is x, y, width and height, so f3 is the square that starts at x = 30. The
        // files must exist before a Theme_LeafAnim is added, because that is when the frames are
        // loaded.
        for (int i = 0; i < 5; ++i) frames["f" + std::to_string(i)] = {i * 10, 0, 10, 10};
        writeAsset("Sprite/KeyLeaf.json", {{"frames", frames}});
    }
};

TEST_F(WidgetsTest, PressableWidgetRunsItsListsAndCanBeCleared) {
    engine::GameObject* o = box("Cell");
    o->AddComponent<engine::Image>();
    auto* widget = o->AddComponent<btnOnclick>();
    std::vector<std::string> seen;
    widget->onPointerDown.add([&] { seen.emplace_back("down"); });
    widget->onPointerUp.add([&] { seen.emplace_back("up"); });
    widget->onPointerClick.add([&] { seen.emplace_back("click"); });
    widget->onPointerEnter.add([&] { seen.emplace_back("enter"); });
    tap(*o);
    // A press also enters the object first, and the click comes after the release.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down", "up", "click"}));
    widget->ClearEvent();
    seen.clear();
    tap(*o);
    EXPECT_TRUE(seen.empty());
}

TEST_F(WidgetsTest, ShakeSwingsTenUnitsEachWayAndEndsWhereItBegan) {
    engine::GameObject* word = box("Word", {30, 0});
    int finished = 0;
    ShakeTweenAction::shake(word->rectTransform(), [&] { ++finished; });
    float lo = 1e9f, hi = -1e9f;
    // 30 frames of 0.02 seconds cover the whole shake. The lowest and highest x are gathered on
    // the way: 30 - 10 = 20 and 30 + 10 = 40.
    for (int i = 0; i < 30; ++i) {
        frame(0.02);
        lo = std::min(lo, word->rectTransform().localPosition().x);
        hi = std::max(hi, word->rectTransform().localPosition().x);
    }
    EXPECT_NEAR(lo, 20, 1e-3);
    EXPECT_NEAR(hi, 40, 1e-3);
    EXPECT_FLOAT_EQ(word->rectTransform().localPosition().x, 30);
    // The callback runs once, at the end of the whole shake and not after each swing.
    EXPECT_EQ(finished, 1);
}

TEST_F(WidgetsTest, LeafGrowsAndWithersFromWhereverItIs) {
    writeLeafFrames();
    engine::GameObject* key = box("Key");
    auto* image = key->AddComponent<engine::Image>();
    auto* leaf = key->AddComponent<Theme_LeafAnim>();
    ASSERT_EQ(Theme_LeafAnim::LeafImgs.size(), 5u);
    // Names the sprite now on the image, or "none" if it has none.
    auto shown = [&] { return image->sprite() ? image->sprite()->name : std::string("none"); };

    // Started inside an Update, as the game would do it. After that, each 0.02 second step shows
    // one more frame.
    inFrame([&] { leaf->Grow(); });
    frame(0.02);
    EXPECT_EQ(shown(), "Sprite/KeyLeaf#f0");
    frame(0.02);
    frame(0.02);
    EXPECT_EQ(shown(), "Sprite/KeyLeaf#f2");
    // Withering takes over from the current frame.
    inFrame([&] { leaf->Degenerate(); });
    frame(0.02);
    // The index already points past the frame on show: after f2 it is 3, so withering first shows
    // f3 and then steps back to f2.
    EXPECT_EQ(shown(), "Sprite/KeyLeaf#f3");
    frame(0.02);
    EXPECT_EQ(shown(), "Sprite/KeyLeaf#f2");
    inFrame([&] { leaf->Grow(); });
    frame(0.02);
    // Going back over f2 left the index at 1, so growing resumes at f1 without jumping to the
    // start.
    EXPECT_EQ(shown(), "Sprite/KeyLeaf#f1");
    runFor(0.2, 0.02);
    EXPECT_EQ(shown(), "Sprite/KeyLeaf#f4");
    // Growth stops on the last sprite, f4, with the index one past it.
    EXPECT_EQ(leaf->index, 5);

    // At frame 0 the last frame shows 0.02 seconds, then the leaf is gone.
    leaf->index = 0;
    inFrame([&] { leaf->Degenerate(); });
    frame(0.02);
    EXPECT_EQ(shown(), "Sprite/KeyLeaf#f0");
    EXPECT_TRUE(key->activeSelf());
    frame(0.02);
    EXPECT_FALSE(key->activeSelf());
}

TEST_F(WidgetsTest, LoopingFadePausesWhileHiddenAndGoesOnWhenShown) {
    engine::GameObject* glow = box("Glow");
    auto* image = glow->AddComponent<engine::Image>();
    glow->SetActive(false);  // as a template sets the fields before the component wakes
    glow->AddComponent<donghua>()->Type = 1;
    glow->SetActive(true);
    runFor(1, 0.05);
    // Alpha runs from 1 to 0 in the first second and back up in the next, so it is 0.5 after one
    // and a half seconds.
    EXPECT_NEAR(image->color.a, 0, 1e-4);
    runFor(0.5, 0.05);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4);
    glow->SetActive(false);
    runFor(0.5, 0.05);
    glow->SetActive(true);
    // Had the fade run on while hidden, alpha would have reached 1 by now. It is still 0.5 and
    // needs the next half second to get there.
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4);
    runFor(0.5, 0.05);
    EXPECT_NEAR(image->color.a, 1, 1e-4);
}

TEST_F(WidgetsTest, WindowEntranceUnfoldsTitleAndButtons) {
    engine::GameObject* panel = box("Panel");
    engine::GameObject* title = box("Title");
    engine::GameObject* close = box("Close");
    title->setParent(panel);
    close->setParent(panel);
    auto* anim = panel->AddComponent<WindowsAnim>();
    anim->title = title;
    anim->closeBtn = close;
    // Awake also puts the parts in their folded state, which the next two checks read before a
    // frame has run.
    anim->Awake();  // the fields are set after the component woke
    EXPECT_FLOAT_EQ(title->rectTransform().localScale.y, 0);
    EXPECT_FLOAT_EQ(close->rectTransform().localScale.x, 0);
    // One second is enough for both parts to reach full size.
    runFor(1);
    EXPECT_FLOAT_EQ(title->rectTransform().localScale.y, 1);
    EXPECT_FLOAT_EQ(close->rectTransform().localScale.x, 1);
}

TEST_F(WidgetsTest, LightSweepSnapsBackAndSweepsAgain) {
    engine::GameObject* holder = box("Shine");
    engine::GameObject* light = box("Light");
    light->setParent(holder);
    // Kept inactive so that the sweep starts with its end points and times already set.
    holder->SetActive(false);
    auto* sweep = holder->AddComponent<saoguang>();
    sweep->guan = light;
    sweep->Startposition = {-100, 0};
    sweep->endposition = {100, 0};
    sweep->finishtime = 0.5f;
    sweep->delay = 0.5f;
    holder->SetActive(true);
    runFor(0.25, 0.05);
    // Half of the 0.5 second sweep has passed, so the light is midway between -100 and 100.
    EXPECT_NEAR(light->rectTransform().anchoredPosition.x, 0, 1e-3);
    runFor(0.5, 0.05);
    // At 0.75 seconds the sweep is over and the 0.5 second delay is running, with the light
    // already back at its start.
    EXPECT_FLOAT_EQ(light->rectTransform().anchoredPosition.x, -100);
    // This reaches 1.25 seconds, a quarter of a second after the delay ended.
    runFor(0.5, 0.05);
    EXPECT_GT(light->rectTransform().anchoredPosition.x, -100) << "the next sweep is under way";
}

TEST_F(WidgetsTest, PressedLookObeysTheOverlayAndTheBonusPanel) {
    struct Row {
        const char* what;
        bool overlayUp, bonusPanelOpen, z, e, interactable, pressed;
    };
    const Row rows[] = {
        {"a plain press", false, false, true, false, true, true},
        {"the overlay is up", true, false, true, false, true, false},
        {"the overlay is up for a panel button", true, false, false, false, true, true},
        {"the bonus-word panel is open", false, true, true, false, true, false},
        {"a bonus-panel button", false, true, true, true, true, true},
        {"a button that cannot be pressed", false, false, true, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Both conditions are set before the press, since that is when the widget has to judge
        // them.
        overlay->SetActive(row.overlayUp);
        ShareClass::Epanlf = row.bonusPanelOpen;
        engine::GameObject* o = box("Btn", {0, 600});
        o->AddComponent<engine::Image>();
        o->AddComponent<engine::Button>()->interactable = row.interactable;
        auto* look = o->AddComponent<Buttonclick>();
        look->ying = box("Pressed");
        look->normal = box("Normal");
        // The usual resting state: the pressed picture hidden and the normal one on show.
        look->ying->SetActive(false);
        look->z = row.z;
        look->e = row.e;
        frame();
        engine::PointerEventData data;
        // The handler is called directly, so the overlay cannot catch the touch first and the
        // widget's own decision is what gets tested.
        look->OnPointerDown(data);
        EXPECT_EQ(look->ying->activeSelf(), row.pressed);
        // Exactly one of the two pictures is visible, whether the press counted or not.
        EXPECT_EQ(look->normal->activeSelf(), !row.pressed);
        look->OnPointerUp(data);
        // A release leaves the pressed picture hidden, even when the press was ignored.
        EXPECT_FALSE(look->ying->activeSelf());
        engine::Destroy(o);
        frame();
    }
    ShareClass::Epanlf = false;
}

TEST_F(WidgetsTest, FadingScrollbarShowsWhileMovingAndLeavesWhenThereIsNothingToScroll) {
    engine::GameObject* fits = box("Fits");
    // A size of 1 means all the content is in view, so the scrollbar has no use and its object is
    // removed.
    fits->AddComponent<engine::Scrollbar>()->setSize(1);
    fits->AddComponent<myScrollbar>();
    engine::Handle<engine::GameObject> fitsHandle(fits);
    runFor(0.45);
    EXPECT_FALSE(fitsHandle);

    engine::GameObject* scrolls = box("Scrolls");
    auto* bar = scrolls->AddComponent<engine::Scrollbar>();
    bar->setSize(0.3f);
    scrolls->AddComponent<myScrollbar>();
    frame();
    // The test adds no CanvasGroup itself; the widget brings its own and keeps it at alpha 0 while
    // nothing moves.
    auto* group = scrolls->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    runFor(0.5);
    bar->setValue(0.5f);
    // No frame runs between the change of value and this check, so the bar has to appear from the
    // change itself.
    EXPECT_FLOAT_EQ(group->alpha, 1);
    runFor(1);
    EXPECT_FLOAT_EQ(group->alpha, 0) << "at rest it fades out";
}

TEST_F(WidgetsTest, UnderlineSpansTheTextInUnderscores) {
    // The count is the text width divided by the underscore width, rounded with halves going to
    // the even number: 2.5 gives 2 and 3.5 gives 4. It is at least 1, as for 3 / 10, and a width
    // of 0 also gives 1 instead of a division by zero.
    const std::tuple<float, float, int> rows[] = {{25, 10, 2}, {35, 10, 4}, {31, 10, 3}, {3, 10, 1}, {50, 0, 1}};
    for (auto [text, underscore, count] : rows) EXPECT_EQ(UnderLine::UnderscoreCount(text, underscore), count);

    engine::GameObject* link = box("Link", {0, 0}, {800, 80});
    auto* url = link->AddComponent<engine::Text>();
    url->horizontalOverflow = engine::Text::Overflow::Overflow;
    auto* line = box("Line", {0, -10}, {800, 80})->AddComponent<engine::Text>();
    line->horizontalOverflow = engine::Text::Overflow::Overflow;
    // Inactive while the two texts and the key are filled in; the widget looks up the sentence and
    // draws the line once it is shown.
    link->SetActive(false);
    auto* underline = link->AddComponent<UnderLine>();
    underline->URL = url;
    underline->URL_UderLine = line;
    underline->UnderLineKey = "Ratetext1";
    link->SetActive(true);
    EXPECT_EQ(url->text, "Rate Orvanta now and get 200 coins!");
    ASSERT_FALSE(line->text.empty());
    // Finding no other character proves that the line is made of underscores alone.
    EXPECT_EQ(line->text.find_first_not_of('_'), std::string::npos);
}

TEST_F(WidgetsTest, SmallOnesLoadingTextRotationTimedRemoval) {
    auto* loading = box("Loading")->AddComponent<engine::Text>();
    loading->gameObject().AddComponent<LoadingText>();
    auto* spinner = box("Spinner")->AddComponent<quelt::utils::RotateAnimation>();
    engine::GameObject* spark = box("Spark");
    spark->AddComponent<Destroyobj>()->time = 0.5f;
    engine::Handle<engine::GameObject> sparkHandle(spark);
    // Two frames of 0.05 seconds, well short of the 0.5 seconds after which the spark removes
    // itself.
    runFor(0.1, 0.05);
    EXPECT_EQ(loading->text, "Loading ...");
    EXPECT_FLOAT_EQ(spinner->rectTransform().localRotation, 2);
    runFor(0.5, 0.05);
    // 0.6 seconds have passed in all, so the timed removal is due and the handle reads as empty.
    EXPECT_FALSE(sparkHandle);
}

TEST_F(WidgetsTest, ShimmerHandsItsValuesToTheMaterialAndDrawsInsideTheImage) {
    writeLeafFrames();
    engine::GameObject* o = box("Shiny");
    o->AddComponent<engine::Image>()->setSprite("Sprite/KeyLeaf#f2");
    auto* shine = o->AddComponent<Flowlight>();
    // Held by reference, so the later check on _MoveSpeed shows that SetShader updates this same
    // material.
    const UIMaterial& m = *shine->material();
    // Where the sprite lies in its texture: a set's frame is a texture of its own.
    EXPECT_FLOAT_EQ(m.Get<float>("_WidthRate"), 1);
    EXPECT_FLOAT_EQ(m.Get<float>("_HeightRate"), 1);
    EXPECT_FLOAT_EQ(m.Get<float>("_XOffset"), 0);
    EXPECT_FLOAT_EQ(m.Get<float>("_ClipSoftX"), 10);
    EXPECT_FLOAT_EQ(m.Get<float>("_MoveSpeed"), 0.5f);
    shine->speed = 2;
    // A changed field reaches the material only through this call.
    shine->SetShader();
    EXPECT_FLOAT_EQ(m.Get<float>("_MoveSpeed"), 2);

    engine::NullRenderer renderer;
    engine::UIRenderer ui;
    // Draws the scene into a separate renderer that only records its commands, so the list holds
    // this one pass.
    ui.render(*eng, renderer);
    std::vector<engine::DrawCommand> clipped;
    for (auto& c : renderer.commands())
        if (c.clip) clipped.push_back(c);
    ASSERT_EQ(clipped.size(), 1u) << "the band, and only the band, is clipped to the image";
    // The image is 200 wide and centred: a left edge at 440 puts its middle at 540, half of a 1080
    // wide screen.
    EXPECT_NEAR(clipped[0].clip->x, 440, 1e-3);
    EXPECT_NEAR(clipped[0].clip->w, 200, 1e-3);
}

}  // namespace
