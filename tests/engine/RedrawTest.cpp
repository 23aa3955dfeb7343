// Frames that change nothing draw nothing: the soft renderer counts the frames it finished, and
// its read-back after skipped frames must still be the current picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/soft/SoftRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "tests/engine/UITestSupport.h"

namespace {

using engine::Color;
using engine::Vec2;

// Paints its image in Start, as screens fill in their texts and pictures there.
struct PaintsInStart : engine::Component {
    ORVANTA_COMPONENT(PaintsInStart)
public:
    void Start() override { gameObject().GetComponent<engine::Image>()->color = Color::rgba8(40, 200, 90); }
};

class RedrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineOptions options;
        options.assetRoots = {dir.path()};
        options.dataDir = dir / "data";
        options.clock = clock;
        auto soft = std::make_unique<engine::SoftRenderer>();
        renderer = soft.get();
        options.renderer = std::move(soft);
        eng = std::make_unique<engine::Engine>(std::move(options));
        engine::registerEngineComponents(eng->registry());
        eng->registry().add<PaintsInStart>();
        eng->setScreenSize({270, 480});  // canvas scale 0.25 keeps the frames small

        engine::GameObject* root = eng->createObject("Canvas");
        root->AddComponent<engine::Canvas>();
        box = add("Box", root, {-200, 300}, {300, 300})->AddComponent<engine::Image>();
        box->color = Color::rgba8(255, 128, 0);
        engine::GameObject* label = add("Label", root, {0, -200}, {900, 200});
        text = label->AddComponent<engine::Text>();
        text->text = "Orvanta";
        text->fontSize = 120;
        engine::GameObject* press = add("Press", root, {200, 300}, {300, 300});
        press->AddComponent<engine::Image>();
        button = press->AddComponent<engine::Button>();
        settle();
    }
    void TearDown() override { eng.reset(); }

    engine::GameObject* add(const std::string& name, engine::GameObject* parent, Vec2 centre, Vec2 size) {
        engine::GameObject* o = eng->createObject(name, parent);
        o->rectTransform().anchoredPosition = centre;
        o->rectTransform().sizeDelta = size;
        return o;
    }
    void frame() {
        clock->advance(1.0 / 60);
        eng->frame();
    }
    // Frames until the picture stands (the first frame and any transition drawn).
    void settle() {
        for (int i = 0; i < 30; ++i) frame();
    }
    // Frames drawn over `frames` frames.
    long long drawnOver(int frames) {
        long long before = renderer->framesFinished();
        for (int i = 0; i < frames; ++i) frame();
        return renderer->framesFinished() - before;
    }
    // What a renderer that draws every frame shows for the scene as it is now.
    engine::Bitmap fullRedraw() {
        engine::SoftRenderer fresh;
        engine::UIRenderer ui;
        ui.render(*eng, fresh);
        return fresh.readBack().value();
    }

    testing_support::TempDir dir;
    std::shared_ptr<engine::ManualFrameClock> clock = std::make_shared<engine::ManualFrameClock>();
    std::unique_ptr<engine::Engine> eng;
    engine::SoftRenderer* renderer = nullptr;
    engine::Image* box = nullptr;
    engine::Text* text = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(RedrawTest, AStillSceneDrawsNothingButStillUpdates) {
    int updates = 0;
    engine::Subscription counting(eng->beforeUpdate, [&] { ++updates; });
    long long skipped = eng->framesSkipped();
    EXPECT_EQ(drawnOver(120), 0);
    EXPECT_EQ(updates, 120);
    EXPECT_EQ(eng->framesSkipped() - skipped, 120);
}

TEST_F(RedrawTest, EachChangeIsDrawnOnceAndThenTheScreenRestsAgain) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"text", [&] { text->text = "Word"; }},
        {"colour", [&] { box->color = Color::rgba8(0, 128, 255); }},
        {"position", [&] { box->rectTransform().anchoredPosition.x += 40; }},
        {"expose", [&] { eng->requestRedraw(); }},
        {"resize",
         [&] {
             eng->setScreenSize({300, 480});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        EXPECT_EQ(drawnOver(1), 1);
        EXPECT_EQ(drawnOver(60), 0);
    }
}

TEST_F(RedrawTest, ATweenIsDrawnOnEveryFrameItMovesAndNoLonger) {
    eng->tweens().play(engine::tweenAnchorPosX(box->rectTransform(), 100, 0.5));
    int moved = 0;
    float last = box->rectTransform().anchoredPosition.x;
    long long before = renderer->framesFinished();
    for (int i = 0; i < 90; ++i) {
        frame();
        float now = box->rectTransform().anchoredPosition.x;
        moved += now != last;
        last = now;
    }
    EXPECT_GE(moved, 29);  // half a second at 60 frames a second
    EXPECT_EQ(renderer->framesFinished() - before, moved);
}

TEST_F(RedrawTest, ATouchDrawsWhatItChangesOnly) {
    // The button tints while pressed: one frame for the press, one for the release.
    Vec2 onButton{135 + 50, 240 - 75};
    eng->input().injectPointerDown(0, onButton);
    EXPECT_EQ(drawnOver(1), 1);
    EXPECT_EQ(drawnOver(10), 0);
    eng->input().injectPointerUp(0, onButton);
    EXPECT_EQ(drawnOver(1), 1);
    EXPECT_EQ(drawnOver(10), 0);
    // A touch on the bare background changes no pixel.
    Vec2 bare{135, 240 + 200};
    eng->input().injectPointerDown(0, bare);
    eng->input().injectPointerUp(0, bare);
    EXPECT_EQ(drawnOver(10), 0);
}

TEST_F(RedrawTest, TheLastPictureAfterSkippedFramesIsAFullRedraw) {
    // Each change redraws only the area it touches over the frame before; the read-back must
    // still match a frame drawn whole. Under everything a small patterned backdrop is stretched
    // over the screen and a sliced panel glows, as on the boards: partial redraws go through the
    // stretched rows and the slices drawn as images.
    auto patterned = [](int width, int height) {
        auto bitmap = std::make_shared<engine::Bitmap>(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                bitmap->setPixel(x, y, Color::rgba8(uint8_t(x * 41), uint8_t(y * 67), uint8_t(x * y * 13)));
        return bitmap;
    };
    engine::GameObject* root = box->gameObject().parent();
    auto* backdrop = add("Backdrop", root, {0, 0}, {1080, 1920})->AddComponent<engine::Image>();
    backdrop->setSprite(engine::Sprite::whole("backdrop", patterned(9, 13)));
    backdrop->gameObject().SetAsFirstSibling();
    auto* panel = add("Panel", root, {-100, 100}, {700, 500})->AddComponent<engine::Image>();
    engine::GameObject* window = nullptr;
    engine::Image* listed = nullptr;
    auto sliced = std::make_shared<engine::Sprite>(*engine::Sprite::whole("panel", patterned(12, 12)));
    sliced->border = {4, 4, 4, 4};
    panel->setSprite(sliced);
    panel->type = engine::Image::Type::Sliced;
    panel->gameObject().setSiblingIndex(1);
    // A clipped window onto a list, over the panel: its clip changes what its children show.
    window = add("Window", root, {-100, 100}, {400, 300});
    window->AddComponent<engine::RectMask2D>();
    listed = add("Listed", window, {0, 100}, {600, 400})->AddComponent<engine::Image>();
    listed->setSprite(engine::Sprite::whole("listed", patterned(7, 5)));
    settle();
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"moved onto the button",
         [&] {
             box->rectTransform().anchoredPosition = {100, 250};
         }},
        {"faded", [&] { box->color.a = 0.4f; }},
        {"the panel glows", [&] { panel->color.a = 0.6f; }},
        {"the panel grows",
         [&] {
             panel->rectTransform().sizeDelta = {760, 530};
         }},
        {"text", [&] { text->text = "Letters"; }},
        {"turned", [&] { box->rectTransform().localRotation = 30; }},
        {"hidden", [&] { box->gameObject().SetActive(false); }},
        {"shown again", [&] { box->gameObject().SetActive(true); }},
        {"one more drawn between others",
         [&] {
             auto* dot = add("Dot", &box->gameObject(), {30, 30}, {60, 60})->AddComponent<engine::Image>();
             dot->color = Color::rgba8(40, 200, 90);
         }},
        {"two far apart, the panel unchanged between",
         [&] {
             text->text = "Far";
             box->color = Color::rgba8(0, 90, 255);
         }},
        {"the window onto the list narrows",
         [&] {
             window->rectTransform().sizeDelta = {300, 150};
         }},
        {"the list scrolls", [&] { listed->rectTransform().anchoredPosition.y += 60; }},
        {"the window closes", [&] { window->SetActive(false); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        EXPECT_EQ(drawnOver(1), 1);
        EXPECT_EQ(drawnOver(5), 0);
        auto shown = renderer->readBack();
        ASSERT_TRUE(shown);
        engine::Bitmap expected = fullRedraw();
        ASSERT_EQ(shown->width, expected.width);
        ASSERT_EQ(shown->height, expected.height);
        EXPECT_TRUE(shown->pixels == expected.pixels);
    }
}

// The changed areas of two recorded frames: only what came, went or changed, not the band
// between the first and the last change (a key lit near the bottom and the word shown near the
// top would redraw most of a board).
TEST(ChangedAreasTest, CoverOnlyTheCommandsThatDiffer) {
    using engine::RectF;
    const RectF top{10, 10, 40, 20}, middle{0, 100, 270, 200}, bottom{200, 400, 50, 50};
    const Color grey = Color::rgba8(90, 90, 90), red = Color::rgba8(220, 30, 30);
    auto board = [&](std::function<void(engine::DrawList&)> between = {}) {
        return [=](engine::DrawList& list) {
            list.drawRect(middle, grey);  // the wheel and the grid, unchanged between the changes
            list.drawRect(top, grey);
            if (between) between(list);
            list.drawRect(middle, Color::rgba8(20, 20, 20, 128));
            list.drawRect(bottom, grey);
        };
    };
    struct Case {
        const char* what;
        std::function<void(engine::DrawList&)> after;
        std::vector<RectF> expected;
    };
    const Case cases[] = {
        {"nothing", board(), {}},
        {"two far apart",
         [&](engine::DrawList& list) {
             list.drawRect(middle, grey);
             list.drawRect(top, red);
             list.drawRect(middle, Color::rgba8(20, 20, 20, 128));
             list.drawRect(bottom, red);
         },
         {top, bottom}},
        {"one inserted",
         board([](engine::DrawList& list) {
             list.drawRect({30.5f, 200.2f, 10, 10}, Color{});
         }),
         {{30, 200, 11, 11}}},
        {"one removed",
         [&](engine::DrawList& list) {
             list.drawRect(middle, grey);
             list.drawRect(middle, Color::rgba8(20, 20, 20, 128));
             list.drawRect(bottom, grey);
         },
         {top}},
        {"one moved",
         [&](engine::DrawList& list) {
             list.drawRect(middle, grey);
             list.drawRect({10, 40, 40, 20}, grey);
             list.drawRect(middle, Color::rgba8(20, 20, 20, 128));
             list.drawRect(bottom, grey);
         },
         {{10, 10, 40, 50}}},  // old and new place, next to each other: drawn as one
        {"a clip came",
         board([](engine::DrawList& list) {
             list.pushClip({0, 0, 50, 50});
             list.popClip();
         }),
         {{0, 0, 270, 480}}},
        {"off the frame",
         board([](engine::DrawList& list) {
             list.drawRect({300, 600, 10, 10}, Color{});
         }),
         {}},
    };
    engine::DrawList before;
    before.beginFrame(270, 480, Color{});
    board()(before);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::DrawList after;
        after.beginFrame(270, 480, Color{});
        c.after(after);
        EXPECT_EQ(after.changedSince(before), c.expected);
    }
}

TEST(ChangedAreasTest, AreKeptFewWhenManyThingsChange) {
    engine::DrawList before, after;
    before.beginFrame(1000, 1000, Color{});
    after.beginFrame(1000, 1000, Color{});
    // A hundred letters spread over the screen, each one changed.
    for (int i = 0; i < 100; ++i) {
        engine::RectF letter{float(i % 10 * 100), float(i / 10 * 100), 20, 20};
        before.drawRect(letter, Color::rgba8(0, 0, 0));
        after.drawRect(letter, Color::rgba8(255, 255, 255));
    }
    std::vector<engine::RectF> areas = after.changedSince(before);
    EXPECT_LE(areas.size(), engine::DrawList::kMaxChangedAreas);
    for (int i = 0; i < 100; ++i) {
        engine::PointF centre{float(i % 10 * 100 + 10), float(i / 10 * 100 + 10)};
        EXPECT_TRUE(
            std::any_of(areas.begin(), areas.end(), [&](const auto& a) { return a.contains(centre); }))
            << "letter " << i << " is in no changed area";
    }
}

// A loaded scene is first drawn once its components have started: until then the window keeps
// the picture before it (a home's Play button was seen for a frame without its label).
TEST_F(RedrawTest, ASceneIsFirstDrawnAfterItsStartHooks) {
    eng->resources().addMemory("scenes/Painted", R"({"objects": [{"name": "Canvas",
        "components": [{"type": "Canvas"}],
        "children": [{"name": "Face", "rect": {"size": [1080, 1920]},
            "components": [{"type": "Image", "color": "#ff0000ff"}, {"type": "PaintsInStart"}]}]}]})");
    eng->scenes().LoadScene("Painted");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        frame();
        engine::Color centre = renderer->readBack().value().pixel(135, 240);
        EXPECT_FALSE(centre.r > 0.9f && centre.g < 0.1f) << "drawn before its Start";
    }
    EXPECT_NEAR(renderer->readBack().value().pixel(135, 240).g, 200 / 255.f, 0.02f);
}

}  // namespace
