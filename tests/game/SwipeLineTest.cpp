// The swipe line: the theme curve through the selected keys and the finger, the classic segments,
// and the theme board drawn with a swipe in progress.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/content/ContentServices.h"
#include "game/puzzle/board/GUIBezierPath.h"
#include "game/puzzle/board/KeyParent.h"
#include "game/puzzle/board/lines.h"
#include "tests/game/BoardFixture.h"

namespace {

using board_testing::BoardTest;
using engine::Vec2;

bool near(Vec2 a, Vec2 b, float tolerance = 0.01f) {
    return engine::distance(a, b) <= tolerance;
}

// Zero when the two vectors are parallel. Otherwise its size is the distance of a from the line
// along b, times the length of b.
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Puts the curve and its line renderer on a bare object, with no board, so that a test can set
// anchors by hand and read the resulting points.
class BezierCurveTest : public ::testing::Test {
protected:
    BezierCurveTest() {
        auto* object = app.engine().createObject("Curve");
        line = object->AddComponent<engine::LineRenderer>();
        path = object->AddComponent<GUIBezierPath>();
        path->lineRenderer = line;
        app.step();
    }
    // Returns a copy, so a later change to the path can't alter a list already taken.
    std::vector<Vec2> anchors() const { return path->anchorPointsList; }

    testing_support::HeadlessApp app;
    engine::LineRenderer* line = nullptr;
    GUIBezierPath* path = nullptr;
};

// With 50 points a span, span i ends at index i * 50 - 1. The zigzag has five anchors and so four
// spans: 200 points, with the second to fifth anchors at 49, 99, 149 and 199.
TEST_F(BezierCurveTest, FiftyPointsASpanEndingOnEveryAnchor) {
    struct Case {
        const char* name;
        std::vector<Vec2> anchors;
    };
    const Case cases[] = {
        {"one key and the finger", {{0, 0}, {300, 40}}},
        {"a bend", {{-200, 0}, {0, 200}, {200, 0}}},
        {"a zigzag", {{-260, 0}, {0, 260}, {260, 0}, {0, -260}, {40, -10}}},
        {"uneven spans", {{0, 0}, {10, 0}, {400, 300}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        path->anchorPointsList = c.anchors;
        path->GenerateCurve();
        size_t spans = c.anchors.size() - 1;
        // An assertion that stops the test, because the loop below reads positions by index and
        // relies on this count.
        ASSERT_EQ(line->positionCount(), int(spans * 50));
        for (size_t i = 1; i <= spans; ++i)
            EXPECT_TRUE(near(line->GetPosition(int(i * 50 - 1)), c.anchors[i])) << "anchor " << i;
        // The first point is the first fiftieth of the first span, leaving its key.
        float first = engine::distance(c.anchors[0], c.anchors[1]);
        // An even fiftieth of the span would be first / 50; the bound allows twice that, as a
        // curve need not advance evenly. For the bend the first span is about 283 long, so the
        // point must lie within about 11.3 of its key.
        EXPECT_LT(engine::distance(line->GetPosition(0), c.anchors[0]), first / 25);
        // There is one pair of control points a span. At the two open ends the outer control point
        // coincides with the anchor, since no neighbour exists there to give a direction.
        ASSERT_EQ(path->controlPointsVectors.size(), spans);
        EXPECT_TRUE(near(path->controlPointsVectors.front()[0], c.anchors.front()));
        EXPECT_TRUE(near(path->controlPointsVectors.back()[1], c.anchors.back()));
    }
}

// The two spans differ in length, about 335 and 112, but both run along (2, 1). Control points
// that strayed off that direction would show up as a bulge.
TEST_F(BezierCurveTest, AnchorsInAStraightLineGiveAStraightCurve) {
    path->anchorPointsList = {{-300, -150}, {0, 0}, {100, 50}};
    path->GenerateCurve();
    // This vector is about 2.24 long, so the 0.05 allowed on the cross product means roughly 0.02
    // units off the line.
    Vec2 along{2, 1};
    for (int i = 0; i < line->positionCount(); ++i)
        EXPECT_NEAR(cross(line->GetPosition(i) - Vec2{-300, -150}, along), 0, 0.05f) << i;
}

TEST_F(BezierCurveTest, KeysAndTheFingerMoveTheAnchors) {
    const Vec2 t{0, 260}, e{225, -130}, a{-225, -130}, finger{10, 10};
    path->updateLastAnchorPoint(finger);  // no key yet: nothing to follow
    EXPECT_TRUE(anchors().empty());
    path->addAnchorPoint(t);
    EXPECT_EQ(anchors(), (std::vector<Vec2>{t}));
    // One anchor makes no span, so nothing is drawn until the finger supplies a second.
    EXPECT_EQ(line->positionCount(), 0);
    path->updateLastAnchorPoint(finger);
    EXPECT_EQ(anchors(), (std::vector<Vec2>{t, finger}));
    EXPECT_EQ(line->positionCount(), 50);
    // Two keys arrive with no finger move between them. After the next finger update there must
    // still be one finger entry, in last place: four anchors, three spans, 150 points.
    path->addAnchorPoint(e);
    path->addAnchorPoint(a);
    path->updateLastAnchorPoint({20, 20});
    EXPECT_EQ(anchors(), (std::vector<Vec2>{t, e, a, {20, 20}}));
    EXPECT_EQ(line->positionCount(), 150);
    // Stepping back drops the key before the finger; clearing three keys empties at the third.
    path->removeAnchorPoint();
    EXPECT_EQ(anchors(), (std::vector<Vec2>{t, e, {20, 20}}));
    path->removeAnchorPoint();
    EXPECT_EQ(anchors(), (std::vector<Vec2>{t, {20, 20}}));
    EXPECT_EQ(line->positionCount(), 50);
    // Only one key is left here, so removing it takes the finger's entry too; a finger without a
    // key has nothing to be joined to.
    path->removeAnchorPoint();
    EXPECT_TRUE(anchors().empty());
    EXPECT_EQ(line->positionCount(), 0);
}

class SwipeLineTest : public BoardTest {
protected:
    // The wheel's centre: a spot on no key.
    Vec2 wheelCentre() { return *testing_support::HeadlessApp::screenCenterOf(*app->find("KeyPanl")); }
    // The frame has to run before anything is checked, as the board handles the move during it.
    // The position is kept in screen space for later comparisons.
    void moveTo(Vec2 to) {
        app->move(to);
        app->step();
        finger = to;
    }
    // The static is set only while a theme board is open. Throwing fails the one test, where
    // dereferencing null would end the whole run.
    GUIBezierPath& curve() {
        if (!Kthemes::guixian) throw std::runtime_error("no theme line");
        return *Kthemes::guixian;
    }
    // Line points are local to the curve's own rect, so a finger position in pixels must be
    // converted before it is compared with them.
    Vec2 inCurveSpace(Vec2 screen) {
        return *engine::RectTransformUtility::screenPointToLocal(curve().rectTransform(), screen);
    }
    Vec2 at(KeyParent& key) { return key.rectTransform().localPosition(); }
};

TEST_F(SwipeLineTest, TheThemeLineRunsThroughTheKeysToTheFingerAndGoesWithTheSwipe) {
    openBoard("Game2");
    auto& line = *curve().lineRenderer;
    KeyParent &t = keyOf("T"), &e = keyOf("E");
    pressKey(t);
    moveTo(wheelCentre());
    // One key and the finger: a single span, whose last point, index 49, is at the finger.
    ASSERT_EQ(curve().anchorPointsList.size(), 2u);
    EXPECT_TRUE(near(curve().anchorPointsList[0], at(t)));
    EXPECT_TRUE(near(line.GetPosition(49), inCurveSpace(wheelCentre()), 0.5f));
    // The light plays at the finger while a key is held.
    ASSERT_TRUE(curve().lineLight);
    EXPECT_TRUE(curve().lineLight->isPlaying());
    // The light's parent is what gets moved. Its position is in world space and is brought into
    // the curve's space for the comparison.
    auto& light = curve().lineLight->gameObject().parent()->rectTransform();
    EXPECT_TRUE(near(curve().rectTransform().worldToLocal().apply(light.position()),
                     inCurveSpace(wheelCentre()), 0.5f));
    // The finger now rests on E, so the second span has almost no length, yet it still takes its
    // 50 points: E is at index 49 and the finger at 99.
    moveToKey(e);
    ASSERT_EQ(curve().anchorPointsList.size(), 3u);
    EXPECT_EQ(line.positionCount(), 100);
    EXPECT_TRUE(near(line.GetPosition(49), at(e)));
    EXPECT_TRUE(near(line.GetPosition(99), inCurveSpace(finger), 0.5f));
    moveToKey(t);  // back onto the second-to-last key
    EXPECT_EQ(path(), "T");
    ASSERT_EQ(curve().anchorPointsList.size(), 2u);
    EXPECT_TRUE(near(line.GetPosition(49), inCurveSpace(finger), 0.5f));
    moveToKey(e);
    moveToKey(keyOf("A"));
    EXPECT_EQ(line.positionCount(), 150);
    releaseFinger();
    EXPECT_TRUE(curve().anchorPointsList.empty());
    EXPECT_EQ(line.positionCount(), 0);
    EXPECT_FALSE(curve().lineLight->isPlaying());
    // With no key held the finger draws nothing.
    app->press(wheelCentre());
    moveTo(wheelCentre() + Vec2{30, 0});
    EXPECT_EQ(line.positionCount(), 0);
    releaseFinger();
}

// A quick finger: the press on the first key and the first move, straight onto the second key,
// come in one frame.
TEST_F(SwipeLineTest, AFirstMoveStraightOntoTheSecondKeyDrawsTheFirstSpan) {
    for (const char* scene : {"Game2", "Game"}) {
        SCOPED_TRACE(scene);
        openBoard(scene);
        KeyParent &t = keyOf("T"), &e = keyOf("E");
        // No frame is stepped after the press, so it is still waiting when moveTo sends the move
        // and steps once for both.
        app->press(*testing_support::HeadlessApp::screenCenterOf(t.gameObject()));
        moveTo(*testing_support::HeadlessApp::screenCenterOf(e.gameObject()));
        EXPECT_EQ(path(), "TE");
        if (std::string(scene) == "Game2") {
            // T, E and the finger. Had the move been handled without the press, T would be missing
            // from the front.
            ASSERT_EQ(curve().anchorPointsList.size(), 3u);
            EXPECT_TRUE(near(curve().anchorPointsList[0], at(t)));
            EXPECT_TRUE(near(curve().anchorPointsList[1], at(e)));
        } else {
            ASSERT_TRUE(keyBtn::line);
            auto& classic = *keyBtn::line;
            ASSERT_EQ(classic.Nsl.size(), 1u);
            EXPECT_TRUE(classic.Nsl[0]->gameObject().activeSelf());
            EXPECT_TRUE(
                near(classic.Nsl[0]->rectTransform().anchoredPosition, t.rectTransform().anchoredPosition));
        }
        releaseFinger();
    }
}

// The index stands at 1 once the board is open. One call for each look brings it back there, so it
// wraps: with two looks it goes 1, 0, 1.
TEST_F(SwipeLineTest, EachLevelTakesTheNextLineLook) {
    openBoard("Game2");
    auto& path = curve();
    ASSERT_GE(path.lineMaterial.size(), 2u);
    EXPECT_EQ(path.index, 1);
    EXPECT_EQ(path.lineRenderer->color, path.lineMaterial[1]);
    for (size_t level = 0; level < path.lineMaterial.size(); ++level) path.SetLineMaterial();
    EXPECT_EQ(path.index, 1);
}

TEST_F(SwipeLineTest, TheClassicLineHasASegmentBetweenKeysAndALiveOneToTheFinger) {
    openBoard("Game");
    ASSERT_TRUE(keyBtn::line);
    auto& classic = *keyBtn::line;
    auto& live = *classic.xline;
    KeyParent &t = keyOf("T"), &e = keyOf("E"), &a = keyOf("A");
    pressKey(t);
    EXPECT_TRUE(live.gameObject().activeSelf());
    EXPECT_TRUE(near(live.rectTransform().anchoredPosition, t.rectTransform().anchoredPosition));
    // A finished segment needs two keys; with one, only the live segment shows.
    EXPECT_TRUE(classic.Nsl.empty());
    moveToKey(e);
    moveToKey(a);
    ASSERT_EQ(classic.Nsl.size(), 2u);
    // A segment is placed on the key it starts from, then stretched by its width and turned
    // towards the next key.
    auto& second = classic.Nsl[1]->rectTransform();
    EXPECT_TRUE(near(second.anchoredPosition, e.rectTransform().anchoredPosition));
    EXPECT_NEAR(second.sizeDelta.x,
                engine::distance(e.rectTransform().anchoredPosition, a.rectTransform().anchoredPosition),
                0.01f);
    // The rotation is in degrees, hence the factor 180 / pi. Straight up gives atan2 1.5708, which
    // becomes 90.
    Vec2 d = a.rectTransform().anchoredPosition - e.rectTransform().anchoredPosition;
    EXPECT_NEAR(second.localRotation, std::atan2(d.y, d.x) * 57.29578f, 0.01f);
    // The live segment reaches the finger, which is on the last key.
    EXPECT_NEAR(live.rectTransform().sizeDelta.x, 0, 1.f);
    moveToKey(e);  // step back: exactly the last segment goes
    ASSERT_EQ(classic.Nsl.size(), 1u);
    EXPECT_TRUE(near(classic.Nsl[0]->rectTransform().anchoredPosition, t.rectTransform().anchoredPosition));
    // Two segments had been made: one is still in use in Nsl, and the one just dropped is kept in
    // bsl.
    EXPECT_EQ(classic.bsl.size(), 1u);
    moveTo(wheelCentre());
    // The wheel's centre is (0, 0) in the keys' anchored space, so the live segment is as long as
    // E is far from the origin.
    EXPECT_NEAR(live.rectTransform().sizeDelta.x,
                engine::distance(e.rectTransform().anchoredPosition, {0, 0}), 1.f);
    releaseFinger();
    EXPECT_TRUE(classic.Nsl.empty());
    EXPECT_FALSE(live.gameObject().activeSelf());
    // The pool serves the next swipe.
    swipeWord("EAT");
    EXPECT_TRUE(classic.Nsl.empty());
    // Both swipes cross three keys and need two segments each. Without reuse the second swipe
    // would have added two more, making five.
    int segments = 0;
    for (size_t i = 0; i < classic.gameObject().childCount(); ++i)
        segments += classic.gameObject().child(i)->GetComponent<sline>() ? 1 : 0;
    EXPECT_EQ(segments, 3);  // the template and the two made for the longest path
}

class ThemeLinePixels : public BoardTest {
protected:
    ThemeLinePixels() {
        // The fixture's app is destroyed before its replacement is built, so two engines never
        // exist together. Services and levels are then set up again for the new one.
        app.reset();
        testing_support::HeadlessOptions options;
        options.pixels = true;
        options.assetRoots = {ORVANTA_ASSETS_DIR};
        app = std::make_unique<testing_support::HeadlessApp>(options);
        ContentServices::Install();
        useLevels(levels);
        // The first level's swipe guide would dim the board over the line being measured.
        app->engine().prefs().SetInt("huaciyd", 1);
    }
    // Returns a copy of the last frame drawn, so a "before" picture survives the frames that
    // follow. A step is needed before the call for a change to be visible in it.
    engine::Bitmap frame() {
        auto shot = app->engine().renderer().readBack();
        if (!shot) throw std::runtime_error("no frame");
        return *shot;
    }
    // Canvas space to a pixel of the last frame.
    engine::Color pixelAt(const engine::Bitmap& shot, engine::Canvas& canvas, Vec2 canvasPoint) {
        // The position is cut down to whole pixels and not checked against the bitmap, so the
        // point must lie on screen.
        Vec2 s = canvas.canvasToScreen(canvasPoint);
        return shot.pixel(int(s.x), int(s.y));
    }
};

// The largest gap among red, green and blue; alpha is ignored. (0.2, 0.5, 0.5) against (0.3, 0.5,
// 0.1) gives 0.4.
float difference(engine::Color a, engine::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST_F(ThemeLinePixels, ASwipeInProgressDrawsTheLineBetweenItsKeys) {
    openBoard("Game2");
    KeyParent &t = keyOf("T"), &e = keyOf("E");
    auto* canvas = t.gameObject().GetComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    auto centre = [](KeyParent& key) {
        return key.rectTransform().localToWorld().apply(key.rectTransform().rect().center());
    };
    Vec2 from = centre(t), to = centre(e);
    Vec2 middle = (from + to) * 0.5f;
    // A quarter turn of the direction from T to E, scaled to 60 units. For a step of (225, -390)
    // it is about (52, 30).
    Vec2 side = Vec2{-(to - from).y, (to - from).x} / engine::distance(from, to) * 60.f;
    auto before = frame();
    pressKey(t);
    moveToKey(e);
    app->step();
    auto after = frame();
    engine::Color look = Kthemes::guixian->lineRenderer->color;
    engine::Color under = pixelAt(before, *canvas, middle), drawn = pixelAt(after, *canvas, middle);
    // Ordinary alpha blending of the line's colour over the board. With 0.2 underneath, a line of
    // 1.0 and alpha 0.5, the channel comes to 0.6.
    engine::Color expected{under.r + (look.r - under.r) * look.a, under.g + (look.g - under.g) * look.a,
                           under.b + (look.b - under.b) * look.a, 1};
    // Checked first because a line coloured much like the board would match the blend even if
    // nothing had been drawn.
    EXPECT_GT(difference(under, drawn), 0.1f);
    EXPECT_LT(difference(drawn, expected), 0.08f);
    // Off the line nothing changed.
    EXPECT_LT(difference(pixelAt(before, *canvas, middle + side), pixelAt(after, *canvas, middle + side)),
              0.02f);
    EXPECT_LT(difference(pixelAt(before, *canvas, middle - side), pixelAt(after, *canvas, middle - side)),
              0.02f);
    releaseFinger();
    app->step();
    EXPECT_LT(difference(pixelAt(frame(), *canvas, middle), under), 0.02f);
}

}  // namespace
