// The soft renderer's own guarantees, beyond what every pixel backend shares: exact read-back,
// blending arithmetic, which pixels an edge covers, texture sampling, and bad input.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "engine/render/soft/PixelMath.h"
#include "engine/render/soft/SoftRenderer.h"
#include "engine/window/Window.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Bitmap;
using engine::BitmapPtr;
using engine::Color;
using engine::PointF;
using engine::RectF;
using engine::Vertex;

using Rgba = std::array<uint8_t, 4>;

// Opaque, with three different channels, so swapped channels would show in a comparison.
const Color kBackground = Color::rgba8(30, 42, 60);

// One step of slack per channel, alpha included, absorbs rounding where blending or sampling takes
// place. Tests that promise exact pixels compare with == instead.
bool near(Rgba a, Rgba b, int tolerance = 1) {
    for (int i = 0; i < 4; ++i) {
        if (std::abs(int(a[i]) - int(b[i])) > tolerance) return false;
    }
    return true;
}

Rgba at(const Bitmap& b, int x, int y) {
    return b.pixel(x, y).toRgba8();
}

std::string text(Rgba c) {
    return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]) + "," +
           std::to_string(c[3]);
}

// How many pixels of the frame differ from `background`.
int changed(const Bitmap& frame, Rgba background) {
    // The comparison is exact, so a pixel that is off by a single step counts as changed.
    int n = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) n += at(frame, x, y) != background;
    return n;
}

// Red grows by 37 a column and green by 53 a row, wrapping at 256 (column 7 gives 259, stored as
// 3). Both factors are odd, so no two texels are alike in images up to 256 on a side, and a
// misplaced texel cannot pass for the right one.
BitmapPtr pattern(int width, int height) {
    auto b = std::make_shared<Bitmap>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b->setPixel(x, y, Color::rgba8(uint8_t(x * 37), uint8_t(y * 53), uint8_t(x * y)));
    return b;
}

// The renderer is a member, so frames drawn in one test share it and whatever it keeps between
// frames. Tests that need a clean one make their own.
class SoftRendererTest : public ::testing::Test {
protected:
    // Runs one whole frame, with the drawing calls between begin and end, and returns a copy of
    // the result. If nothing can be read back, the test is marked failed and gets an empty bitmap
    // rather than a null to dereference.
    Bitmap drawn(int width, int height, Color clear, const std::function<void(engine::Renderer&)>& draw) {
        renderer.beginFrame(width, height, clear);
        draw(renderer);
        renderer.endFrame();
        auto frame = renderer.readBack();
        EXPECT_TRUE(frame);
        return frame ? *frame : Bitmap{};
    }
    Bitmap drawn(int width, int height, const std::function<void(engine::Renderer&)>& draw) {
        return drawn(width, height, kBackground, draw);
    }

    engine::SoftRenderer renderer;  // no window: nothing is shown
};

TEST_F(SoftRendererTest, ReadBackGivesExactlyWhatWasDrawnIncludingAlpha) {
    BitmapPtr image = pattern(13, 7);
    // Fully transparent yet with colour in it, so the test also fails if the read-back loses the
    // colour of transparent pixels.
    const Color clear = Color::rgba8(1, 2, 3, 0);
    Bitmap frame = drawn(40, 20, clear, [&](engine::Renderer& r) { r.drawImage(image, {5, 6, 13, 7}); });
    EXPECT_EQ(at(frame, 0, 0), clear.toRgba8());
    int mismatches = 0;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x) mismatches += at(frame, 5 + x, 6 + y) != at(*image, x, y);
    EXPECT_EQ(mismatches, 0);
    // All 91 texels are opaque and differ from the clear colour, so this count shows that nothing
    // outside the image's rect was touched.
    EXPECT_EQ(changed(frame, clear.toRgba8()), 13 * 7);
}

TEST_F(SoftRendererTest, BlendingStoresSourceOverDestinationOnEveryChannel) {
    struct Case {
        Color clear, fill;
        Rgba expected;
    };
    // In the first case red is 255 * 128/255 + 30 * 127/255, about 143. Alpha follows the same
    // rule: in the fourth, 0.502 + 0.502 * 0.498 gives 192. The stored colour is not divided by
    // the resulting alpha, which is why half-transparent red over nothing reads as 128, 0, 0, 128.
    const Case cases[] = {
        {Color::rgba8(30, 42, 60), Color::rgba8(255, 0, 0, 128), {143, 21, 30, 255}},
        {Color::rgba8(200, 100, 0), Color::rgba8(0, 0, 255, 64), {150, 75, 64, 255}},
        {Color::transparent(), Color::rgba8(255, 0, 0, 128), {128, 0, 0, 128}},  // as SDL's blend stores it
        {Color::rgba8(0, 0, 255, 128), Color::rgba8(255, 255, 255, 128), {128, 128, 255, 192}},
        {Color::rgba8(9, 9, 9), Color::rgba8(255, 255, 255, 0), {9, 9, 9, 255}},
        {Color::rgba8(9, 9, 9), Color::rgba8(10, 20, 30, 255), {10, 20, 30, 255}},
    };
    for (const Case& c : cases) {
        Bitmap frame = drawn(4, 4, c.clear, [&](engine::Renderer& r) { r.drawRect({0, 0, 4, 4}, c.fill); });
        EXPECT_TRUE(near(at(frame, 2, 2), c.expected))
            << text(at(frame, 2, 2)) << " for " << text(c.expected);
    }
}

TEST_F(SoftRendererTest, ImagesAtTheirOwnSizeBlendEveryTexelOverWhatIsThere) {
    // Every alpha from empty to opaque, in runs of each kind, on rows of odd lengths.
    auto texels = std::make_shared<Bitmap>(37, 9);
    for (int y = 0; y < texels->height; ++y)
        for (int x = 0; x < texels->width; ++x) {
            // Runs of four texels are clear, opaque or mixed in turn, and each row shifts the
            // pattern by one run. In row 0, texels 0 to 3 have alpha 0, 4 to 7 have 255, and 8 has
            // 424 % 256 = 168. Code that handles whole runs at once thus meets every kind of
            // change between them.
            int a = (x / 4 + y) % 3 == 0 ? 0 : (x / 4 + y) % 3 == 1 ? 255 : (x * 53 + y * 101) % 256;
            texels->setPixel(x, y,
                             Color::rgba8(uint8_t(x * 7), uint8_t(200 - y * 9), uint8_t(x * y), uint8_t(a)));
        }
    // Opaque, so the expected result below needs no destination alpha. The image drawn at (3, 2)
    // reaches exactly to the right edge, 3 + 37 = 40.
    BitmapPtr ground = pattern(40, 12);
    Bitmap frame = drawn(40, 12, [&](engine::Renderer& r) {
        r.drawImage(ground, {0, 0, 40, 12});
        r.drawImage(texels, {3, 2, 37, 9});
    });
    int wrong = 0;
    for (int y = 0; y < texels->height; ++y)
        for (int x = 0; x < texels->width; ++x) {
            Color t = texels->pixel(x, y), g = ground->pixel(x + 3, y + 2);
            // The plain source-over formula in floating point, worked out here independently of
            // the renderer's own arithmetic.
            auto mix = [&](float s, float d) { return s * t.a + d * (1 - t.a); };
            Rgba expected = Color{mix(t.r, g.r), mix(t.g, g.g), mix(t.b, g.b), 1}.toRgba8();
            wrong += !near(at(frame, x + 3, y + 2), expected);
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(SoftRendererTest, RectsCoverThePixelsWhoseCentresTheyContain) {
    struct Case {
        RectF rect;
        // Right and bottom are exclusive, so the four zeros mean that no pixel is covered.
        int left, top, right, bottom;  // the covered pixels
    };
    // A pixel belongs to the rect if its centre does. From 10.4 to 15.4 that is columns 10 to 14,
    // as 15.5 lies outside; from 10.6 to 15.6 it is rows 11 to 15. The third rect runs from 3.5 to
    // 4.5 down the frame, both on centres, and only the first counts. The last one starts off the
    // frame and is cut at its edges.
    const Case cases[] = {
        {{10, 10, 5, 5}, 10, 10, 15, 15},       {{10.4f, 10.6f, 5, 5}, 10, 11, 15, 16},
        {{3.2f, 3.5f, 0.8f, 1}, 3, 3, 4, 4},     // narrower than a pixel, yet over a centre
        {{2.6f, 3.6f, 0.8f, 0.8f}, 0, 0, 0, 0},  // over no centre
        {{-5, -5, 8.2f, 100}, 0, 0, 3, 32},
    };
    for (const Case& c : cases) {
        Bitmap frame = drawn(32, 32, [&](engine::Renderer& r) { r.drawRect(c.rect, Color::white()); });
        int outside = 0, inside = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Exact white: a fill has no soft edges, so a partly covered pixel is either
                // filled or left alone.
                bool covered = at(frame, x, y) == Color::white().toRgba8();
                bool expected = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
                (expected ? inside : outside) += covered != expected;
            }
        EXPECT_EQ(inside + outside, 0) << c.rect.x << "," << c.rect.y << " " << c.rect.w << "x" << c.rect.h;
    }
}

TEST_F(SoftRendererTest, ShapesSharingAnEdgeBlendEachPixelOnce) {
    const Color half = Color::white().withAlpha(0.5f);
    // Half white over the background gives (30 + 255) / 2, about 143, for red. A pixel blended
    // twice would reach about 199, and one skipped would stay at 30, so either mistake on a shared
    // edge is far outside the tolerance.
    const Rgba once = {143, 149, 158, 255}, background = kBackground.toRgba8();
    auto vertex = [&](float x, float y) { return Vertex{{x, y}, half, {}}; };
    // Triangle fans tiling a rect, with edges through pixel centres (the ties the fill rule settles).
    const Vertex fan[] = {vertex(23.5f, 17.5f), vertex(10.5f, 8.5f), vertex(50.5f, 8.5f),
                          vertex(50.5f, 40.5f), vertex(10.5f, 40.5f)};
    // Four triangles around vertex 0, which lies inside the rect; the last returns to vertex 1 to
    // close the ring.
    const int fanIndices[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1};
    const Vertex square[] = {vertex(10.5f, 8.5f), vertex(42.5f, 8.5f), vertex(42.5f, 40.5f),
                             vertex(10.5f, 40.5f)};
    // Both triangles use the diagonal from vertex 2 to vertex 0, in opposite directions.
    const int squareIndices[] = {0, 1, 2, 2, 3, 0};
    struct Case {
        const char* what;
        std::function<void(engine::Renderer&)> draw;
        RectF area;
    };
    const Case cases[] = {
        {"rects side by side at a fractional edge",
         [&](auto& r) {
             // Ends at 10.3 + 20.25 = 30.55, where the next rect starts. Column 30 has its centre
             // at 30.5 and so belongs to this one alone.
             r.drawRect({10.3f, 8.7f, 20.25f, 31.5f}, half);
             r.drawRect({30.55f, 8.7f, 20.05f, 31.5f}, half);
         },
         {10.3f, 8.7f, 40.3f, 31.5f}},
        {"a fan of triangles",
         [&](auto& r) { r.drawTriangles(nullptr, fan, fanIndices); },
         {10.5f, 8.5f, 40, 32}},
        {"a square cut on its diagonal",
         [&](auto& r) { r.drawTriangles(nullptr, square, squareIndices); },
         {10.5f, 8.5f, 32, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bitmap frame = drawn(64, 48, c.draw);
        int wrong = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                // Judged at the pixel's centre, so pixels whose centres lie on an inner edge count
                // as inside and must be blended exactly once.
                bool inside = c.area.contains({x + 0.5f, y + 0.5f});
                wrong += !near(at(frame, x, y), inside ? once : background);
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(SoftRendererTest, TrianglesInterpolateVertexColours) {
    const Vertex v[] = {{{0, 0}, Color::rgba8(255, 0, 0), {}},
                        {{90, 0}, Color::rgba8(0, 255, 0), {}},
                        {{0, 90}, Color::rgba8(0, 0, 255), {}}};
    // With no indices, the vertices are taken in order, three to a triangle.
    Bitmap frame = drawn(100, 100, [&](engine::Renderer& r) { r.drawTriangles(nullptr, v, {}); });
    // Each corner's share at a pixel centre is its barycentric weight there.
    EXPECT_TRUE(near(at(frame, 29, 29), {88, 84, 84, 255}, 2)) << text(at(frame, 29, 29));
    // The pixel checked above has its centre at (29.5, 29.5), so green and blue each weigh 29.5 /
    // 90, giving 84, and red has the remaining 0.344, giving 88. Here the centre is (0.5, 0.5), so
    // nearly all the weight is red's.
    EXPECT_TRUE(near(at(frame, 0, 0), {252, 1, 1, 255}, 2)) << text(at(frame, 0, 0));
    EXPECT_TRUE(near(at(frame, 85, 1), {9, 242, 4, 255}, 2)) << text(at(frame, 85, 1));
}

TEST_F(SoftRendererTest, StretchedImagesSampleBilinearWithinTheirSourcePart) {
    auto blackWhite = std::make_shared<Bitmap>(2, 1, Color::black());
    blackWhite->setPixel(1, 0, Color::white());
    auto redBlue = std::make_shared<Bitmap>(2, 1, Color::rgba8(255, 0, 0));
    redBlue->setPixel(1, 0, Color::rgba8(0, 0, 255));
    // The clear texel is red underneath, so any colour it lent to its neighbour would show as a
    // red tint.
    auto whiteThenClear = std::make_shared<Bitmap>(2, 1, Color::rgba8(255, 0, 0, 0));
    whiteThenClear->setPixel(0, 0, Color::white());
    Bitmap frame = drawn(20, 20, Color::rgba8(0, 0, 255), [&](engine::Renderer& r) {
        r.drawImage(blackWhite, {0, 0, 4, 1});
        // Only the red half is the source, stretched to ten times its size. Sampling beyond it
        // would mix in the blue texel.
        r.drawImage(redBlue, {0, 0, 1, 1}, {0, 4, 10, 10}, Color::white(), 0, {});
        r.drawImage(whiteThenClear, {0, 16, 4, 1});
    });
    // Texel centres at 0.5 and 1.5 of the source, pixel centres a quarter texel apart.
    const uint8_t ramp[] = {0, 64, 191, 255};
    // The four pixels sample the source at 0.25, 0.75, 1.25 and 1.75. The outer two lie beyond the
    // texel centres and keep the end colours; 0.75 is a quarter of the way to white, so 64, and
    // 1.25 is three quarters, so 191.
    for (int x = 0; x < 4; ++x) EXPECT_TRUE(near(at(frame, x, 0), {ramp[x], ramp[x], ramp[x], 255})) << x;
    // Counts the pixels that are not pure red, so exactly 100 must be, to the last step.
    EXPECT_EQ(changed(frame, {255, 0, 0, 255}), 20 * 20 - 10 * 10)
        << "a sprite set's frame shows nothing of its neighbour";
    // A transparent texel lends no colour, and the partly transparent samples next to it do not
    // darken their opaque neighbour's.
    EXPECT_TRUE(near(at(frame, 1, 16), {191, 191, 255, 255})) << text(at(frame, 1, 16));
    // The sample at 1.25 has a quarter of the white texel, in colour and alpha alike: 64 of white
    // over three quarters of blue gives 64, 64, 255.
    EXPECT_TRUE(near(at(frame, 2, 16), {64, 64, 255, 255})) << text(at(frame, 2, 16));
}

// A stretched image drawn again and again over the same pixels (a button under a pulsing glow)
// is drawn from a copy kept at its drawn size; the frames must not tell.
TEST_F(SoftRendererTest, StretchedImagesKeptAtTheirDrawnSizeDrawTheSamePixels) {
    auto backdrop = pattern(16, 16), button = pattern(40, 24);
    // The same size, other texels: never to be taken for `button`.
    auto changedCopy = std::make_shared<Bitmap>(*button);
    // One column differs while the size stays the same, so a kept copy looked up by size alone
    // would give wrong pixels here.
    for (int y = 0; y < 24; ++y) changedCopy->setPixel(7, y, Color::rgba8(255, 0, 255));
    BitmapPtr other = changedCopy;
    struct Case {
        const char* name;
        RectF buttonAt;
        Color tint;
        RectF glowAt;  // what changes every frame, and so is redrawn
    };
    const Case cases[] = {
        {"scaled up, whole-pixel place", {10, 12, 80, 48}, Color::white(), {0, 0, 120, 90}},
        {"scaled down, between pixels", {20.3f, 8.6f, 27.5f, 17.25f}, Color::white(), {15, 5, 40, 30}},
        {"tinted, redrawn in part",
         {5.5f, 30.25f, 100.5f, 50},
         Color::rgba8(255, 180, 90, 200),
         {30, 40, 50, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives through all nine frames, so it can build up kept copies, unlike the renderer made
        // afresh for each comparison.
        engine::SoftRenderer live;
        // Frame n: the backdrop over the whole frame, the button, and a glow over them whose
        // alpha changes every frame; from frame 4 on `other` takes the button's place every
        // second frame.
        auto swapped = [](int n) { return n >= 4; };
        auto frame = [&](engine::Renderer& r, int n) {
            // The backdrop starts a quarter pixel left of the frame and ends beyond its right
            // side, so it covers everything while still needing to be stretched.
            r.drawImage(backdrop, {}, {-0.25f, 0, 120.5f, 90}, Color::white(), 0, {});
            // `other` is drawn in frames 5 and 7 only; the even frames go back to the button.
            r.drawImage(swapped(n) && n % 2 ? other : button, {}, c.buttonAt, c.tint, 0, {});
            // The glow's alpha is 0 in frames 0 and 7 and rises by a tenth a frame in between.
            r.drawImage(backdrop, {}, c.glowAt, Color{1, 1, 1, 0.1f * float(n % 7)}, 0, {});
        };
        for (int n = 0; n < 9; ++n) {
            if (n == 0) {
                live.beginFrame(120, 90, kBackground);
            } else {
                RectF changed = c.glowAt;
                // Once the images alternate, the button's area changes too, so the redrawn part
                // must enclose both rects. In the third case that is the button's own rect, which
                // already contains the glow. Leaving it out would keep old button pixels outside
                // the glow.
                if (swapped(n)) {
                    float left = std::min(changed.x, c.buttonAt.x), top = std::min(changed.y, c.buttonAt.y);
                    changed = {left, top, std::max(changed.right(), c.buttonAt.right()) - left,
                               std::max(changed.bottom(), c.buttonAt.bottom()) - top};
                }
                // Draws over the previous frame and renews only `changed`. The same calls are made
                // as for a full frame, so the kept copies are drawn through a partial redraw.
                live.beginFrameOver(120, 90, kBackground, changed);
            }
            frame(live, n);
            live.endFrame();
            // The reference: a new renderer that draws the frame whole, with no earlier frame to
            // draw on.
            engine::SoftRenderer fresh;
            fresh.beginFrame(120, 90, kBackground);
            frame(fresh, n);
            fresh.endFrame();
            // Every byte must match. A tolerance would hide small differences between a kept copy
            // and direct sampling.
            ASSERT_TRUE(live.readBack()->pixels == fresh.readBack()->pixels) << "frame " << n;
            // By now both images have been drawn four times at the same place, and the swapping
            // has not begun.
            if (n == 3) {
                EXPECT_GE(live.keptScaledImages(), 2u) << "the backdrop and the button, under the glow";
            }
        }
        // A frame that does not draw them lets them go.
        live.beginFrameOver(120, 90, kBackground, c.glowAt);
        // Uses neither image, which is enough for both copies to be dropped within this one frame.
        live.drawRect({0, 0, 4, 4}, Color::white());
        live.endFrame();
        EXPECT_EQ(live.keptScaledImages(), 0u);
    }
}

TEST_F(SoftRendererTest, AMovingStretchedImageIsNotKept) {
    auto image = pattern(16, 16);
    for (int n = 0; n < 5; ++n) {
        renderer.beginFrame(64, 64, kBackground);
        // The size stays 30 by 30 and only the place changes, by one pixel a frame. That alone
        // must prevent a copy from being kept.
        renderer.drawImage(image, {}, {float(n), 3, 30, 30}, Color::white(), 0, {});
        renderer.endFrame();
    }
    EXPECT_EQ(renderer.keptScaledImages(), 0u);
}

// The span functions must agree bit for bit with the single-pixel ones, whatever the length of the
// run, so the renderer can use either without a visible seam.
TEST(PixelSpans, GiveTheBytesOfThePixelByPixelArithmetic) {
    std::vector<uint32_t> a(19), b(19);
    uint32_t seed = 12345;
    // A small generator whose unsigned arithmetic wraps by definition, so every run and platform
    // tests the same values.
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (size_t i = 0; i < a.size(); ++i) {
        // The span functions are given premultiplied pixels, so raw random values are converted
        // first.
        a[i] = engine::pixel::premultiply(next());
        b[i] = engine::pixel::premultiply(next());
    }
    // The widest possible step in every channel, from full to nothing, where an overflow between
    // channels would be most likely to show.
    a[0] = 0xFFFFFFFFu, b[0] = 0;
    // Lengths of none, below, at and just above four, and longer ones with a remainder, so both
    // grouped work and leftovers are reached. The weights include both ends, 0 and 256.
    for (int count : {0, 1, 3, 4, 5, 17, 19}) {
        for (uint32_t w : {0u, 1u, 128u, 255u, 256u}) {
            std::vector<uint32_t> out(a.size(), 7);
            engine::pixel::lerpSpan(out.data(), a.data(), b.data(), count, w);
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(out[i], engine::pixel::lerp(a[i], b[i], w)) << count << " " << w;
            // The 7s mark untouched elements, and the first one behind the run is checked. A run
            // of 19 fills the whole vector, so the index wraps to 0 and the element is compared
            // with itself.
            EXPECT_EQ(out[size_t(count) % out.size()], count < 19 ? 7u : out[0]) << "nothing past the run";
        }
        for (Color tint :
             {Color::white(), Color::rgba8(255, 128, 0, 255), Color{1, 1, 1, 0.5f}, Color{1, 1, 1, 0}}) {
            // The tints cover no change, a colour change, a fade and full transparency, each
            // against the single-pixel result.
            auto m = engine::pixel::Modulation::of(tint);
            std::vector<uint32_t> out(a.size(), 7);
            m.applySpan(out.data(), a.data(), count);
            for (int i = 0; i < count; ++i) ASSERT_EQ(out[i], m.apply(a[i])) << count;
        }
    }
}

TEST_F(SoftRendererTest, AFlatTileOfASheetDrawsAsTheWholeImageOfItsColourWould) {
    // A one-colour part of a sheet is filled rather than sampled; the pixels must not tell.
    const Color green = Color::rgba8(40, 160, 90), tint = Color::rgba8(255, 200, 100);
    auto sheet = std::make_shared<Bitmap>(16, 8, green);
    // The red column lies outside the part drawn, columns 0 to 7. The sheet as a whole is
    // therefore not one colour, but the part is.
    for (int y = 0; y < 8; ++y) sheet->setPixel(12, y, Color::rgba8(200, 0, 0));
    auto tile = std::make_shared<Bitmap>(8, 8, green);
    for (Color tinted : {Color::white(), tint}) {
        auto draw = [&](const engine::BitmapPtr& bitmap, engine::RectF src) {
            return drawn(64, 48, [&](engine::Renderer& r) {
                // Stretched to a fractional place first, then drawn at its own size on whole
                // pixels, so both kinds of placement are compared.
                r.drawImage(bitmap, src, {3.4f, 2.7f, 50.3f, 41.1f}, tinted, 0, {});
                r.drawImage(bitmap, src, {20, 10, 8, 8}, tinted, 0, {});
            });
        };
        Bitmap fromSheet = draw(sheet, {0, 0, 8, 8});
        // An empty source rect takes the whole bitmap, here the same size as the part of the
        // sheet.
        Bitmap whole = draw(tile, {});
        EXPECT_TRUE(fromSheet.pixels == whole.pixels);
    }
}

TEST_F(SoftRendererTest, QuarterTurnsAndTexturedTrianglesHitTexelsExactly) {
    BitmapPtr image = pattern(6, 4);
    Bitmap frame = drawn(40, 20, [&](engine::Renderer& r) {
        // Turned about its own centre, so it stays in the same place with both axes reversed:
        // texel (0, 0) lands on pixel (7, 5).
        r.drawImage(image, {}, {2, 2, 6, 4}, Color::white(), 180, {3, 2});
        // Turning about the top-left corner swings the image to the left of x = 20. Texel (0, 0)
        // lands on pixel (19, 2), and a step along the image's row moves one pixel down.
        r.drawImage(image, {}, {20, 2, 6, 4}, Color::white(), -270,
                    {0, 0});  // a quarter turn, about its corner
        const Vertex quad[] = {{{30, 10}, Color::white(), {0, 0}},
                               {{36, 10}, Color::white(), {1, 0}},
                               {{30, 14}, Color::white(), {0, 1}},
                               {{36, 14}, Color::white(), {1, 1}}};
        const int indices[] = {0, 1, 2, 2, 1, 3};
        r.drawTriangles(image, quad, indices);
    });
    // The comparison is exact: in all three drawings each texel falls on one pixel, so any
    // blending with a neighbour is an error.
    int wrong = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            wrong += at(frame, 2 + 5 - x, 2 + 3 - y) != at(*image, x, y);
            wrong += at(frame, 20 - 1 - y, 2 + x) != at(*image, x, y);
            wrong += at(frame, 30 + x, 10 + y) != at(*image, x, y);
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(SoftRendererTest, TwoTrianglesMakingAnUprightRectangleDrawAsTheTrianglesWould) {
    // A sliced image's parts come as triangle pairs the renderer draws as images; whatever it
    // takes that way must look as the two triangles rasterised one by one (a part of a texture
    // alone differs: it never blends in the texels around it, below).
    BitmapPtr image = pattern(8, 6);
    const Color half = Color::rgba8(255, 255, 255, 128);
    struct Case {
        const char* what;
        std::vector<Vertex> corners;  // top-left, top-right, bottom-left, bottom-right
        std::vector<int> indices;
        bool textured;
    };
    // Gives the corners in the order that the index lists rely on. A negative uv width mirrors the
    // image: x 1 with width -1 puts 1 on the left and 0 on the right.
    auto rect = [](RectF r, Color c, RectF uv) {
        return std::vector<Vertex>{{{r.x, r.y}, c, {uv.x, uv.y}},
                                   {{r.right(), r.y}, c, {uv.right(), uv.y}},
                                   {{r.x, r.bottom()}, c, {uv.x, uv.bottom()}},
                                   {{r.right(), r.bottom()}, c, {uv.right(), uv.bottom()}}};
    };
    // The first six cases really form a rectangle, split on one diagonal or the other. The last
    // three also have six indices on the same corners, but their triangles overlap or repeat and
    // leave part of the rect empty. Taking those for a rectangle would fill the gap and blend only
    // once.
    const Case cases[] = {
        {"stretched", rect({3, 2, 29, 17}, Color::white(), {0, 0, 1, 1}), {0, 1, 2, 2, 1, 3}, true},
        {"the other diagonal, tinted",
         rect({2.5f, 3.25f, 20, 11}, half, {0, 0, 1, 1}),
         {0, 1, 3, 0, 3, 2},
         true},
        {"shrunk", rect({4, 4, 5, 3}, Color::white(), {0, 0, 1, 1}), {0, 1, 2, 2, 1, 3}, true},
        {"mirrored", rect({4, 4, 24, 12}, Color::white(), {1, 0, -1, 1}), {0, 1, 2, 2, 1, 3}, true},
        {"between texels",
         rect({4, 4, 24, 12}, Color::white(), {0.1f, 0, 0.5f, 1}),
         {0, 1, 2, 2, 1, 3},
         true},
        {"a flat colour", rect({1, 1, 30, 18}, half, {}), {0, 1, 2, 2, 1, 3}, false},
        {"overlapping halves blend twice", rect({1, 1, 30, 18}, half, {}), {1, 2, 3, 0, 2, 3}, false},
        {"one half twice", rect({1, 1, 30, 18}, half, {}), {0, 1, 2, 2, 1, 0}, false},
        {"overlapping halves, textured", rect({1, 1, 30, 18}, half, {0, 0, 1, 1}), {0, 1, 3, 1, 2, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BitmapPtr texture = c.textured ? image : nullptr;
        Bitmap together =
            drawn(34, 22, [&](engine::Renderer& r) { r.drawTriangles(texture, c.corners, c.indices); });
        // Each triangle goes in a call of its own, so it cannot be paired with the other and is
        // drawn as a triangle. This is the reference.
        Bitmap apart = drawn(34, 22, [&](engine::Renderer& r) {
            r.drawTriangles(texture, c.corners, std::span(c.indices).first(3));
            r.drawTriangles(texture, c.corners, std::span(c.indices).subspan(3));
        });
        int wrong = 0;
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 34; ++x) wrong += !near(at(together, x, y), at(apart, x, y));
        EXPECT_EQ(wrong, 0);
        // Two empty frames would match as well, so something must have been drawn.
        EXPECT_GT(changed(together, kBackground.toRgba8()), 0);
    }

    // A sliced sprite's part of its sheet: stretched, its edges show its own texels only.
    const auto part = rect({3, 2, 29, 17}, Color::white(), {0.25f, 0.5f, 0.5f, 0.5f});
    Bitmap quad = drawn(34, 22, [&](engine::Renderer& r) {
        const int indices[] = {0, 1, 2, 2, 1, 3};
        r.drawTriangles(image, part, indices);
    });
    Bitmap ofThePart = drawn(34, 22, [&](engine::Renderer& r) {
        r.drawImage(image, {2, 3, 4, 3}, {3, 2, 29, 17}, Color::white(), 0, {});
    });
    int wrong = 0;
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 34; ++x) wrong += at(quad, x, y) != at(ofThePart, x, y);
    // Exact, unlike the cases above: both calls should lead to the same drawing.
    EXPECT_EQ(wrong, 0);
}

TEST_F(SoftRendererTest, ClipsCutAtPixelCentresAndHoldForEveryPrimitive) {
    auto white = std::make_shared<const Bitmap>(2, 2, Color::white());
    // With sides of 64 the slanted edge only touches the far corner of the 32 by 32 frame, so the
    // triangle covers all of it.
    const Vertex triangle[] = {
        {{0, 0}, Color::white(), {}}, {{64, 0}, Color::white(), {}}, {{0, 64}, Color::white(), {}}};
    const std::function<void(engine::Renderer&)> draws[] = {
        [](auto& r) {
            r.drawRect({0, 0, 32, 32}, Color::white());
        },
        [&](auto& r) {
            r.drawImage(white, {0, 0, 32, 32});
        },
        [&](auto& r) {
            // The turned square is a diamond reaching about 22.6 from its centre. The clip's
            // farthest corner is 11.4 + 7.8 = 19.2 away, measured along the axes, so the diamond
            // still fills the clip.
            r.drawImage(white, {}, {0, 0, 32, 32}, Color::white(), 45, {16, 16});
        },
        [&](auto& r) { r.drawTriangles(nullptr, triangle, {}); },
    };
    for (const auto& draw : draws) {
        Bitmap frame = drawn(32, 32, [&](engine::Renderer& r) {
            // The clip runs from 4.6 to 14.6 and from 8.2 to 16.2, which contains the centres of
            // columns 5 to 14 and rows 8 to 15: 80 pixels.
            r.pushClip({4.6f, 8.2f, 10, 8});
            draw(r);
            r.popClip();
        });
        EXPECT_EQ(changed(frame, kBackground.toRgba8()), 10 * 8);
        // Together with the count, the two opposite corners pin down where the covered block lies,
        // not just its size.
        EXPECT_NE(at(frame, 5, 8), kBackground.toRgba8());
        EXPECT_NE(at(frame, 14, 15), kBackground.toRgba8());
    }
}

TEST_F(SoftRendererTest, BadInputDrawsNothingAndNeverCrashes) {
    testing_support::LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN(), huge = 1e30f;
    const float inf = std::numeric_limits<float>::infinity();
    auto mismatched = std::make_shared<Bitmap>(4, 4, Color::white());
    // The bitmap now claims 400 columns but holds pixels for 4, so trusting the width would read
    // beyond them.
    mismatched->width = 400;  // its pixels no longer match
    const Vertex wild[] = {
        {{nan, 0}, Color::white(), {}}, {{huge, -huge}, Color::white(), {}}, {{0, 5}, Color::white(), {}}};
    // Coordinates in the millions, yet the triangle encloses the whole frame. It serves both as a
    // draw that must show nothing, with an empty texture, and as one that must fill everything.
    const Vertex far[] = {{{-1e6f, -1e6f}, Color::white(), {}},
                          {{3e6f, -1e6f}, Color::white(), {}},
                          {{-1e6f, 3e6f}, Color::white(), {}}};
    BitmapPtr small = pattern(2, 2);

    renderer.drawRect({0, 0, 4, 4}, Color::white());  // outside a frame
    // With no frame open this only logs, and the frame that follows must work as usual.
    renderer.endFrame();
    Bitmap frame = drawn(16, 16, [&](engine::Renderer& r) {
        r.drawRect({nan, 0, 4, 4}, Color::white());
        r.drawRect({0, 0, nan, 4}, Color::white());
        // Neither number is a NaN, but the right edge computed from them is, so checking the
        // inputs one by one is not enough.
        r.drawRect({-inf, 0, inf, 4}, Color::white());  // its right edge is -inf + inf
        r.drawImage(small, {-inf, 0, inf, 4});
        r.drawImage(small, {}, {0, 0, 4, 4}, Color::white(), nan, {});
        r.drawImage(small, {5, 5, 3, 3}, {0, 0, 4, 4}, Color::white(), 0, {});  // source outside the bitmap
        r.drawImage(mismatched, {0, 0, 4, 4});
        // Drawn a second time on purpose: the message is expected once, not for every draw.
        r.drawImage(mismatched, {0, 0, 4, 4});
        r.drawTriangles(nullptr, wild, {});
        r.drawTriangles(std::make_shared<const Bitmap>(), far, {});
        // A rect this large would cover the frame, but its colour is transparent, so the pixels
        // must keep their values.
        r.drawRect({-huge, -huge, 2 * huge, 2 * huge}, Color::transparent());
        // The NaNs sit in the alpha and texture coordinates while the positions are ordinary, so
        // the triangle itself lies inside the frame.
        const Vertex badUv[] = {{{0, 0}, Color::white().withAlpha(nan), {nan, 0}},
                                {{9, 0}, Color::white(), {1, nan}},
                                {{0, 9}, Color::transparent(), {0, 1}}};
        r.drawTriangles(small, badUv, {});
    });
    EXPECT_EQ(changed(frame, kBackground.toRgba8()), 0);
    EXPECT_EQ(log.count("endFrame without beginFrame"), 1u);

    // Endless rects cover everything in sight, however they are stretched.
    for (RectF endless : {RectF{0, 0, inf, inf}, RectF{-huge, -huge, inf, inf}}) {
        frame = drawn(16, 16, [&](engine::Renderer& r) {
            r.drawImage(small, endless);
            r.drawRect(endless, Color::black().withAlpha(0.5f));
        });
        EXPECT_NE(at(frame, 1, 1), kBackground.toRgba8());
    }
    EXPECT_EQ(log.count("do not match its size"), 1u);

    // A triangle far larger than the frame still covers all of it.
    frame = drawn(16, 16, [&](engine::Renderer& r) { r.drawTriangles(nullptr, far, {}); });
    // Compared with white instead of the background, so zero means that every pixel was filled.
    EXPECT_EQ(changed(frame, Color::white().toRgba8()), 0);

    // 2^20 by 2^20 is 2^40 pixels. The frame is refused with one message, and the calls up to
    // endFrame must then do nothing.
    renderer.beginFrame(1 << 20, 1 << 20, Color::white());
    renderer.drawRect({0, 0, 10, 10}, Color::black());
    renderer.endFrame();
    EXPECT_EQ(log.count("too large"), 1u);
    auto kept = renderer.readBack();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->width, 16) << "the last frame that could be drawn is kept";
}

TEST_F(SoftRendererTest, TheFactoryMakesOneWithoutAWindow) {
    auto made = engine::Renderer::create(engine::RendererKind::Soft);
    EXPECT_EQ(made->kind(), engine::RendererKind::Soft);
    // Before the first finished frame there is no picture to read, and the output size is zero.
    EXPECT_FALSE(made->readBack());
    EXPECT_EQ(made->outputSize(), (engine::Size{}));
    // Zero and negative sizes are raised to 1, so there is still a frame to read back.
    made->beginFrame(0, -3, Color::white());
    made->endFrame();
    EXPECT_EQ(made->readBack()->width, 1);
}

// Windows shown through SDL's software renderer while alive: on the offscreen driver the tests
// run on, a GPU context would come from a graphics driver that leaks.
struct SoftwarePresenting {
    // SDL reads these variables when it sets up its video output, so the object has to exist
    // before the windows are created.
    SoftwarePresenting() {
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    }
    // Removes both variables again, so that tests run later in the same process do not inherit
    // them.
    ~SoftwarePresenting() {
        ::unsetenv("SDL_RENDER_DRIVER");
        ::unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    }
};

TEST(SoftRendererWindow, ShowsFinishedFramesInADesktopWindowOnly) {
    // Declared first and therefore destroyed last, after the renderers and windows that depend on
    // it.
    SoftwarePresenting presenting;
    auto desktop = engine::Window::create({.title = "soft", .headless = false, .size = {120, 80}});
    auto headless = engine::Window::create({.title = "soft", .headless = true, .size = {120, 80}});
    ASSERT_TRUE(desktop && headless);
    testing_support::LogCapture log;
    // The renderers get plain pointers to the windows. Being declared after them, they are
    // destroyed before them.
    engine::SoftRenderer shown(desktop.get()), unseen(headless.get());
    EXPECT_TRUE(shown.showsFrames());
    EXPECT_FALSE(unseen.showsFrames());
    // The first size matches the window and the second does not, so the frame has to be fitted to
    // it. The repeat covers a further frame at an unchanged size.
    for (engine::Size size : {engine::Size{120, 80}, engine::Size{60, 90}, engine::Size{60, 90}}) {
        shown.beginFrame(size.width, size.height, kBackground);
        shown.drawRect({10, 10, 20, 20}, Color::white());
        shown.endFrame();
    }
    // The read-back has the frame's own height, not the window's 80.
    EXPECT_EQ(shown.readBack()->height, 90);
    // At the window's own size the frame lands in the window's surface as drawn.
    shown.beginFrame(120, 80, kBackground);
    shown.drawRect({10, 10, 20, 20}, Color::rgba8(200, 100, 50));
    shown.endFrame();
    // The surface belongs to the window, so it is only read here and never freed.
    SDL_Surface* surface = SDL_GetWindowSurface(desktop->sdlWindow());
    ASSERT_TRUE(surface);
    // shownAt reads each pixel as one 32-bit value, which holds only for four bytes a pixel.
    ASSERT_EQ(surface->format->BytesPerPixel, 4);
    auto shownAt = [&](int x, int y) {
        // The pitch is in bytes and may include padding, so the row offset is taken from it,
        // divided by four, and not from the width.
        uint32_t p =
            static_cast<const uint32_t*>(surface->pixels)[size_t(y) * size_t(surface->pitch / 4) + size_t(x)];
        uint8_t r, g, b;
        // Decodes through the surface's format, so the check does not depend on its channel order.
        // Alpha is not read and is filled in as 255.
        SDL_GetRGB(p, surface->format, &r, &g, &b);
        return Rgba{r, g, b, 255};
    };
    // One point inside the rect and one outside it, both exact, as a frame of the window's size
    // needs no scaling.
    EXPECT_EQ(shownAt(15, 15), (Rgba{200, 100, 50, 255}));
    EXPECT_EQ(shownAt(40, 40), (Rgba{30, 42, 60, 255}));
    EXPECT_EQ(log.count("Renderer"), 0u) << "no errors or warnings";
}

}  // namespace
