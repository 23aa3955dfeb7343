/*
 * Checks when scenes are switched, what survives a switch, and how background loads are held,
 * cancelled or fail. The scenes are small JSON documents registered in memory, each with one root
 * carrying a Marker. The Markers write their lifecycle calls to a shared journal, which the
 * fixture points at its own vector, so a test can compare the order of calls across two scenes.
 * Requests only take effect as frames are run, so tests alternate between asking and calling
 * frame().
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/serial/Fields.h"
#include "tests/support/BareEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WaitForWork.h"

namespace {

using engine::GameObject;

// Markers are built from scene data and cannot be handed the fixture's vector, hence a global. It
// must be set before any Marker wakes, since the hooks dereference it unchecked.
std::vector<std::string>* journal = nullptr;

struct Marker : engine::Component {
    ORVANTA_COMPONENT(Marker)
public:
    std::string tag;
    void fields(engine::Fields& f) override { f("tag", tag); }
    void Awake() override { journal->push_back(tag + ".Awake"); }
    void OnDestroy() override { journal->push_back(tag + ".OnDestroy"); }
};

class SceneTest : public ::testing::Test, protected testing_support::BareEngine {
protected:
    void SetUp() override {
        journal = &events;
        eng->registry().add<Marker>();
        eng->resources().addMemory(
            "scenes/A",
            R"({"objects": [{"name": "RootA", "components": [{"type": "Marker", "tag": "a"}]}]})");
        eng->resources().addMemory(
            "scenes/B",
            R"({"objects": [{"name": "RootB", "components": [{"type": "Marker", "tag": "b"}]}]})");
        eng->resources().addMemory(
            "scenes/C",
            R"({"objects": [{"name": "RootC", "components": [{"type": "Marker", "tag": "c"}]}]})");
    }
    void TearDown() override {
        // The engine goes first, while the journal is still set, so an OnDestroy run during
        // teardown has somewhere to write.
        eng.reset();
        journal = nullptr;
    }
    // Frames until `done`, waiting for the background read in wall time, so a broken load fails
    // instead of hanging and a fast build does not outrun the reader.
    template <class F>
    void framesUntil(F done) {
        // A failed ASSERT only leaves this helper, so the calling test carries on to its own
        // checks.
        ASSERT_TRUE(testing_support::framesUntilWorkDone(*eng, done, [&] { frame(); }));
    }

    std::vector<std::string> events;
};

TEST_F(SceneTest, LoadSceneSwitchesAtEndOfFrameAndKeepsPersistentObjects) {
    GameObject* keeper = eng->createObject("Keeper");
    eng->DontDestroyOnLoad(keeper);
    std::vector<std::string> loaded;
    engine::Subscription sub(eng->scenes().sceneLoaded,
                             [&](const std::string& name) { loaded.push_back(name); });

    eng->scenes().LoadScene("A");
    EXPECT_EQ(eng->scenes().activeSceneName(), "");  // not before the frame ends
    frame();
    EXPECT_EQ(eng->scenes().activeSceneName(), "A");
    ASSERT_NE(eng->Find("RootA"), nullptr);
    eng->scenes().LoadScene("B");
    frame();
    EXPECT_EQ(eng->Find("RootA"), nullptr);
    EXPECT_NE(eng->Find("RootB"), nullptr);
    EXPECT_NE(eng->Find("Keeper"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));
    // The old scene's objects are destroyed before the new scene's wake, so the two never overlap.
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnDestroy", "b.Awake"}));
}

TEST_F(SceneTest, AsyncLoadHeldUntilActivationIsAllowed) {
    eng->scenes().LoadScene("A");
    frame();
    auto op = eng->scenes().LoadSceneAsync("B");
    op->allowSceneActivation = false;
    // A held load stops at 0.9; the last tenth is left for activation. The ten extra frames show
    // that it stays there.
    framesUntil([&] { return op->progress() >= 0.9f; });
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_EQ(eng->scenes().activeSceneName(), "A");  // the old scene keeps running
    op->allowSceneActivation = true;
    frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(eng->scenes().activeSceneName(), "B");
}

TEST_F(SceneTest, NewerLoadCancelsAHeldOne) {
    auto held = eng->scenes().LoadSceneAsync("B");
    held->allowSceneActivation = false;
    framesUntil([&] { return held->progress() >= 0.9f; });
    auto next = eng->scenes().LoadSceneAsync("C");
    // Checked without a frame in between: asking for C cancels B at once.
    EXPECT_TRUE(held->cancelled());
    EXPECT_TRUE(held->isDone());  // waiters are released
    framesUntil([&] { return next->isDone(); });
    EXPECT_EQ(eng->scenes().activeSceneName(), "C");
    EXPECT_EQ(eng->Find("RootB"), nullptr);
    // The held scene was read but none of its components ever woke.
    EXPECT_EQ(std::count(events.begin(), events.end(), "b.Awake"), 0);
}

TEST_F(SceneTest, MissingOrMalformedSceneLoadsEmptyAndLogs) {
    eng->resources().addMemory("scenes/Bad", "{ not json");
    testing_support::LogCapture logs;
    eng->scenes().LoadScene("Nowhere");
    frame();
    // A failed load still switches: the requested name becomes active.
    EXPECT_EQ(eng->scenes().activeSceneName(), "Nowhere");
    EXPECT_TRUE(logs.contains("Nowhere"));
    auto op = eng->scenes().LoadSceneAsync("Bad");
    framesUntil([&] { return op->isDone(); });
    EXPECT_EQ(eng->scenes().activeSceneName(), "Bad");
    EXPECT_TRUE(logs.contains("'Bad' is missing or malformed"));
}

}  // namespace
