// The UI drawn for real, headless, by each backend that draws pixels (SDL's offscreen driver and
// software renderer; the soft renderer), read back pixel by pixel.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/window/Window.h"
#include "tests/engine/UITestSupport.h"

namespace {

using engine::Color;
using engine::RectF;
using engine::Vec2;

const Color kOrange = Color::rgba8(255, 128, 0);

// A channel below 0.05 is under about 13 of 255, so near-black still counts as background. Alpha
// is not looked at.
bool isBackground(Color c) { return c.r < 0.05f && c.g < 0.05f && c.b < 0.05f; }

// A negative amount shrinks the rect.
RectF grown(RectF r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

class UIPixelTest : public ui_test::UIFixture, public ::testing::WithParamInterface<engine::RendererKind> {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        window = engine::Window::create({.title = "ui", .headless = true, .size = {540, 960}});
        ASSERT_TRUE(window);
        pixels = engine::Renderer::create(GetParam(), window.get());
        // Guards against getting another backend than the one asked for, which would let the test
        // pass for the wrong one.
        ASSERT_EQ(pixels->kind(), GetParam());
        eng->setScreenSize({540, 960});  // canvas scale 0.5
    }
    void TearDown() override {
        pixels.reset();  // before its window
        window.reset();
        UIFixture::TearDown();
    }
    // Screen pixels of an object's rect (on an unrotated canvas at scale 0.5).
    static RectF onScreen(engine::GameObject& o) {
        // The canvas has its origin at the screen centre with y up, so the rect's top edge, y +
        // height, gives the screen y. A 300 by 200 rect centred at (0, 700) has its top at 800 and
        // lands at (195, 80), 150 by 100 pixels.
        engine::Rect r = o.rectTransform().worldRect();
        return {270 + r.x / 2, 480 - (r.y + r.height) / 2, r.width / 2, r.height / 2};
    }
    int ink(const engine::Bitmap& frame, RectF area) {
        // Edges are cut to whole pixels, and the right and bottom ones are left out.
        int n = 0;
        for (int y = int(area.y); y < int(area.bottom()); ++y)
            for (int x = int(area.x); x < int(area.right()); ++x) n += !isBackground(frame.pixel(x, y));
        return n;
    }

    // Declared before the renderer, so default destruction also takes the renderer first.
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> pixels;
};

INSTANTIATE_TEST_SUITE_P(Backends, UIPixelTest,
                         ::testing::Values(engine::RendererKind::Sdl, engine::RendererKind::Soft),
                         [](const auto& info) {
                             return info.param == engine::RendererKind::Sdl ? "Sdl" : "Soft";
                         });

TEST_P(UIPixelTest, ImageAndTextsInThreeScriptsDrawInsideTheirRectsOnly) {
    eng->resources().addMemory("UI/Swatch.png", png(16, 16, kOrange));
    auto* root = canvas("Canvas");
    auto* swatch = image("Swatch", root, {0, 700}, {300, 200});
    swatch->setSprite("UI/Swatch");
    std::vector<engine::GameObject*> texts;
    float y = 300;
    for (const char* s : {"Orvanta Word", "สวัสดี", "ことば"}) {
        auto* o = object(s, root, {0, y}, {900, 200});
        auto* t = o->AddComponent<engine::Text>();
        t->text = s;
        t->fontSize = 80;
        t->alignment = engine::Text::Anchor::MiddleCenter;
        texts.push_back(o);
        // Rows 200 high and 300 apart leave gaps of 100 units, so the text rects do not overlap.
        y -= 300;
    }
    // The fixture's frame() has to be called before the local variable of the same name hides it.
    frame();
    ui.render(*eng, *pixels);
    auto frame = pixels->readBack();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width, 540);
    ASSERT_EQ(frame->height, 960);

    RectF swatchRect = onScreen(swatch->gameObject());
    // Two pixels are trimmed from each side to keep blended edges out of the exact count, leaving
    // 146 by 96.
    RectF inner = grown(swatchRect, -2);
    int orange = 0;
    for (int py = int(inner.y); py < int(inner.bottom()); ++py)
        for (int px = int(inner.x); px < int(inner.right()); ++px) {
            auto c = frame->pixel(px, py).toRgba8();
            // Adds 1 for a match; a channel may be off by up to 7 levels.
            orange += std::abs(c[0] - 255) < 8 && std::abs(c[1] - 128) < 8 && c[2] < 8;
        }
    EXPECT_EQ(orange, int(inner.w) * int(inner.h)) << "the image fills its rect";

    std::vector<RectF> drawnAreas{swatchRect};
    for (auto* o : texts) {
        RectF r = onScreen(*o);
        EXPECT_GT(ink(*frame, r), 150) << o->name() << " draws inside its rect";
        drawnAreas.push_back(r);
    }
    int stray = 0;
    for (int py = 0; py < frame->height; ++py)
        for (int px = 0; px < frame->width; ++px) {
            engine::PointF p{float(px), float(py)};
            // One pixel of margin allows for smoothed edges.
            bool inside = std::any_of(drawnAreas.begin(), drawnAreas.end(),
                                      [&](const RectF& r) { return grown(r, 1).contains(p); });
            stray += !inside && !isBackground(frame->pixel(px, py));
        }
    EXPECT_EQ(stray, 0) << "nothing is drawn outside the image and the texts";
}

}  // namespace
