/*
 * Checks the life of scene objects: when component hooks run, when handles go null, how templates
 * and clones are built, and how rects are laid out. Recorder components write each hook into the
 * vector that journal points to, and tests compare that vector with the expected order. The
 * fixture sets journal and registers Recorder before a test body starts. Hooks that depend on the
 * engine's loop, and the actual destruction of objects, need a call to frame().
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/serial/Fields.h"
#include "tests/support/LogCapture.h"
#include "tests/support/BareEngine.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Handle;

// Points at the running test's events. Recorders are made by the engine and cannot be handed the
// fixture, so they reach it through this pointer and stay silent while it is null.
std::vector<std::string>* journal = nullptr;

struct Recorder : Component {
    ORVANTA_COMPONENT(Recorder)
public:
    std::string tag = "r";
    int speed = 1;
    Handle<GameObject> target;
    Handle<Recorder> peer;
    // The names given here are the keys a template uses for this component. The two handles are
    // written there as paths to child objects.
    void fields(engine::Fields& f) override { f("tag", tag)("speed", speed)("target", target)("peer", peer); }
    void log(const char* hook) {
        if (journal) journal->push_back(tag + "." + hook);
    }
    void Awake() override { log("Awake"); }
    void OnEnable() override { log("OnEnable"); }
    void Start() override { log("Start"); }
    void Update() override { log("Update"); }
    void OnDisable() override { log("OnDisable"); }
    void OnDestroy() override { log("OnDestroy"); }
};

class ObjectTest : public ::testing::Test, protected testing_support::BareEngine {
protected:
    void SetUp() override {
        journal = &events;
        eng->registry().add<Recorder>();
    }
    void TearDown() override {
        // The engine goes first, while events still exists and journal still points to it, so
        // hooks run by its shutdown have somewhere to write.
        eng.reset();
        journal = nullptr;
    }

    std::vector<std::string> events;
};

TEST_F(ObjectTest, HooksRunInLifecycleOrder) {
    GameObject* o = eng->createObject("A");
    o->AddComponent<Recorder>()->tag = "a";  // Awake/OnEnable run inside AddComponent with tag "r"
    // Drops the entries made under the old tag, so that the expected list starts with Start.
    events.clear();
    frame();
    frame();
    o->SetActive(false);
    frame();
    o->SetActive(true);
    engine::Destroy(o);
    EXPECT_TRUE(Handle<GameObject>(o));  // destruction waits for the end of the frame
    frame();
    // Start waits for the first frame and does not run again after the object is switched back on.
    // The frame spent inactive adds nothing. The destroyed object still gets its Update in the
    // last frame, before OnDisable and OnDestroy.
    std::vector<std::string> expected = {"a.Start", "a.Update", "a.Update", "a.OnDisable",
                                         "a.OnEnable", "a.Update", "a.OnDisable", "a.OnDestroy"};
    EXPECT_EQ(events, expected);
}

TEST_F(ObjectTest, HandlesReadNullOnceTheObjectIsGone) {
    GameObject* parent = eng->createObject("P");
    GameObject* child = eng->createObject("C", parent);
    Handle<GameObject> hp(parent), hc(child);
    Handle<Recorder> hr(child->AddComponent<Recorder>());
    eng->Destroy(parent);
    eng->Destroy(parent);  // twice is harmless
    frame();
    EXPECT_FALSE(hp);
    // Only the parent was destroyed, but its child and the child's component go with it.
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    EXPECT_EQ(eng->Find("P"), nullptr);
}

TEST_F(ObjectTest, DestroyedComponentLeavesItsObject) {
    GameObject* o = eng->createObject("O");
    auto* r = o->AddComponent<Recorder>();
    Handle<Recorder> h(r);
    eng->Destroy(r);
    frame();
    EXPECT_FALSE(h);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
}

TEST_F(ObjectTest, TemplateBuildsTreeWithFieldsAndReferences) {
    eng->resources().addMemory("Panels/Box", R"({
      "name": "Box",
      "rect": {"size": [200, 100], "pos": [10, 20]},
      "components": [{"type": "Recorder", "tag": "box", "speed": 7, "target": "Inner/Label", "peer": "Inner"}],
      "children": [
        {"name": "Inner", "active": false,
         "components": [{"type": "Recorder", "tag": "inner", "speed": "not a number"}],
         "children": [{"name": "Label"}]},
        {"name": "Nope", "components": [{"type": "NoSuchType"}]}
      ]})");
    testing_support::LogCapture logs;
    // Stored as Panels/Box and asked for in lower case: the lookup ignores case.
    GameObject* box = eng->Instantiate("panels/box", nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name(), "Box(Clone)");
    auto* rec = box->GetComponent<Recorder>();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->speed, 7);
    // The path starts at the object that holds the component, and the child it names is listed
    // after that component in the template.
    EXPECT_EQ(rec->target.get(), box->find("Inner/Label"));
    ASSERT_TRUE(rec->peer);
    EXPECT_EQ(rec->peer->tag, "inner");
    EXPECT_EQ(rec->peer->speed, 1);  // bad value keeps the default
    EXPECT_FALSE(box->find("Inner")->activeInHierarchy());
    // The tag is already "box" in Awake, so a template's fields are filled in before the hooks
    // run. With AddComponent they come after.
    EXPECT_EQ(events, (std::vector<std::string>{"box.Awake", "box.OnEnable"}));  // inactive child sleeps
    EXPECT_TRUE(logs.contains("unknown component type 'NoSuchType'"));
    EXPECT_TRUE(logs.contains("Inner.Recorder"));

    // A clone of the live object points into the copy, and keeps outside references.
    GameObject* outside = eng->createObject("Outside");
    rec->target = Handle<GameObject>(outside);
    GameObject* copy = eng->Instantiate(*box, nullptr);
    auto* copied = copy->GetComponent<Recorder>();
    EXPECT_EQ(copied->target.get(), outside);
    // The peer was inside the cloned tree, so it must be the copy's own Inner and not the
    // original's.
    EXPECT_EQ(copied->peer.get(), copy->find("Inner")->GetComponent<Recorder>());
}

TEST_F(ObjectTest, MissingTemplateGivesAnEmptyObjectAndOneLogLine) {
    testing_support::LogCapture logs;
    GameObject* o = eng->Instantiate("Panels/Missing", nullptr);
    // A missing template still gives an object, so callers get something they can use.
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->childCount(), 0u);
    EXPECT_TRUE(logs.contains("Panels/Missing"));
}

TEST_F(ObjectTest, LayoutFollowsAnchorsAndPivot) {
    GameObject* root = eng->createObject("Root");
    root->rectTransform().sizeDelta = {1080, 1920};
    GameObject* bar = eng->createObject("Bar", root);
    auto& t = bar->rectTransform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 0};
    t.pivot = {0.5f, 0};
    t.sizeDelta = {-40, 150};
    t.anchoredPosition = {0, 30};
    // The anchors span the parent's full width and none of its height: 1080 - 40 = 1040 wide, 0 +
    // 150 high.
    EXPECT_EQ(t.rect().size(), (engine::Vec2{1040, 150}));
    engine::Rect world = t.worldRect();
    // The root is centred on the origin. The pivot is the bar's bottom centre, so half of 1040
    // lies to the left of 0, and the bottom edge is 30 above the root's at -960.
    EXPECT_FLOAT_EQ(world.x, -520);
    EXPECT_FLOAT_EQ(world.y, -960 + 30);
    // Moving to another parent keeps the world position when asked.
    GameObject* other = eng->createObject("Other", root);
    other->rectTransform().anchoredPosition = {100, 100};
    engine::Vec2 before = t.position();
    bar->setParent(other, true);
    EXPECT_NEAR(t.position().x, before.x, 1e-3);
    EXPECT_NEAR(t.position().y, before.y, 1e-3);
}

}  // namespace
