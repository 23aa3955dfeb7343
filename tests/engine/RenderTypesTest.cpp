/*
 * Checks the small value types of rendering: hex colours parsed and turned into bytes, and clip
 * rectangles that narrow as they nest and widen again when popped.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/ClipStack.h"
#include "engine/render/Types.h"
#include "tests/engine/LogCapture.h"

namespace {

using engine::Color;
using engine::RectF;

TEST(Color, ParsesHexWithAndWithoutAlpha) {
    struct Case {
        const char* text;
        std::optional<std::array<uint8_t, 4>> rgba;
    };
    // Only six or eight hex digits are accepted, with or without '#'. The "+" case matters because
    // common number parsers allow a sign.
    const Case cases[] = {
        {"#FF8000", std::array<uint8_t, 4>{255, 128, 0, 255}},
        {"#ff800080", std::array<uint8_t, 4>{255, 128, 0, 128}},
        {"00000000", std::array<uint8_t, 4>{0, 0, 0, 0}},
        {"#FFF", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#FF00000", std::nullopt},
        {"#+F0000", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        auto parsed = Color::fromHex(c.text);
        ASSERT_EQ(parsed.has_value(), c.rgba.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->toRgba8(), *c.rgba) << c.text;
        }
    }
}

TEST(Color, ChannelsOutsideTheRangeAreClamped) {
    // NaN fails every comparison, so a simple clamp could let it through; here it becomes 0. 0.5 *
    // 255 is 127.5, which rounds to 128.
    EXPECT_EQ((Color{2.f, -1.f, std::numeric_limits<float>::quiet_NaN(), 0.5f}.toRgba8()), (std::array<uint8_t, 4>{255, 0, 0, 128}));
}

TEST(ClipStack, NestedClipsIntersectAndPopRestoresTheOuterOne) {
    engine_tests::LogCapture log;
    engine::ClipStack clips;
    EXPECT_FALSE(clips.current());
    clips.push({10, 10, 100, 100});
    clips.push({50, 0, 100, 30});
    // x runs from 50 to min(110, 150) and y from 10 to min(110, 30), which gives 60 by 20.
    EXPECT_EQ(*clips.current(), (RectF{50, 10, 60, 20}));
    clips.push({500, 500, 10, 10});
    EXPECT_TRUE(clips.clipsEverything());
    clips.pop();
    clips.pop();
    EXPECT_EQ(*clips.current(), (RectF{10, 10, 100, 100}));
    clips.pop();
    // Three pushes have met three pops, so this one finds the stack empty, returns false and logs
    // once.
    EXPECT_FALSE(clips.pop());
    EXPECT_EQ(log.count("popClip without"), 1u);
}

}  // namespace
