/*
 * Drives the null renderer, which records draw commands instead of painting, and checks the
 * recorded list, the clip stack and the blank picture it reads back. A frame opens with
 * beginFrame, which empties the list, and closes with endFrame, which leaves it readable. Bad
 * calls must show up as log lines, gathered by LogCapture, and not as commands.
 */
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/null/NullRenderer.h"
#include "tests/engine/LogCapture.h"

namespace {

using engine::Color;
using engine::DrawKind;
using engine::RectF;
using engine::Vertex;

TEST(NullRenderer, RecordsTheFramesCommandsWithTheirClips) {
    engine::NullRenderer r;
    auto sprite = std::make_shared<const engine::Bitmap>(8, 4, Color::white());
    r.beginFrame(200, 100, Color::black());
    r.drawRect({0, 0, 200, 100}, Color::rgba8(255, 0, 0));
    r.pushClip({10, 10, 50, 50});
    r.pushClip({30, 0, 100, 40});
    // The empty source rect stands for the whole bitmap, recorded as {0, 0, 8, 4}.
    r.drawImage(sprite, {}, {20, 20, 16, 8}, Color::white(), 45, {8, 4});
    r.popClip();
    const Vertex tri[] = {{{5, 5}, Color::white(), {}}, {{25, 5}, Color::white(), {}}, {{5, 45}, Color::white(), {}}};
    r.drawTriangles(nullptr, tri, {});

    const auto& c = r.commands();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].kind, DrawKind::Rect);
    EXPECT_FALSE(c[0].clip);
    EXPECT_EQ(c[1].kind, DrawKind::Image);
    EXPECT_EQ(c[1].bitmap, sprite);
    EXPECT_EQ(c[1].src, (RectF{0, 0, 8, 4}));
    EXPECT_EQ(c[1].rotationDegrees, 45);
    // The two clips span x 10 to 60 and 30 to 130, y 10 to 60 and 0 to 40. They share x 30 to 60
    // and y 10 to 40.
    EXPECT_EQ(*c[1].clip, (RectF{30, 10, 30, 30}));
    // The visible part is dst cut by the clip: x 20 to 36 becomes 30 to 36. The turn of 45 degrees
    // does not enter into it.
    EXPECT_EQ(c[1].visibleRect(), (RectF{30, 20, 6, 8}));
    EXPECT_EQ(c[2].kind, DrawKind::Triangles);
    // For triangles dst is the box around the vertices.
    EXPECT_EQ(c[2].dst, (RectF{5, 5, 20, 40}));
    EXPECT_EQ(*c[2].clip, (RectF{10, 10, 50, 50}));
    EXPECT_EQ(r.clipDepth(), 1u);
    r.popClip();
    r.endFrame();
    EXPECT_EQ(r.commands().size(), 3u);  // still readable after the frame ends

    r.beginFrame(200, 100, Color::black());
    EXPECT_TRUE(r.commands().empty());
}

TEST(NullRenderer, ReadBackIsABlankFrameOfTheLastFinishedSize) {
    engine::NullRenderer r;
    EXPECT_FALSE(r.readBack());
    r.beginFrame(30, 20, Color::rgba8(1, 2, 3));
    r.drawRect({0, 0, 30, 20}, Color::white());
    r.endFrame();
    r.beginFrame(99, 99, Color::black());
    auto frame = r.readBack();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width, 30);
    EXPECT_EQ(frame->height, 20);
    // The white rect covered the whole frame, yet the clear colour comes back.
    EXPECT_EQ(frame->pixel(29, 19).toRgba8(), (std::array<uint8_t, 4>{1, 2, 3, 255}));
    EXPECT_EQ(r.outputSize(), (engine::Size{99, 99}));
}

TEST(NullRenderer, MalformedCallsAreLoggedAndDropped) {
    engine_tests::LogCapture log;
    engine::NullRenderer r;
    r.beginFrame(10, 10, Color::black());
    const Vertex v[] = {{}, {}, {}, {}};
    // Four vertices make 3 the highest valid index.
    const int outOfRange[] = {0, 1, 4};
    const int notTriangles[] = {0, 1};
    r.drawTriangles(nullptr, v, outOfRange);
    r.drawTriangles(nullptr, v, notTriangles);
    r.drawTriangles(nullptr, v, {});  // four corners are not whole triangles
    r.drawImage(nullptr, {0, 0, 5, 5});
    r.popClip();
    r.pushClip({0, 0, 5, 5});
    r.endFrame();
    EXPECT_TRUE(r.commands().empty());
    EXPECT_EQ(log.count("drawTriangles"), 3u);
    EXPECT_EQ(log.count("popClip without"), 1u);
    EXPECT_EQ(log.count("clips still pushed"), 1u);
}

TEST(Renderer, FactoryFallsBackToNullWithoutAWindow) {
    engine_tests::LogCapture log;
    EXPECT_EQ(engine::Renderer::createNull()->kind(), engine::RendererKind::Null);
    // Asking for SDL with no window still returns a usable renderer, of the null kind, and logs
    // the reason once.
    EXPECT_EQ(engine::Renderer::create(engine::RendererKind::Sdl, nullptr)->kind(), engine::RendererKind::Null);
    EXPECT_EQ(log.count("needs a window"), 1u);
}

}  // namespace
