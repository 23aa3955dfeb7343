// Line meshes and the particle simulation.
#include <gtest/gtest.h>

#include "engine/ui/LineRenderer.h"
#include "engine/ui/ParticleSystem.h"
#include "tests/engine/UITestSupport.h"

namespace {

using engine::DrawKind;
using engine::LineRenderer;
using engine::ParticleSystem;
using engine::Vec2;
using ui_test::expectRectNear;

// One row of the mesh table: the settings given to the line and the size of the mesh they must
// produce. Zero vertices stand for no draw command at all, not for an empty command.
struct LineCase {
    int points, corner, cap;
    size_t vertices, indices;
};

class LineTest : public ui_test::UIFixture {
protected:
    LineRenderer* line(std::vector<Vec2> points, float width = 10) {
        auto* l = object("Line", canvas("Canvas"), {0, 0}, {100, 100})->AddComponent<LineRenderer>();
        l->points = std::move(points);
        l->width = width;
        return l;
    }
};

// The last row adds up like this: three segments give 12 vertices and 18 indices, each of the two
// corners 1 + 2 rim points and a hub with two triangles, each of the two ends 3 + 2 rim points and
// a hub with four triangles. That makes 32 vertices and 54 indices.
TEST_F(LineTest, VertexCountFollowsPointsCornersAndCaps) {
    // A quad a segment, a fan of corner + 2 points (plus its hub) a corner, the same with cap for each end.
    const LineCase cases[] = {
        {0, 0, 0, 0, 0},       {1, 0, 0, 0, 0},         {2, 0, 0, 4, 6},         {3, 0, 0, 8 + 3, 12 + 3},
        {3, 2, 0, 8 + 5, 12 + 9}, {4, 1, 3, 12 + 2 * 4 + 2 * 6, 18 + 2 * 6 + 2 * 12},
    };
    auto* l = line({});
    for (const LineCase& c : cases) {
        l->points.clear();
        // The points zigzag through (0, 0), (30, 40), (60, 0), so each inner point is a real turn
        // with a corner to fill.
        for (int i = 0; i < c.points; ++i) l->points.push_back({float(i * 30), float((i % 2) * 40)});
        l->cornerVertices = c.corner;
        l->capVertices = c.cap;
        const auto& commands = draw();
        // Fewer than two points make no segment. The row ends here because there is no commands[0]
        // to look at.
        if (c.vertices == 0) {
            EXPECT_TRUE(commands.empty()) << c.points;
            continue;
        }
        ASSERT_EQ(commands.size(), 1u) << c.points;
        EXPECT_EQ(commands[0].kind, DrawKind::Triangles);
        EXPECT_EQ(commands[0].vertexCount, c.vertices) << c.points << " points";
        EXPECT_EQ(commands[0].indexCount, c.indices) << c.points << " points";
    }
}

TEST_F(LineTest, WidthAndSpaceShapeTheStroke) {
    auto* l = line({{0, 0}, {100, 0}}, 10);
    l->rectTransform().anchoredPosition = {50, 50};
    // Canvas y grows upwards from the centre at (540, 960), while dst counts downwards. Moved by
    // (50, 50), the stroke's middle lies at y 960 - 50 = 910, and half the width of 10 puts its
    // top at 905.
    expectRectNear(draw()[0].dst, {540 + 50, 960 - 50 - 5, 100, 10}, 1e-3f);
    l->useWorldSpace = true;  // the object's position no longer moves it
    expectRectNear(draw()[0].dst, {540, 960 - 5, 100, 10}, 1e-3f);
    l->capVertices = 5;  // round ends reach half the width past each end
    expectRectNear(draw()[0].dst, {535, 955, 110, 10}, 1e-3f);

    // A point on top of the one before it draws nothing odd.
    l->points = {{0, 0}, {0, 0}, {0, 100}};
    // The caps set above would lengthen the stroke by 5 at each end. Without them it runs from y
    // 960 up to 860, and its width spans x 535 to 545.
    l->capVertices = 0;
    expectRectNear(draw()[0].dst, {535, 860, 10, 100}, 1e-3f);
}

class ParticleTest : public ui_test::UIFixture {
protected:
    ParticleSystem* particles(std::function<void(ParticleSystem&)> setup) {
        auto* o = object("Particles", canvas("Canvas"), {0, 0}, {10, 10});
        o->SetActive(false);  // set up before it wakes and plays
        auto* p = o->AddComponent<ParticleSystem>();
        setup(*p);
        o->SetActive(true);
        return p;
    }
    // Frames of a quarter second (the longest step the engine takes).
    void run(double seconds) {
        frame(0);  // the first frame has no length
        // Two seconds take eight steps, with t going from 0 to 1.75. The 1e-9 keeps a total that
        // is a hair too high from adding a ninth.
        for (double t = 0; t < seconds - 1e-9; t += 0.25) frame(0.25);
    }
};

TEST_F(ParticleTest, CountAfterSomeSecondsFollowsRateBurstsAndLifetime) {
    struct Case {
        const char* what;
        float rate, lifetime, duration;
        bool looping;
        std::vector<engine::ParticleBurst> bursts;
        int max;
        double seconds;
        size_t expected;
    };
    // Rate times seconds gives 20 in the first row. A one-second cycle with a burst at 0.5 fires
    // at 0.5, 1.5 and 2.5, so 9. With a lifetime of 1 only the last second's 10 are left, and the
    // cap holds back most of 200.
    const Case cases[] = {
        {"rate only", 10, 100, 5, true, {}, 1000, 2, 20},
        {"rate and a burst at the start", 10, 100, 5, true, {{0, 5}}, 1000, 2, 25},
        {"bursts repeat every cycle", 0, 100, 1, true, {{0.5f, 3}}, 1000, 3, 9},
        {"old particles die", 10, 1, 5, true, {}, 1000, 3, 10},
        {"a single cycle stops emitting", 10, 100, 1, false, {}, 1000, 3, 10},
        {"the cap holds", 100, 100, 5, true, {}, 15, 2, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* p = particles([&](ParticleSystem& s) {
            s.emissionRate = c.rate;
            s.lifetime = {c.lifetime, c.lifetime};
            s.duration = c.duration;
            s.looping = c.looping;
            s.bursts = c.bursts;
            s.maxParticles = c.max;
        });
        run(c.seconds);
        EXPECT_EQ(p->particleCount(), c.expected);
        // The row that does not loop has a cycle of one second and ran for three, so it has
        // stopped by now.
        EXPECT_EQ(p->isPlaying(), c.looping);
        // Destruction waits for the end of a frame, so the empty frame below clears this system
        // away before the next row builds its own.
        engine::Destroy(&p->gameObject());
        frame(0);
    }
}

TEST_F(ParticleTest, SameSeedSameParticlesAndStopAndClearWork) {
    // Lifetime, speed and size are real ranges here, which leaves the seed something to decide.
    auto setup = [](uint32_t seed) {
        return [seed](ParticleSystem& s) {
            s.seed = seed;
            s.emissionRate = 20;
            s.lifetime = {0.5f, 2};
            s.startSpeed = {50, 300};
            s.startSize = {5, 30};
            s.gravity = {0, -200};
            s.colorOverLifetime = {engine::Color::white(), engine::Color::white().withAlpha(0)};
            s.sizeOverLifetime = {1, 0.5f};
        };
    };
    auto* a = particles(setup(7));
    auto* b = particles(setup(7));
    auto* other = particles(setup(8));
    run(1.5);
    const auto& commands = draw();
    // One command for each system, in the order they were made: a, b, other.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].vertexCount, 4 * a->particleCount());
    expectRectNear(commands[0].dst, commands[1].dst, 1e-4f);
    EXPECT_NE(commands[0].dst, commands[2].dst);
    EXPECT_EQ(a->particleCount(), b->particleCount());
    (void)other;

    a->Stop();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(a->isAlive());  // what was emitted lives on
    // Longer than the longest lifetime of 2, so even the last particle emitted before the stop has
    // died.
    run(2.5);
    EXPECT_EQ(a->particleCount(), 0u);
    EXPECT_FALSE(a->isAlive());
    b->Stop(true);
    EXPECT_EQ(b->particleCount(), 0u);
    b->Play();
    // No frame runs between Play and the count, so the rate adds nothing to the three.
    b->Emit(3);
    EXPECT_EQ(b->particleCount(), 3u);
    b->Clear();
    EXPECT_EQ(b->particleCount(), 0u);
}

TEST_F(ParticleTest, GravityPullsParticlesDown) {
    auto* p = particles([](ParticleSystem& s) {
        s.emissionRate = 0;
        s.bursts = {{0, 1}};
        s.startSpeed = {0, 0};
        s.startSize = {10, 10};
        s.lifetime = {10, 10};
        s.gravity = {0, -100};
    });
    run(1);
    ASSERT_EQ(p->particleCount(), 1u);
    const auto& commands = draw();
    ASSERT_EQ(commands.size(), 1u);
    // Emitted on the first quarter-second step, then three steps of v += g dt, y += v dt.
    float y = -(25 + 50 + 75) * 0.25f;
    // The sum gives y = -37.5, so the particle's top edge is at 960 + 37.5 - 5 = 992.5. Moving
    // before adding gravity would give only -18.75.
    expectRectNear(commands[0].dst, {540 - 5, 960 - y - 5, 10, 10}, 1e-3f);
}

}  // namespace
