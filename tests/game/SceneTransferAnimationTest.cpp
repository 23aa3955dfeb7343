/*
 * Plays the UI animations on bare canvas elements and checks when they start, where they end and
 * which callbacks run. Each test builds its elements through the fixture, sets the animation's
 * fields, calls Play and then advances the engine in small frames. Single animations are checked
 * for delay, start position and event order, groups for the spacing of their members and for
 * waiting on the slowest. Fields and event subscriptions have to be in place before Play, because
 * an animation with nothing to wait for can finish inside that call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/core/ui/animation/AnchorPosAnim.h"
#include "game/core/ui/animation/ParallelAnimGroup.h"
#include "game/core/ui/animation/ScaleAnim.h"
#include "game/core/ui/animation/StarScaleAnim.h"
#include "tests/game/UiFixture.h"

namespace {

using namespace Orvanta2::Animation;

class SceneTransferAnimationTest : public game_testing::UiFixture {
protected:
    engine::GameObject* element(const char* name) {
        engine::GameObject* o = eng->createObject(name, canvas);
        o->rectTransform().anchoredPosition = {0, 0};
        return o;
    }
    // The component animates the very object it sits on, so a test can read the result from either
    // one.
    template <class A>
    A* anim(const char* name, float duration) {
        engine::GameObject* o = element(name);
        auto* a = o->AddComponent<A>();
        a->animObject = o;
        a->duration = duration;
        return a;
    }
    double now() const { return eng->time().unscaledTime; }
};

TEST_F(SceneTransferAnimationTest, AGroupWithNothingToPlayCompletesAtOnce) {
    auto* group = element("Group")->AddComponent<ParallelAnimGroup>();
    for (const char* name : {"a", "b"}) {
        auto* a = anim<ScaleAnim>(name, 1);
        a->enablePlay = false;
        group->animations.emplace_back(a);
    }
    int completed = 0;
    // No frame runs between Play and the check, so the callback has to come from inside the call
    // itself.
    group->Play([&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(group->isPlaying);

    auto* empty = element("Empty")->AddComponent<ParallelAnimGroup>();
    empty->Play([&] { ++completed; });
    EXPECT_EQ(completed, 2);
}

TEST_F(SceneTransferAnimationTest, AnInactiveElementJumpsToItsTarget) {
    auto* a = anim<AnchorPosAnim>("Title", 1);
    a->toAnchorPos = {0, 300};
    // With x ignored the element keeps its 50 and takes only the 300 from the target, ending at
    // (50, 300) rather than (0, 300).
    a->ignoreX = true;
    a->animObject->rectTransform().anchoredPosition = {50, 0};
    a->animObject->SetActive(false);
    bool done = false;
    a->Play([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(a->animObject->rectTransform().anchoredPosition, (engine::Vec2{50, 300}));
}

TEST_F(SceneTransferAnimationTest, AMoveStartsWhereItIsToldAndEndsOnTarget) {
    auto* a = anim<AnchorPosAnim>("Title", 0.5f);
    a->ignoreFrom = false;
    a->fromAnchorPos = {0, -400};
    a->toAnchorPos = {0, 100};
    a->delay = 0.2f;
    std::vector<std::string> events;
    engine::Subscription s(a->animStartEvent, [&] { events.emplace_back("start"); });
    engine::Subscription f(a->animFinishEvent, [&] { events.emplace_back("finish"); });
    inFrame([&] { a->Play([&] { events.emplace_back("done"); }); });
    // The start position is applied at once, before the 0.2 second delay has passed, so the
    // element doesn't show at its old place while it waits.
    EXPECT_EQ(a->rectTransform().anchoredPosition.y, -400);
    // At 0.15 seconds the delay still runs, and the next 0.05 brings the start event. The move
    // then ends 0.5 seconds later, at 0.7, which the last 0.55 seconds cover. The finish event
    // comes before the callback given to Play.
    runFor(0.15, 0.05);
    EXPECT_TRUE(events.empty());
    runFor(0.05, 0.05);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    runFor(0.55, 0.05);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "finish", "done"}));
    EXPECT_FLOAT_EQ(a->rectTransform().anchoredPosition.y, 100);
}

TEST_F(SceneTransferAnimationTest, ParallelMembersStartAnIntervalApartAndTheGroupWaitsForTheSlowest) {
    auto* group = element("Group")->AddComponent<ParallelAnimGroup>();
    group->interval = 0.1f;
    std::vector<double> starts;
    const float durations[] = {0.3f, 1.0f, 0.2f};
    // Holds the subscriptions until the end of the test, beyond the loop that makes them.
    std::vector<engine::Subscription> subs;
    for (float d : durations) {
        auto* a = anim<ScaleAnim>("member", d);
        subs.emplace_back(a->animStartEvent, [&] { starts.push_back(now()); });
        group->animations.emplace_back(a);
    }
    // Negative values mark times not recorded yet; a group that never ended would fail the lower
    // bound below.
    double ended = -1, begin = -1;
    inFrame([&] {
        begin = now();
        group->Play([&] { ended = now(); });
    });
    runFor(1.5, 0.05);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[0] - begin, 0.0, 1e-6);
    EXPECT_NEAR(starts[1] - begin, 0.1, 1e-6);
    EXPECT_NEAR(starts[2] - begin, 0.2, 1e-6);
    // The second member starts at 0.1 and takes 1 second; the group sees it on that frame or the next.
    EXPECT_GE(ended - begin, 1.1 - 1e-6);
    // One frame of 0.05 seconds later than the member's own end at 1.1.
    EXPECT_LE(ended - begin, 1.15 + 1e-6);
}

TEST_F(SceneTransferAnimationTest, LeadingMembersThatCompleteImmediatelyTakeNoSlot) {
    auto* group = element("Group")->AddComponent<ParallelAnimGroup>();
    group->interval = 0.5f;
    auto* quick = anim<ScaleAnim>("quick", 1);
    quick->immediatelyComplete = true;
    quick->toScale = {2, 2};
    auto* slow = anim<ScaleAnim>("slow", 0.2f);
    group->animations = {quick, slow};
    double started = -1;
    engine::Subscription s(slow->animStartEvent, [&] { started = now(); });
    const double begin = now();
    // The quick member takes its target scale during this call and uses up no interval, so the
    // slow one starts at offset 0 instead of 0.5.
    group->Play();
    EXPECT_FLOAT_EQ(quick->rectTransform().localScale.x, 2);
    EXPECT_NEAR(started - begin, 0, 1e-6);
    runFor(0.3);
    EXPECT_FALSE(group->isPlaying);
}

// The star grows from 0 to full size in 0.2 seconds, is squashed to 0.9 by 1.15 during the 0.1 of
// backDuration, and has shrunk to nothing by 0.45. Each check looks at the end of one of these
// phases.
TEST_F(SceneTransferAnimationTest, StarScaleGrowsSquashesAndShrinksBack) {
    auto* a = anim<StarScaleAnim>("Star", 0.2f);
    a->ignoreFrom = false;
    a->backDuration = 0.1f;
    a->Play();
    EXPECT_FLOAT_EQ(a->rectTransform().localScale.x, 0);
    runFor(0.2, 0.05);
    EXPECT_FLOAT_EQ(a->rectTransform().localScale.x, 1);
    runFor(0.1, 0.05);
    EXPECT_EQ(a->rectTransform().localScale, (engine::Vec2{0.9f, 1.15f}));
    runFor(0.15, 0.05);
    EXPECT_EQ(a->rectTransform().localScale, (engine::Vec2{0, 0}));
    EXPECT_FALSE(a->isPlaying);
}

}  // namespace
