// The backends that draw pixels, each drawn headless and read back: SDL (offscreen video driver,
// SDL's software renderer) and the soft renderer. Every check here holds for both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/font/FontLibrary.h"
#include "engine/render/LazyBitmap.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/soft/SoftRenderer.h"
#include "engine/window/Window.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Bitmap;
using engine::BitmapPtr;
using engine::Color;
using engine::RectF;
using engine::Vertex;

const Color kBackground = Color::rgba8(30, 42, 60);
const Color kRed = Color::rgba8(255, 0, 0);
const Color kYellow = Color::rgba8(255, 220, 0);
const Color kBlue = Color::rgba8(0, 0, 255);

// Compares red, green and blue as bytes and leaves alpha out. A difference equal to the tolerance
// still passes.
bool near(Color a, Color b, int tolerance = 6) {
    auto x = a.toRgba8(), y = b.toRgba8();
    for (int i = 0; i < 3; ++i) {
        if (std::abs(int(x[i]) - int(y[i])) > tolerance) return false;
    }
    return true;
}

// Pixels that are not the background, inside `area`.
int inkIn(const Bitmap& frame, RectF area, Color background) {
    int ink = 0;
    // The right and bottom edges are left out, and fractions are cut off. The area has to lie
    // inside the frame, as nothing here trims it.
    for (int y = int(area.y); y < int(area.bottom()); ++y) {
        for (int x = int(area.x); x < int(area.right()); ++x) ink += !near(frame.pixel(x, y), background);
    }
    return ink;
}

// Columns of `area` that hold some ink: how much of the width was drawn.
int inkedColumns(const Bitmap& frame, RectF area, Color background) {
    int columns = 0;
    for (int x = int(area.x); x < int(area.right()); ++x) {
        // Each column is measured as an area one pixel wide, and a single inked pixel is enough to
        // count it.
        columns += inkIn(frame, {float(x), area.y, 1, area.h}, background) > 0;
    }
    return columns;
}

// Moves all four sides outwards: {16, 16, 64, 64} grown by 1 is {15, 15, 66, 66}.
RectF grown(RectF r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

BitmapPtr checker(int size, int cell) {
    auto b = std::make_shared<Bitmap>(size, size);
    for (int y = 0; y < size; ++y) {
        // The cell at the top left is red, and cells whose column and row add up to an odd number
        // are yellow. With cells of 8, pixel (8, 0) is in column 1, row 0, so yellow.
        for (int x = 0; x < size; ++x) b->setPixel(x, y, (x / cell + y / cell) % 2 ? kYellow : kRed);
    }
    return b;
}

// Straight-alpha "over": what both backends store for a translucent colour on an opaque one.
Color over(Color dst, Color src) {
    auto mix = [&](float s, float d) { return s * src.a + d * (1 - src.a); };
    // The result's alpha is fixed at 1, which holds only for an opaque dst. Half-transparent red
    // on the background gives 255 * 0.5 + 30 * 0.5 = 142.5 for red.
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), 1};
}

// The count belongs to the two backend classes, not to Renderer, hence the casts. Another kind
// gives 0, which fails a test that expects textures.
size_t cachedTextures(engine::Renderer& r) {
    if (auto* sdl = dynamic_cast<engine::SdlRenderer*>(&r)) return sdl->cachedTextureCount();
    if (auto* soft = dynamic_cast<engine::SoftRenderer*>(&r)) return soft->cachedTextureCount();
    return 0;
}

class PixelRendererTest : public ::testing::TestWithParam<engine::RendererKind> {
protected:
    void SetUp() override {
        window = engine::Window::create({.title = "test", .headless = true, .size = {480, 320}});
        ASSERT_TRUE(window);
        renderer = engine::Renderer::create(GetParam(), window.get());
        // The factory can answer with another backend than the one asked for. Without this check
        // the tests could run against the wrong one.
        ASSERT_EQ(renderer->kind(), GetParam());
    }
    void TearDown() override {
        renderer.reset();  // before its window
        window.reset();
    }

    // Runs one whole frame on the background colour and returns a copy of what was read back. If
    // reading fails, the test is marked as failed and an empty bitmap is returned, since the
    // ASSERT macros cannot be used in a function that returns a value.
    Bitmap drawn(int width, int height, const std::function<void(engine::Renderer&)>& draw) {
        renderer->beginFrame(width, height, kBackground);
        draw(*renderer);
        renderer->endFrame();
        auto frame = renderer->readBack();
        EXPECT_TRUE(frame);
        return frame ? *frame : Bitmap{};
    }

    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
};

// Runs each TEST_P below once for each backend, with the backend's name at the end of the test's
// name.
INSTANTIATE_TEST_SUITE_P(Backends, PixelRendererTest,
                         ::testing::Values(engine::RendererKind::Sdl, engine::RendererKind::Soft),
                         [](const auto& info) {
                             return info.param == engine::RendererKind::Sdl ? "Sdl" : "Soft";
                         });

TEST_P(PixelRendererTest, DrawsAnImageAndLatinThaiJapaneseTextWhereAsked) {
    engine::FontLibrary fonts;
    struct Label {
        const char* text;
        engine::PointF at;
        BitmapPtr bitmap{};
        RectF rect{};
    };
    std::vector<Label> labels{{"Orvanta Word", {100, 16}}, {"สวัสดี", {100, 100}}, {"ことば", {100, 200}}};
    for (Label& l : labels) {
        l.bitmap = fonts.renderText(l.text, 40, Color::white());
        // A label's size is known only once its text has been rendered. Drawing it into a rect of
        // that size keeps the bitmap's scale.
        l.rect = {l.at.x, l.at.y, float(l.bitmap->width), float(l.bitmap->height)};
    }
    const RectF imageRect{16, 16, 64, 64};
    BitmapPtr image = checker(32, 8);

    Bitmap frame = drawn(480, 320, [&](engine::Renderer& r) {
        r.drawImage(image, imageRect);
        for (const Label& l : labels) r.drawImage(l.bitmap, l.rect);
    });
    ASSERT_EQ(frame.width, 480);
    ASSERT_EQ(frame.height, 320);

    // The bitmap's 8-pixel cells become 16 pixels wide from (16, 16) on, so (24, 24) is the middle
    // of the first cell and (40, 24) the middle of its right neighbour.
    EXPECT_TRUE(near(frame.pixel(24, 24), kRed));     // first cell, drawn twice as large
    EXPECT_TRUE(near(frame.pixel(40, 24), kYellow));
    EXPECT_TRUE(near(frame.pixel(40, 40), kRed));
    for (const Label& l : labels) {
        SCOPED_TRACE(l.text);
        EXPECT_GT(l.rect.w, 60);
        // Five percent of the area is a low bar that thin strokes still pass, while an empty
        // bitmap does not.
        EXPECT_GT(inkIn(frame, l.rect, kBackground), int(l.rect.w * l.rect.h * 0.05));
        // Ink across most of the width: every character was drawn, not just the first.
        EXPECT_GT(inkedColumns(frame, l.rect, kBackground), int(l.rect.w * 0.6));
    }
    // One extra pixel on each side leaves room for soft edges. Ink outside these rects counts as
    // stray.
    std::vector<RectF> allowed{grown(imageRect, 1)};
    for (const Label& l : labels) allowed.push_back(grown(l.rect, 1));
    int strayInk = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            bool inside = std::any_of(allowed.begin(), allowed.end(),
                                      [&](const RectF& r) { return r.contains({float(x), float(y)}); });
            strayInk += !inside && !near(frame.pixel(x, y), kBackground);
        }
    }
    EXPECT_EQ(strayInk, 0);
}

TEST_P(PixelRendererTest, NestedClipsIntersectAndPoppingRestoresTheOuterClip) {
    Bitmap frame = drawn(100, 100, [](engine::Renderer& r) {
        // Together the two clips leave x and y from 30 to 60.
        r.pushClip({10, 10, 50, 50});
        r.pushClip({30, 30, 100, 100});
        r.drawRect({0, 0, 100, 100}, Color::white());
        r.popClip();
        // Only the outer clip holds now, so of this rect just 10 to 20 is painted.
        r.drawRect({0, 0, 20, 20}, kRed);
        r.pushClip({70, 70, 10, 10});  // outside the outer clip: nothing shows
        r.drawRect({0, 0, 100, 100}, kBlue);
        r.popClip();
        r.popClip();
        // Each push has been popped by now, so this corner, outside both earlier clips, can be
        // painted again.
        r.drawRect({90, 0, 10, 10}, kYellow);
    });
    struct Probe {
        int x, y;
        Color expected;
    };
    // Pixels 59 and 60 sit on either side of the clip's far edge: the first is the last one
    // painted, the second is left out. Pixel 25 is inside the outer clip but not the inner, so the
    // white rect must not reach it.
    const Probe probes[] = {{45, 45, Color::white()}, {59, 59, Color::white()}, {60, 60, kBackground},
                            {25, 25, kBackground},   {15, 15, kRed},           {5, 5, kBackground},
                            {75, 75, kBackground},   {95, 5, kYellow}};
    for (const Probe& p : probes) EXPECT_TRUE(near(frame.pixel(p.x, p.y), p.expected)) << p.x << "," << p.y;
}

TEST_P(PixelRendererTest, RotationTintAndTrianglesLandWhereExpected) {
    auto halves = std::make_shared<Bitmap>(8, 1);
    for (int x = 0; x < 8; ++x) halves->setPixel(x, 0, x < 4 ? kRed : kBlue);
    auto white = std::make_shared<const Bitmap>(4, 4, Color::white());
    BitmapPtr texture = checker(4, 2);
    const Vertex triangle[] = {{{110, 10}, kYellow, {}}, {{190, 10}, kYellow, {}}, {{110, 90}, kYellow, {}}};
    // Texture coordinates run from 0 to 1 over the whole bitmap, whatever its size in pixels.
    const Vertex quad[] = {{{10, 110}, Color::white(), {0, 0}},
                           {{50, 110}, Color::white(), {1, 0}},
                           {{10, 150}, Color::white(), {0, 1}},
                           {{50, 150}, Color::white(), {1, 1}}};
    // Two triangles share the edge from vertex 1 to vertex 2 and fill the square between them.
    const int quadIndices[] = {0, 1, 2, 2, 1, 3};

    Bitmap frame = drawn(200, 200, [&](engine::Renderer& r) {
        // Clockwise a quarter turn around the centre: the left (red) half ends up on top.
        r.drawImage(halves, {}, {20, 20, 40, 40}, Color::white(), 90, {20, 20});
        r.drawRect({120, 120, 40, 40}, Color::black());
        // White times the tint is red with alpha 128, so over black it leaves 255 * 128 / 255 =
        // 128.
        r.drawImage(white, {}, {120, 120, 40, 40}, Color::rgba8(255, 0, 0, 128), 0, {});
        r.drawTriangles(nullptr, triangle, {});
        r.drawTriangles(texture, quad, quadIndices);
    });
    // Before the turn, (24, 40) is in the red half. A clockwise quarter turn around (40, 40) takes
    // it to (40, 24).
    EXPECT_TRUE(near(frame.pixel(40, 24), kRed));
    EXPECT_TRUE(near(frame.pixel(40, 56), kBlue));
    EXPECT_TRUE(near(frame.pixel(140, 140), Color::rgba8(128, 0, 0), 3));
    EXPECT_TRUE(near(frame.pixel(120, 20), kYellow));
    // The triangle's long side follows x + y = 200. This probe adds up to 260 and lies outside,
    // while (120, 20) adds up to 140 and lies inside.
    EXPECT_TRUE(near(frame.pixel(180, 80), kBackground));
    // The 4-pixel checker has two cells a side, so each covers 20 pixels of the quad. The probes
    // stay clear of the borders between cells, where filtering may mix colours.
    EXPECT_TRUE(near(frame.pixel(15, 115), kRed));
    EXPECT_TRUE(near(frame.pixel(45, 115), kYellow));
    EXPECT_TRUE(near(frame.pixel(45, 145), kRed));
}

TEST_P(PixelRendererTest, ReadBackGivesTheLastFinishedFrameEvenWhileDrawingTheNext) {
    // There is nothing to read before the first frame has ended.
    EXPECT_FALSE(renderer->readBack());
    renderer->beginFrame(64, 48, kRed);
    renderer->endFrame();
    // The second frame differs from the first in both size and colour, so a read that took the
    // wrong one would show.
    renderer->beginFrame(32, 32, kBlue);
    renderer->pushClip({0, 0, 8, 8});
    auto during = renderer->readBack();
    ASSERT_TRUE(during);
    EXPECT_EQ(during->width, 64);
    EXPECT_EQ(during->height, 48);
    EXPECT_TRUE(near(during->pixel(63, 47), kRed));
    renderer->drawRect({0, 0, 32, 32}, kYellow);  // the clip still holds after the read
    renderer->popClip();
    renderer->endFrame();
    auto after = renderer->readBack();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->width, 32);
    // One probe is inside the clip and one outside. Had the read in mid-frame lost the clip, the
    // second would be yellow.
    EXPECT_TRUE(near(after->pixel(4, 4), kYellow));
    EXPECT_TRUE(near(after->pixel(20, 20), kBlue));
    EXPECT_EQ(renderer->outputSize(), (engine::Size{32, 32}));
}

TEST_P(PixelRendererTest, TexturesAreKeptPerBitmapAndReleasedWithIt) {
    BitmapPtr kept = checker(4, 2);
    BitmapPtr dropped = checker(4, 1);
    drawn(16, 16, [&](engine::Renderer& r) {
        r.drawImage(kept, {0, 0, 4, 4});
        // The same bitmap a second time must reuse its texture, which is why the count below is
        // two and not three.
        r.drawImage(kept, {4, 4, 4, 4});
        r.drawImage(dropped, {8, 8, 4, 4});
    });
    EXPECT_EQ(cachedTextures(*renderer), 2u);
    // This is the test's last reference to the bitmap. A copy kept anywhere else here would keep
    // it alive and spoil the count.
    dropped.reset();
    // Draws another frame, without the dropped bitmap, before counting again.
    drawn(16, 16, [&](engine::Renderer& r) { r.drawImage(kept, {0, 0, 4, 4}); });
    EXPECT_EQ(cachedTextures(*renderer), 1u);
}

TEST_P(PixelRendererTest, TranslucentDrawingBlendsStraightAlphaOverTheFrame) {
    const Color translucentRed = kRed.withAlpha(0.5f);
    const Color green64 = Color::rgba8(0, 255, 0, 64);
    auto opaqueBlue = std::make_shared<const Bitmap>(4, 4, kBlue);
    auto translucentGreen = std::make_shared<const Bitmap>(4, 4, green64);
    auto white = std::make_shared<const Bitmap>(4, 4, Color::white());
    // The expected colour comes from over(), with the background as the bottom layer.
    struct Case {
        const char* what;
        std::function<void(engine::Renderer&, RectF)> draw;
        Color expected;
    };
    const Case cases[] = {
        {"translucent rect", [&](auto& r, RectF at) { r.drawRect(at, translucentRed); },
         over(kBackground, translucentRed)},
        {"translucent rect on a translucent rect",
         [&](auto& r, RectF at) {
             r.drawRect(at, translucentRed);
             // The second layer blends with the result of the first, so the expected value nests
             // the same way. Red goes from 30 to 142.5 and then to 142.5 * 0.75, about 107.
             r.drawRect(at, kBlue.withAlpha(0.25f));
         },
         over(over(kBackground, translucentRed), kBlue.withAlpha(0.25f))},
        {"translucent texels", [&](auto& r, RectF at) { r.drawImage(translucentGreen, at); },
         over(kBackground, green64)},
        {"tinted colour", [&](auto& r, RectF at) { r.drawImage(white, at, kYellow); }, kYellow},
        {"tint alpha", [&](auto& r, RectF at) { r.drawImage(opaqueBlue, at, Color::white().withAlpha(0.5f)); },
         over(kBackground, kBlue.withAlpha(0.5f))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bitmap frame = drawn(32, 32, [&](engine::Renderer& r) { c.draw(r, {8, 8, 16, 16}); });
        // The allowance of 2 covers rounding to bytes in each blend. The pixel outside the rect
        // gets none, as no drawing should have touched it.
        EXPECT_TRUE(near(frame.pixel(16, 16), c.expected, 2));
        EXPECT_TRUE(near(frame.pixel(4, 4), kBackground, 0));
    }
}

TEST_P(PixelRendererTest, ATrianglesPixelsMatchItsArea) {
    struct Case {
        const char* what;
        engine::PointF a, b, c;
    };
    // The first two rows are the same triangle with its corners in opposite order. A backend that
    // skipped one winding would leave no ink there.
    const Case cases[] = {
        {"right angle", {10, 10}, {110, 10}, {10, 90}},
        {"other winding", {10, 10}, {10, 90}, {110, 10}},
        {"slanted", {20.5f, 5.25f}, {140.75f, 60}, {60.3f, 110.8f}},
        {"thin", {5, 5}, {150, 20}, {5, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vertex v[] = {{c.a, kYellow, {}}, {c.b, kYellow, {}}, {c.c, kYellow, {}}};
        Bitmap frame = drawn(160, 120, [&](engine::Renderer& r) { r.drawTriangles(nullptr, v, {}); });
        // Half the cross product of two sides, made positive so that the winding does not matter.
        // For the first row that is 100 * 80 / 2 = 4000.
        float area = std::abs((c.b.x - c.a.x) * (c.c.y - c.a.y) - (c.c.x - c.a.x) * (c.b.y - c.a.y)) / 2;
        // In the first row the sides add up to about 308, so the count may be off by about 154.
        float perimeter = std::hypot(c.b.x - c.a.x, c.b.y - c.a.y) + std::hypot(c.c.x - c.b.x, c.c.y - c.b.y) +
                          std::hypot(c.a.x - c.c.x, c.a.y - c.c.y);
        // Pixels count when their centres are inside: off by at most about half the edge length.
        EXPECT_NEAR(float(inkIn(frame, {0, 0, 160, 120}, kBackground)), area, perimeter / 2);
    }
}

// A sprite-set frame has pixels of its own cut from the sheet; drawn, it must look as the sheet's
// part did: upright at its size and stretched, tinted, and turned (the sheet around the frame
// repeats its edge texels here, so filtering at the edge reads the same texels either way).
TEST_P(PixelRendererTest, AFrameCutFromItsSheetDrawsAsTheSheetsPartDid) {
    auto sheet = std::make_shared<Bitmap>(24, 20, kBlue);
    const engine::LazyBitmap::Area area{5, 3, 12, 10};
    for (int y = 0; y < sheet->height; ++y) {
        for (int x = 0; x < sheet->width; ++x) {
            // Pixels outside the area take the colour of its nearest edge: x from 0 to 5 gives fx
            // 0, and x from 16 on gives 11.
            const int fx = std::clamp(x, area.x, area.x + area.width - 1) - area.x;
            const int fy = std::clamp(y, area.y, area.y + area.height - 1) - area.y;
            sheet->setPixel(x, y,
                            Color::rgba8(uint8_t(20 * fx), uint8_t(25 * fy), 90, uint8_t(255 - 9 * fx)));
        }
    }
    // The source rect has to change with the bitmap: the frame has its own origin, so its source
    // starts at 0 where the sheet's starts at (5, 3).
    const BitmapPtr frame = engine::LazyBitmap(BitmapPtr(sheet)).part(area).ptr();
    ASSERT_TRUE(frame);
    const RectF inSheet{float(area.x), float(area.y), float(area.width), float(area.height)};
    const RectF own{0, 0, float(area.width), float(area.height)};
    struct Case {
        const char* name;
        RectF dst;
        Color tint;
        float degrees;
    };
    const Case cases[] = {
        {"its size", {10, 10, 12, 10}, Color::white(), 0},
        {"stretched", {3, 5, 61, 37}, Color::white(), 0},
        {"tinted", {8, 8, 30, 20}, Color::rgba8(255, 128, 60, 200), 0},
        {"turned", {20, 20, 40, 30}, Color::white(), 33},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The pivot counts from dst's own corner, so half its size is its centre.
        const engine::PointF pivot{c.dst.w / 2, c.dst.h / 2};
        Bitmap before = drawn(80, 80, [&](engine::Renderer& r) {
            r.drawImage(sheet, inSheet, c.dst, c.tint, c.degrees, pivot);
        });
        Bitmap after = drawn(
            80, 80, [&](engine::Renderer& r) { r.drawImage(frame, own, c.dst, c.tint, c.degrees, pivot); });
        // Compares all pixels exactly, with no tolerance: cutting the frame out must not change
        // the picture at all.
        EXPECT_EQ(after.pixels, before.pixels);
    }
}

TEST_P(PixelRendererTest, TheFactoryMakesTheAskedBackendForAHeadlessWindow) {
    // The fixture's renderer leaves the window first. Each one made below is a temporary that is
    // gone before the next is created, so the window serves one renderer at a time.
    renderer.reset();
    for (auto kind : {engine::RendererKind::Sdl, engine::RendererKind::Soft}) {
        EXPECT_EQ(engine::Renderer::create(kind, window.get())->kind(), kind);
    }
}

}  // namespace
