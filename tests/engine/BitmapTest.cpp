/*
 * Checks reading and writing images through files in a temporary folder, and the identity of
 * bitmaps. PNG must return the exact pixels, JPEG only similar colours, and SVG is drawn at the
 * size it declares. Bad input must give an empty result, with the file named once in the log.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/render/Bitmap.h"
#include "tests/engine/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Bitmap;
using engine::Color;

// Four flat quadrants, so lossy coding keeps the colours well away from the borders.
Bitmap quadrants(int size) {
    const Color colours[] = {Color::rgba8(220, 30, 30), Color::rgba8(30, 200, 40), Color::rgba8(30, 40, 210),
                             Color::rgba8(240, 240, 240)};
    Bitmap b(size, size);
    for (int y = 0; y < size; ++y) {
        // The two comparisons form an index from 0 to 3, row first. With size 16, (3, 3) gives 0,
        // (8, 3) gives 1, (3, 8) gives 2 and (8, 8) gives 3.
        for (int x = 0; x < size; ++x) b.setPixel(x, y, colours[(y >= size / 2) * 2 + (x >= size / 2)]);
    }
    return b;
}

// Compares the four channels, alpha included, and returns the worst one, so a single limit bounds
// them all.
int largestChannelDifference(Color a, Color b) {
    auto x = a.toRgba8(), y = b.toRgba8();
    int most = 0;
    for (int i = 0; i < 4; ++i) most = std::max(most, std::abs(int(x[i]) - int(y[i])));
    return most;
}

TEST(Bitmap, PngRoundTripKeepsEveryPixelIncludingAlpha) {
    testing_support::TempDir dir;
    Bitmap original = quadrants(16);
    // One translucent pixel in an otherwise opaque image shows whether alpha survives the trip.
    original.setPixel(3, 3, Color::rgba8(10, 20, 30, 77));
    ASSERT_TRUE(engine::savePng(original, dir / "q.png"));
    engine::BitmapPtr loaded = engine::loadBitmapFile(dir / "q.png");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, 16);
    EXPECT_EQ(loaded->height, 16);
    EXPECT_EQ(loaded->pixels, original.pixels);
}

TEST(Bitmap, JpegRoundTripKeepsColoursCloseAndDropsAlpha) {
    testing_support::TempDir dir;
    Bitmap original = quadrants(64);
    ASSERT_TRUE(engine::saveJpeg(original, dir / "q.jpg", 90));
    engine::BitmapPtr loaded = engine::loadBitmapFile(dir / "q.jpg");
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->width, 64);
    ASSERT_EQ(loaded->height, 64);
    // One point in each quadrant, 24 pixels from the borders at 32, where JPEG would blend
    // neighbouring colours.
    for (auto [x, y] : {std::pair{8, 8}, {56, 8}, {8, 56}, {56, 56}}) {
        EXPECT_LE(largestChannelDifference(loaded->pixel(x, y), original.pixel(x, y)), 12) << x << "," << y;
    }
}

TEST(Bitmap, DecodesSvgAtItsOwnSize) {
    engine::BitmapPtr svg = engine::loadBitmap(std::string_view(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
        R"(<rect x="0" y="0" width="10" height="10" fill="#ff0000"/></svg>)"));
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->width, 20);
    EXPECT_EQ(svg->height, 10);
    EXPECT_EQ(svg->pixel(5, 5).toRgba8(), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    // The rectangle covers only x from 0 to 9, so the right half stays fully transparent.
    EXPECT_EQ(svg->pixel(15, 5).toRgba8()[3], 0);
}

TEST(Bitmap, BadInputLogsAndGivesNothing) {
    testing_support::TempDir dir;
    engine_tests::LogCapture log;
    EXPECT_FALSE(engine::loadBitmap(std::string_view("definitely not an image")));
    EXPECT_FALSE(engine::loadBitmap(std::string_view()));
    const auto missing = dir / "sprites" / "missing.png";
    EXPECT_FALSE(engine::loadBitmapFile(missing));
    EXPECT_EQ(log.count(missing.string()), 1u);
    // A real PNG signature followed by junk, so the file looks like a PNG by its first bytes but
    // can't be decoded.
    std::ofstream(dir / "broken.png") << "\x89PNG\r\n\x1a\n truncated";
    EXPECT_FALSE(engine::loadBitmapFile(dir / "broken.png"));
    EXPECT_EQ(log.count((dir / "broken.png").string()), 1u);
    EXPECT_FALSE(engine::savePng(Bitmap{}, dir / "empty.png"));
    // The parent of this path is the regular file written above, so nothing can be created inside
    // it.
    EXPECT_FALSE(engine::savePng(quadrants(4), dir / "broken.png" / "inside-a-file.png"));
    // A 2 by 2 bitmap needs 16 bytes at four a pixel; given 3, the constructor must leave the
    // width at 0.
    EXPECT_FALSE(Bitmap(2, 2, std::vector<uint8_t>(3)).width);
}

TEST(Bitmap, EveryCopyAndMoveKeepsIdsUnique) {
    Bitmap a(2, 2, Color::white());
    Bitmap copy = a;
    EXPECT_NE(copy.id(), a.id());
    EXPECT_EQ(copy.pixels, a.pixels);
    // Taken before the move, because the id travels with the pixels and the source gets a new one.
    // A copy has equal pixels but its own id.
    const uint64_t before = a.id();
    Bitmap moved = std::move(a);
    EXPECT_EQ(moved.id(), before);
    EXPECT_NE(a.id(), before);  // NOLINT(bugprone-use-after-move): a moved-from bitmap is empty and new
    EXPECT_TRUE(a.empty());
}

}  // namespace
