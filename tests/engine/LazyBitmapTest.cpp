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

std::string Png(int width, int height) {
    Bitmap image(width, height, Color::rgba8(10, 20, 30, 40));
    image.setPixel(width - 1, height - 1, Color::rgba8(200, 100, 50));
    return engine::encodePng(image).value();
}

TEST(LazyBitmap, PngSizeNeedsAWholeFile) {
    const std::string png = Png(7, 3);
    std::string wrongFirst = png;
    wrongFirst.replace(12, 4, "IDAT");
    std::string zeroWide = png;
    zeroWide.replace(16, 4, std::string(4, '\0'));
    struct Case {
        const char* name;
        std::string bytes;
        bool whole;
    };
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
        if (!size) continue;
        EXPECT_EQ(size->width, eager->width);
        EXPECT_EQ(size->height, eager->height);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(LazyBitmap, DecodesOnFirstUseToTheSamePixels) {
    const std::string png = Png(5, 4);
    auto lazy = LazyBitmap::png(png, "test image");
    ASSERT_TRUE(lazy);
    EXPECT_FALSE(lazy->decoded());
    EXPECT_EQ(lazy->width(), 5);
    EXPECT_EQ(lazy->height(), 4);
    LazyBitmap copy = *lazy;
    auto sprite = engine::Sprite::whole("test", copy);
    EXPECT_EQ(sprite->rect, (engine::RectF{0, 0, 5, 4}));
    EXPECT_EQ(sprite->uvAt({1, 0}).x, 1.f);
    EXPECT_FALSE(lazy->decoded());

    // Several threads asking at once get one image.
    engine::BitmapPtr seen[4];
    std::vector<std::thread> threads;
    for (auto& s : seen) threads.emplace_back([&s, &copy] { s = copy.ptr(); });
    for (auto& t : threads) t.join();
    EXPECT_TRUE(lazy->decoded());
    for (const auto& s : seen) EXPECT_EQ(s, lazy->ptr());
    EXPECT_EQ(sprite->bitmap->pixels, engine::loadBitmap(png)->pixels);
}

TEST(LazyBitmap, AFileThatFailsLateIsDrawnWithoutPixelsAndSaidOnce) {
    std::string png = Png(16, 16);
    // Whole chunks, but the compressed pixels are garbage.
    const size_t data = png.find("IDAT") + 4;
    for (size_t i = data; i < data + 8; ++i) png[i] = char(0xFF);
    auto lazy = LazyBitmap::png(png, "UI/Garbled");
    ASSERT_TRUE(lazy);
    testing_support::LogCapture log;
    EXPECT_FALSE(*lazy);
    EXPECT_EQ(lazy->ptr(), nullptr);
    EXPECT_EQ(log.count("UI/Garbled"), 1u);
    EXPECT_EQ(lazy->width(), 16);
}

TEST(LazyBitmap, ASetLoadedFromResourcesDecodesOnceForAllItsFrames) {
    engine::Resources resources;
    resources.addMemory("UI/Sheet.png", Png(8, 4));
    resources.addMemory("UI/Sheet.json",
                        R"({"frames": {"a": [0, 0, 4, 4], "b": [4, 0, 4, 4], "c": [6, 0, 4, 4]}})");
    testing_support::LogCapture log;
    auto set = resources.loadSpriteSet("UI/Sheet");
    ASSERT_TRUE(set);
    EXPECT_TRUE(log.contains("'c' lies outside the image"));  // judged by the header's size
    auto a = set->frame("a"), b = set->frame("b");
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->bitmap.decoded());
    EXPECT_EQ(b->uvAt({0, 1}).x, 0.5f);
    EXPECT_FALSE(b->bitmap.decoded());
    EXPECT_EQ(b->bitmap->pixel(7, 3).toRgba8(), Color::rgba8(200, 100, 50).toRgba8());
    EXPECT_TRUE(a->bitmap.decoded());
    EXPECT_EQ(a->bitmap.ptr(), set->bitmap());

    // Decoded ahead of its first draw, on a worker.
    resources.addMemory("UI/Later.png", Png(3, 3));
    auto later = resources.loadSprite("UI/Later");
    ASSERT_TRUE(later);
    EXPECT_FALSE(later->bitmap.decoded());
    resources.decodeInBackground(later->bitmap);
    for (int i = 0; i < 5000 && !later->bitmap.decoded(); ++i) {
        resources.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(later->bitmap.decoded());
    EXPECT_EQ(later->bitmap->width, 3);
}

}  // namespace
