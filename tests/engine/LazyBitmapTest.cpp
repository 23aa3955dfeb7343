// Images that are decoded when first drawn: sizes known up front, the same pixels as an eager
// decode, one decode for every frame of a set, and broken files still caught at load.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/files/DataFolder.h"
#include "engine/render/LazyBitmap.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteSet.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Bitmap;
using engine::Color;
using engine::LazyBitmap;

// The last pixel differs from the half-transparent rest, so a decode that loses alpha or the far
// corner does not compare equal.
std::string Png(int width, int height) {
    Bitmap image(width, height, Color::rgba8(10, 20, 30, 40));
    image.setPixel(width - 1, height - 1, Color::rgba8(200, 100, 50));
    return engine::encodePng(image).value();
}

TEST(LazyBitmap, PngSizeNeedsAWholeFile) {
    const std::string png = Png(7, 3);
    std::string wrongFirst = png;
    // A PNG starts with an 8-byte signature, then the first chunk's 4-byte length, which puts the
    // chunk type at byte 12.
    wrongFirst.replace(12, 4, "IDAT");
    std::string zeroWide = png;
    // The width is the first field of the header chunk, four bytes from offset 16.
    zeroWide.replace(16, 4, std::string(4, '\0'));
    struct Case {
        const char* name;
        std::string bytes;
        bool whole;
    };
    // The 12 bytes cut from the end are the closing IEND chunk. The header is intact in that case,
    // yet no size may be given, since a size promises that the file is complete.
    const Case cases[] = {
        {"whole", png, true},
        {"cut before its end", png.substr(0, png.size() - 12), false},
        {"cut inside a chunk", png.substr(0, png.size() / 2), false},
        {"signature only", png.substr(0, 8), false},
        {"first chunk not the header", wrongFirst, false},
        {"no width", zeroWide, false},
        {"not a PNG", "definitely not an image", false},
        {"nothing", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto size = LazyBitmap::pngSize(c.bytes);
        ASSERT_EQ(size.has_value(), c.whole);
        if (size) {
            EXPECT_EQ(size->width, 7);
            EXPECT_EQ(size->height, 3);
        }
    }
}

TEST(LazyBitmap, SvgSizeOnlyFromWholePixelAttributesOfTheRoot) {
    struct Case {
        const char* svg;
        int width, height;  // 0: decoded at once
    };
    // Whole numbers count, with or without px and in either quote style. An attribute name must
    // match in full: the third case has stroke-width="2" before width="5" and must give 5.
    // Percentages, fractions and other units give no size, nor does a root that is not svg or a
    // root tag that never closes.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="100" viewBox="0 0 120 100">)", 120,
         100},
        {R"(<?xml version="1.0"?><svg width='64px' height='32px'><rect stroke-width="3"/></svg>)", 64, 32},
        {R"(<svg stroke-width="2" height="9" width="5">)", 5, 9},
        {R"(<svg width="50%" height="10">)", 0, 0},
        {R"(<svg width="12.5" height="10">)", 0, 0},
        {R"(<svg width="2cm" height="10">)", 0, 0},
        {R"(<svg viewBox="0 0 10 10">)", 0, 0},
        {R"(<svg width="0" height="10">)", 0, 0},
        {R"(<rect width="10" height="10"/>)", 0, 0},
        {R"(<svg width="10" height="10")", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.svg);
        auto size = LazyBitmap::svgSize(c.svg);
        // A width of 0 in the table means that no size is expected.
        ASSERT_EQ(size.has_value(), c.width > 0);
        if (size) {
            EXPECT_EQ(size->width, c.width);
            EXPECT_EQ(size->height, c.height);
        }
    }
}

// What the game ships must get the size its rasteriser gives, or frames would be cut wrongly.
TEST(LazyBitmap, ShippedSvgsGetTheSizeTheyAreDrawnAt) {
    int checked = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(ORVANTA_ASSETS_DIR)) {
        if (file.path().extension() != ".svg") continue;
        SCOPED_TRACE(file.path().string());
        auto bytes = engine::readFile(file.path());
        ASSERT_TRUE(bytes);
        auto size = LazyBitmap::svgSize(*bytes);
        auto eager = engine::loadBitmap(*bytes);
        ASSERT_TRUE(eager);
        // Files without usable size attributes are fine as long as they decode, which was checked
        // just before; only a stated size has to match.
        if (!size) continue;
        EXPECT_EQ(size->width, eager->width);
        EXPECT_EQ(size->height, eager->height);
        ++checked;
    }
    // Without this the test would pass when the folder holds no SVG or when no file gives a size.
    EXPECT_GT(checked, 0);
}

TEST(LazyBitmap, DecodesOnFirstUseToTheSamePixels) {
    const std::string png = Png(5, 4);
    auto lazy = LazyBitmap::png(png, "test image");
    ASSERT_TRUE(lazy);
    EXPECT_FALSE(lazy->decoded());
    EXPECT_EQ(lazy->width(), 5);
    EXPECT_EQ(lazy->height(), 4);
    // Copies share one decoded image: the threads below ask the copy, and the original then
    // reports itself as decoded.
    LazyBitmap copy = *lazy;
    auto sprite = engine::Sprite::whole("test", copy);
    EXPECT_EQ(sprite->rect, (engine::RectF{0, 0, 5, 4}));
    // Sprite geometry needs only the size, so building the sprite and asking for coordinates must
    // leave the pixels undecoded.
    EXPECT_EQ(sprite->uvAt({1, 0}).x, 1.f);
    EXPECT_FALSE(lazy->decoded());

    // Several threads asking at once get one image.
    engine::BitmapPtr seen[4];
    std::vector<std::thread> threads;
    // Each thread writes to its own slot, so the results need no lock; both captured references
    // outlive the threads because of the join below.
    for (auto& s : seen) threads.emplace_back([&s, &copy] { s = copy.ptr(); });
    for (auto& t : threads) t.join();
    EXPECT_TRUE(lazy->decoded());
    // Compares pointers, not pixels: a second decode with equal content would fail here.
    for (const auto& s : seen) EXPECT_EQ(s, lazy->ptr());
    EXPECT_EQ(sprite->bitmap->pixels, engine::loadBitmap(png)->pixels);
}

TEST(LazyBitmap, AFileThatFailsLateIsDrawnWithoutPixelsAndSaidOnce) {
    std::string png = Png(16, 16);
    // Whole chunks, but the compressed pixels are garbage.
    const size_t data = png.find("IDAT") + 4;
    // Overwrites the start of the compressed data but no chunk length or type, so png() still
    // accepts the file and the failure waits for the first decode.
    for (size_t i = data; i < data + 8; ++i) png[i] = char(0xFF);
    auto lazy = LazyBitmap::png(png, "UI/Garbled");
    ASSERT_TRUE(lazy);
    testing_support::LogCapture log;
    // Asking whether there is an image already decodes it. The ptr() call below must not report
    // the failure again, hence the count of one.
    EXPECT_FALSE(*lazy);
    EXPECT_EQ(lazy->ptr(), nullptr);
    EXPECT_EQ(log.count("UI/Garbled"), 1u);
    // The size came from the header and stays valid, so layout does not change when the pixels
    // cannot be had.
    EXPECT_EQ(lazy->width(), 16);
}

// A sheet whose every texel says where it is, so a frame cut from the wrong place shows.
std::string PlacedPng(int width, int height) {
    // Texel (3, 2) gets red 30 and green 20. The values stay distinct up to 25 in each direction;
    // beyond that the 8-bit channels wrap.
    Bitmap image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, Color::rgba8(uint8_t(x * 10), uint8_t(y * 10), 7, 255));
    return engine::encodePng(image).value();
}

// Here x and y are the frame's corner on the sheet. The frame's own rect must start at 0, 0,
// because a cut frame has a bitmap of its own and does not point into the sheet.
void ExpectPart(const engine::Sprite& frame, const Bitmap& sheet, int x, int y) {
    ASSERT_TRUE(frame.bitmap);
    EXPECT_EQ(frame.rect, (engine::RectF{0, 0, float(frame.bitmap->width), float(frame.bitmap->height)}));
    for (int py = 0; py < frame.bitmap->height; ++py)
        for (int px = 0; px < frame.bitmap->width; ++px)
            ASSERT_EQ(frame.bitmap->pixel(px, py), sheet.pixel(x + px, y + py)) << px << "," << py;
}

class SheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Held sheets are shared by the whole process, not owned by the fixture, so leftovers
        // would spoil the counts; they are cleared both before and after each test.
        LazyBitmap::releaseSheets(std::chrono::seconds(0));
        resources.addMemory("UI/Sheet.png", png);
        // The sheet is 8x4. Frames a and b are its halves, d overlaps both, and c would reach from
        // x 6 to 10, past the right edge.
        resources.addMemory("UI/Sheet.json",
                            R"({"frames": {"a": [0, 0, 4, 4], "b": [4, 0, 4, 4], "c": [6, 0, 4, 4],
                                           "d": [2, 1, 3, 2]}})");
    }
    void TearDown() override { LazyBitmap::releaseSheets(std::chrono::seconds(0)); }

    // Has to be declared before sheet, which is decoded from it during construction.
    const std::string png = PlacedPng(8, 4);
    const engine::BitmapPtr sheet = engine::loadBitmap(png);
    engine::Resources resources;
};

TEST_F(SheetTest, FramesAreCutOnFirstUseAndTheSheetIsLetGoAfterwards) {
    testing_support::LogCapture log;
    auto set = resources.loadSpriteSet("UI/Sheet");
    ASSERT_TRUE(set);
    EXPECT_TRUE(log.contains("'c' lies outside the image"));  // judged by the header's size
    auto a = set->frame("a"), b = set->frame("b"), d = set->frame("d");
    ASSERT_TRUE(a && b && d);
    EXPECT_FALSE(a->bitmap.decoded());
    EXPECT_EQ(b->bitmap.width(), 4);
    // Frame b starts at x 4 of 8 on the sheet, but its coordinates refer to its own bitmap, so the
    // left edge is 0 and not 0.5.
    EXPECT_EQ(b->uvAt({0, 1}).x, 0.f);
    // Loading the set and asking for sizes reads only the header.
    EXPECT_EQ(LazyBitmap::sheetsHeld(), 0u);

    // Frames cut one after another share one decode of the sheet, held until released.
    ExpectPart(*b, *sheet, 4, 0);
    ExpectPart(*d, *sheet, 2, 1);
    // Cutting b and d does not cut the other frames along with them.
    EXPECT_FALSE(a->bitmap.decoded());
    EXPECT_EQ(LazyBitmap::sheetsHeld(), 1u);
    EXPECT_FALSE(LazyBitmap::releaseSheets(std::chrono::hours(1)));  // cut just now: kept
    // With a limit of zero even a sheet used just now is let go; the result tells whether anything
    // was released.
    EXPECT_TRUE(LazyBitmap::releaseSheets(std::chrono::seconds(0)));
    EXPECT_EQ(LazyBitmap::sheetsHeld(), 0u);

    // A frame asked for after the sheet was let go is cut from a fresh decode; the frames cut
    // before keep their pixels.
    ExpectPart(*a, *sheet, 0, 0);
    ExpectPart(*b, *sheet, 4, 0);
    // Returns true because cutting a decoded the sheet a second time.
    EXPECT_TRUE(LazyBitmap::releaseSheets(std::chrono::seconds(0)));
    EXPECT_EQ(LazyBitmap::sheetsHeld(), 0u);
    EXPECT_EQ(log.count("cannot be decoded"), 0u);

    // The whole image is still there for whoever asks for it.
    EXPECT_EQ(set->bitmap()->pixels, sheet->pixels);
}

TEST_F(SheetTest, FramesKeptAsPngsOfTheirOwnDecodeWithoutTheSheet) {
    auto set = resources.loadSpriteSet("UI/Sheet");
    ASSERT_TRUE(set);
    std::vector<LazyBitmap> parts;
    // These are copies, but they share their state with the frames in the set, so the encoding
    // done for them also serves set->frame().
    for (const auto& name : set->frameNames()) parts.push_back(set->frame(name)->bitmap);
    resources.encodeInBackground(parts);
    // Meanwhile the main thread may ask for the same frames.
    ExpectPart(*set->frame("d"), *sheet, 2, 1);
    // Waits up to about a minute, and the main thread has to keep calling poll() meanwhile. The
    // limit keeps a stuck worker from hanging the test run.
    for (int i = 0; i < 60000 && resources.BackgroundDecodes() > 0; ++i) {
        resources.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(resources.BackgroundDecodes(), 0u);
    // With the sheet gone, the frames below can avoid a new sheet decode only by using their own
    // PNGs.
    LazyBitmap::releaseSheets(std::chrono::seconds(0));
    EXPECT_EQ(LazyBitmap::sheetsHeld(), 0u);
    ExpectPart(*set->frame("a"), *sheet, 0, 0);
    ExpectPart(*set->frame("b"), *sheet, 4, 0);
    EXPECT_EQ(LazyBitmap::sheetsHeld(), 0u);  // decoded from their own bytes
}

TEST_F(SheetTest, ThreadsCuttingFramesAtOnceGetTheirOwnPixels) {
    auto set = resources.loadSpriteSet("UI/Sheet");
    ASSERT_TRUE(set);
    const struct {
        const char* name;
        int x, y;
    } frames[] = {{"a", 0, 0}, {"b", 4, 0}, {"d", 2, 1}};
    std::vector<std::thread> threads;
    // Sized before the threads start, so no slot moves while they write, and each thread writes
    // only its own.
    std::vector<engine::BitmapPtr> seen(6);
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] {
            auto& bitmap = set->frame(frames[i % 3].name)->bitmap;
            // Thread 5 works on frame d, as 5 % 3 is 2, so encoding runs while thread 2 may be
            // cutting the same frame.
            if (i == 5) bitmap.encodeOnItsOwn();
            seen[i] = bitmap.ptr();
        });
    for (auto& t : threads) t.join();
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        // Two threads asked for each frame, and both must hold the one bitmap that the frame still
        // has.
        EXPECT_EQ(seen[i], set->frame(frames[i % 3].name)->bitmap.ptr());
        ExpectPart(*set->frame(frames[i % 3].name), *sheet, frames[i % 3].x, frames[i % 3].y);
    }
}

TEST_F(SheetTest, ASheetThatFailsLateIsSaidOnceForAllItsFrames) {
    std::string garbled = PlacedPng(16, 16);
    const size_t data = garbled.find("IDAT") + 4;
    for (size_t i = data; i < data + 8; ++i) garbled[i] = char(0xFF);
    resources.addMemory("UI/Garbled.png", garbled);
    resources.addMemory("UI/Garbled.json", R"({"frames": {"a": [0, 0, 4, 4], "b": [4, 4, 8, 8]}})");
    auto set = resources.loadSpriteSet("UI/Garbled");
    ASSERT_TRUE(set);
    // Starts after loading, so only messages from the decoding attempts are counted.
    testing_support::LogCapture log;
    EXPECT_FALSE(set->frame("a")->bitmap);
    // Encoding needs the sheet too, so it meets the same failure and must stay quiet about it, as
    // must the request for the whole image below.
    set->frame("b")->bitmap.encodeOnItsOwn();
    EXPECT_FALSE(set->frame("b")->bitmap);
    EXPECT_FALSE(set->bitmap());
    EXPECT_EQ(log.count("UI/Garbled"), 1u);
    // A sheet that failed to decode is not kept.
    EXPECT_EQ(LazyBitmap::sheetsHeld(), 0u);
}

TEST(LazyBitmap, DecodesAheadOnAWorker) {
    engine::Resources resources;
    // Decoded ahead of its first draw, on a worker.
    resources.addMemory("UI/Later.png", Png(3, 3));
    auto later = resources.loadSprite("UI/Later");
    ASSERT_TRUE(later);
    EXPECT_FALSE(later->bitmap.decoded());
    resources.decodeInBackground(later->bitmap);
    // Gives the worker about five seconds. Asking decoded() does not start a decode itself, so a
    // true result comes from the background work.
    for (int i = 0; i < 5000 && !later->bitmap.decoded(); ++i) {
        resources.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(later->bitmap.decoded());
    EXPECT_EQ(later->bitmap->width, 3);
}

}  // namespace
