/*
 * Runs timers from DelayManager through frames of 0.25 s and checks in which frame they fire. Time
 * moves on only through frame(), so a firing can be tied to an exact frame number, which the
 * callbacks record in locals of the test. The manager outlives a single timer and the scene it was
 * started in, so the scripted cases stop their timers before the next case begins.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/util/DelayManager.h"
#include "tests/game/GameFixture.h"
#include "tests/support/LogCapture.h"

namespace {

class DelayManagerTest : public game_testing::GameFixture {};

// Frames of 0.25 s each (the longest frame the engine counts); a timer fires in the first frame that finds
// more than its delay gathered before that frame.
TEST_F(DelayManagerTest, ScriptedFrames) {
    struct Case {
        const char* name;
        unsigned loop;
        bool ignorePause;
        int pauseBefore, resumeBefore;  // frame numbers; 0 for none
        int destroyBefore;              // the dependence goes; 0 for never
        std::vector<int> fires;
    };
    const Case cases[] = {
        {"once", 1, false, 0, 0, 0, {4}},
        {"three times", 3, false, 0, 0, 0, {4, 7, 10}},
        {"forever", 0, false, 0, 0, 0, {4, 7, 10, 13}},
        {"paused for four frames", 1, false, 2, 6, 0, {8}},
        {"ignores the pause", 1, true, 2, 6, 0, {4}},
        {"dependence destroyed", 1, false, 0, 0, 2, {}},
        {"dependence destroyed after a firing", 0, false, 0, 0, 6, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Handle<engine::GameObject> owner = eng->createObject("owner");
        std::vector<int> fired;
        int frameNo = 0;
        // Frame 2 finds 0.25 s gathered, frame 3 finds 0.5, which is not more than the delay, and
        // frame 4 finds 0.75 and fires. Counting then starts again, so repeats come at 7, 10 and
        // 13. A pause over frames 2 to 5 moves the 4 to 8.
        auto& timer = DelayManager::DelayCallBack(0.5f, [&] { fired.push_back(frameNo); }, c.loop,
                                                  c.ignorePause, {owner.get()});
        for (frameNo = 1; frameNo <= 13; ++frameNo) {
            if (frameNo == c.pauseBefore) DelayManager::Instance().PasueAll();
            if (frameNo == c.resumeBefore) DelayManager::Instance().UnPasueAll();
            if (frameNo == c.destroyBefore) {
                engine::Destroy(owner.get());
                frame(0);  // destruction lands at the end of a frame
            }
            frame(0.25);
        }
        EXPECT_EQ(fired, c.fires);
        EXPECT_EQ(timer.IsRun(), c.loop == 0 && c.destroyBefore == 0);
        // The callback refers to fired and frameNo, which end with this case, so an endless timer
        // must be stopped before they go.
        DelayManager::Instance().StopAll();
        engine::Destroy(owner.get());
        frame(0);
    }
}

TEST_F(DelayManagerTest, AFiveSecondCallFiresOnceAndItsTimerIsReused) {
    int fired = 0;
    auto& first = DelayManager::DelayCallBack(5.0f, [&] { ++fired; });
    for (int i = 0; i < 21; ++i) frame(0.25);  // 5 s gathered before the last of these, not more
    EXPECT_EQ(fired, 0);
    // This 22nd frame finds 5.25 s gathered. Quarter seconds are exact in binary, so no rounding
    // blurs the comparison at 5 s.
    frame(0.25);
    EXPECT_EQ(fired, 1);
    for (int i = 0; i < 40; ++i) frame(0.25);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(first.IsRun());
    // A finished timer is handed out again, so a reference kept from an earlier call may later
    // stand for a different one.
    EXPECT_EQ(&DelayManager::DelayCallBack(1.0f, [] {}), &first);
}

TEST_F(DelayManagerTest, TimersKeepRunningAcrossSceneLoads) {
    addEmptyScene("Next");
    int fired = 0;
    DelayManager::DelayCallBack(0.5f, [&] { ++fired; });
    DelayManager* manager = &DelayManager::Instance();
    EXPECT_EQ(manager->gameObject().name(), "DelayManager");
    eng->scenes().LoadScene("Next");
    for (int i = 0; i < 5; ++i) frame(0.25);
    EXPECT_EQ(eng->scenes().activeSceneName(), "Next");
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(&DelayManager::Instance(), manager);
    EXPECT_EQ(manager->gameObject().scene(), &eng->scenes().persistentScene());
}

TEST_F(DelayManagerTest, CallbacksMayScheduleMoreAndAThrowingOneStopsNothingElse) {
    testing_support::LogCapture log;
    std::vector<std::string> calls;
    DelayManager::DelayCallBack(0.5f, [] { throw std::runtime_error("boom"); });
    DelayManager::DelayCallBack(0.5f, [&] {
        calls.emplace_back("first");
        DelayManager::DelayCallBack(0.5f, [&] { calls.emplace_back("second"); });
    });
    // The nested call is made in frame 4 and needs at least three frames more, so eight frames are
    // enough for both.
    for (int i = 0; i < 8; ++i) frame(0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(log.contains("boom"));
}

}  // namespace
