/*
 * Drives a vertical scroll view with simulated presses and moves, one step a frame, and reads the
 * result from the content's anchored position. The list is 1500 high in a 600 view, so that
 * position runs from 0 at the top to 900 at the end, while the normalized position runs the other
 * way, from 1 to 0. The tests cover clamped and elastic limits, inertia, and the two-way link with
 * a scrollbar.
 */
#include <cmath>

#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "tests/engine/InputTestKit.h"

namespace {

using engine::GameObject;
using engine::ScrollRect;
using engine::Vec2;

// A 400x600 view over a 1500-high list whose top starts at the view's top.
class ScrollRectTest : public input_test::UiTest {
public:
    void SetUp() override {
        GameObject* view = box("View", canvas(), {0, 0}, {400, 600});
        view->AddComponent<engine::RectMask2D>();
        list = eng->createObject("Content", view);
        auto& t = list->rectTransform();
        // Anchored along the view's top edge with its pivot at its own top, the list takes the
        // view's width (sizeDelta.x is 0) and its y is exactly the distance scrolled.
        t.anchorMin = {0, 1};
        t.anchorMax = {1, 1};
        t.pivot = {0.5f, 1};
        t.sizeDelta = {0, 1500};
        t.anchoredPosition = {0, 0};
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = list;
        scroll->horizontal = false;
        frame();
    }
    float y() const { return list->rectTransform().anchoredPosition.y; }
    // Drags from the view's centre in even steps, one move a frame. The first step only passes
    // the drag threshold, so the content follows the rest.
    void drag(float by, int steps, bool release = true) {
        down(1, {0, 0});
        frame();
        for (int i = 1; i <= steps; ++i) {
            move(1, {0, by * float(i) / float(steps)});
            frame();
        }
        if (release) {
            up(1, {0, by});
            frame();
        }
    }

    GameObject* list = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, ClampedDragMovesTheContentAndStopsAtItsEnds) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    // Steps of 20, the first spent on the threshold, leave 200 of movement. The normalized
    // position is then (900 - 200) / 900.
    drag(220, 11);
    EXPECT_FLOAT_EQ(y(), 200);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 700.f / 900, 1e-4);
    // Steps of 40 ask for 480 back from 200, so the clamp at 0 decides.
    drag(-520, 13);
    EXPECT_FLOAT_EQ(y(), 0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    // Steps of 100 ask for 1100, past the end at 900.
    drag(1200, 12);
    EXPECT_FLOAT_EQ(y(), 900);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, ElasticDragStretchesPastTheEndAndSpringsBack) {
    scroll->inertia = false;
    // Not released, so the stretched position can be read before the spring acts: about -129.4.
    drag(-320, 16, false);
    // 300 past the top shows as (1 - 1 / (300 * 0.55 / 600 + 1)) * 600.
    EXPECT_NEAR(y(), -(1 - 1 / (300 * 0.55f / 600 + 1)) * 600, 0.01);
    up(1, {0, -320});
    // The stretched y is negative, so a maximum above 0 would mean an overshoot.
    float highest = y();
    for (int i = 0; i < 60; ++i) {
        frame();
        highest = std::max(highest, y());
    }
    EXPECT_NEAR(y(), 0, 0.5);
    EXPECT_LE(highest, 0);  // springs back without overshooting
}

TEST_F(ScrollRectTest, ReleasedContentKeepsMovingSlowsDownAndAPressStopsIt) {
    drag(240, 6);
    float released = y();
    ASSERT_GT(scroll->velocity.y, 0);
    frame();
    EXPECT_GT(y(), released);
    for (int i = 0; i < 300; ++i) frame();
    EXPECT_EQ(scroll->velocity.y, 0);
    EXPECT_GE(y(), 0);
    EXPECT_LE(y(), 900.5f);

    scroll->setVerticalNormalizedPosition(1);
    drag(240, 6, false);
    up(1, {0, 240});
    frame();
    // The list must still be moving here, or the press below would prove nothing.
    ASSERT_GT(scroll->velocity.y, 0);
    down(1, {0, 0});  // a touch stops the list where it is
    frame();
    float held = y();
    frame();
    EXPECT_EQ(scroll->velocity.y, 0);
    EXPECT_FLOAT_EQ(y(), held);
}

TEST_F(ScrollRectTest, ScrollbarShowsThePositionAndMovesTheContent) {
    // Centred at x 250 and 20 wide, the bar lies outside the view, whose right edge is at 200.
    GameObject* bar = box("Bar", canvas(), {250, 0}, {20, 600});
    GameObject* handle = box("Handle", bar, {0, 0}, {0, 0});
    auto* scrollbar = bar->AddComponent<engine::Scrollbar>();
    scrollbar->handleRect = handle;
    scrollbar->direction = engine::Scrollbar::Direction::BottomToTop;
    scroll->verticalScrollbar = scrollbar;
    int changes = 0;
    engine::Subscription counting(scroll->onValueChanged, [&](Vec2) { ++changes; });
    frame();
    // The handle shows the visible share, 600 / 1500 = 0.4. At value 1 it fills the top of the
    // track, from 0.6 to 1.
    EXPECT_FLOAT_EQ(scrollbar->size(), 0.4f);
    EXPECT_FLOAT_EQ(scrollbar->value(), 1);
    EXPECT_FLOAT_EQ(handle->rectTransform().anchorMin.y, 0.6f);

    scroll->setVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(y(), 900);
    frame();
    EXPECT_FLOAT_EQ(scrollbar->value(), 0);
    EXPECT_GT(changes, 0);

    scrollbar->setValue(0.5f);
    EXPECT_FLOAT_EQ(y(), 450);
    // Lets the handle settle at value 0.5, where it spans 0.3 to 0.7 of the track, or y -120 to
    // 120; the press at -290 is clear of it.
    frame();
    // A press on the track below the handle brings the handle there: the end of the list.
    down(1, {250, -290});
    frame();
    EXPECT_FLOAT_EQ(scrollbar->value(), 0);
    EXPECT_FLOAT_EQ(y(), 900);
}

}  // namespace
