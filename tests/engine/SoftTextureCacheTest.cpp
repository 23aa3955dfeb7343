// The soft renderer's premultiplied textures: an opaque bitmap is read where it is (premultiplying
// would copy it byte for byte), a translucent one is copied premultiplied, and each goes once
// nobody else holds its bitmap.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/soft/SoftTextureCache.h"

namespace {

using engine::Bitmap;
using engine::BitmapPtr;
using engine::Color;

TEST(SoftTextureCache, OpaqueBitmapsAreReadInPlaceAndTranslucentOnesCopiedPremultiplied) {
    engine::SoftTextureCache cache;
    auto opaque = std::make_shared<Bitmap>(3, 2, Color::rgba8(200, 100, 50));
    opaque->setPixel(2, 1, Color::rgba8(1, 2, 3));
    auto translucent = std::make_shared<Bitmap>(3, 2, Color::rgba8(200, 100, 50, 128));
    BitmapPtr opaquePtr = opaque, translucentPtr = translucent;

    const uint32_t* inPlace = cache.pixelsOf(opaquePtr);
    ASSERT_TRUE(inPlace);
    EXPECT_EQ(static_cast<const void*>(inPlace), static_cast<const void*>(opaque->pixels.data()));
    EXPECT_EQ(cache.copiedBytes(), 0u);

    const uint32_t* copied = cache.pixelsOf(translucentPtr);
    ASSERT_TRUE(copied);
    EXPECT_EQ(cache.copiedBytes(), 6 * sizeof(uint32_t));
    uint32_t straight;
    std::memcpy(&straight, translucent->pixels.data(), 4);
    EXPECT_NE(copied[0], straight);  // premultiplied
    EXPECT_EQ(copied[0] >> 24, straight >> 24);

    // Both stay while someone else holds them, and go when nobody does.
    cache.dropReleased();
    EXPECT_EQ(cache.size(), 2u);
    opaque.reset();
    opaquePtr.reset();
    translucent.reset();
    translucentPtr.reset();
    cache.dropReleased();
    EXPECT_EQ(cache.size(), 0u);
}

TEST(SoftTextureCache, ABitmapWhosePixelsDoNotMatchItsSizeGivesNothing) {
    engine::SoftTextureCache cache;
    auto bad = std::make_shared<Bitmap>(2, 2);
    bad->pixels.resize(3);
    BitmapPtr badPtr = bad;
    EXPECT_EQ(cache.pixelsOf(badPtr), nullptr);
    EXPECT_EQ(cache.pixelsOf(badPtr), nullptr);
}

}  // namespace
