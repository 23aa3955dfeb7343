/*
 * Plays pointer input into small UI scenes and compares a journal of handler calls, written as
 * "Name.kind", with the expected order. A test builds boxes on a canvas, records the ones it cares
 * about, sends down, move and up for a numbered pointer, then runs a frame before it looks at the
 * journal. Pointer 0 stands for the mouse, which goes on hovering after a release; the other tests
 * mostly use 1 as a touch. The cases cover who receives a press, hover order, clicks, drags, and
 * what happens when a handler throws, an object is destroyed or input is switched off.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "tests/engine/InputTestKit.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::PointerEventData;
using engine::Vec2;
using Journal = std::vector<std::string>;

class EventSystemTest : public input_test::UiTest {
public:
    // Keeps the entries whose text ends in a dot plus the kind, in journal order. With "down",
    // "Key.down" stays and "Key.enter" is dropped, so a test can check presses without listing the
    // hover calls around them.
    Journal only(const std::string& kind) const {
        Journal out;
        std::copy_if(journal.begin(), journal.end(), std::back_inserter(out),
                     [&](const std::string& e) { return e.ends_with("." + kind); });
        return out;
    }
};

// Runs each layout in the same fixture: build the scene, press and release at (10, 10), and see
// whose "down" was journalled. The key lies under that point in every case; what varies is whether
// something else covers it, lets the press through or cuts it off.
TEST_F(EventSystemTest, TopmostTargetTakesThePress) {
    using Build = std::function<void(EventSystemTest&, GameObject* canvas, GameObject* key)>;
    struct Case {
        const char* name;
        Build build;
        const char* receiver;  // null: nothing takes it
    };
    // Large enough to cover the key, and recorded, so a press it takes shows up as "Overlay.down".
    // It returns the object so that a case can change one property and leave the rest alike.
    auto overlay = [](EventSystemTest& t, GameObject* parent) {
        GameObject* o = t.box("Overlay", parent, {0, 0}, {1080, 1920});
        t.record(o);
        return o;
    };
    std::vector<Case> cases = {
        {"later sibling draws above", [&](auto& t, auto* c, auto*) { overlay(t, c); }, "Overlay"},
        {"earlier sibling draws below",
         [&](auto& t, auto* c, auto*) { overlay(t, c)->SetAsFirstSibling(); }, "Key"},
        {"a label without handlers passes the press up",
         [](auto& t, auto*, auto* key) { t.box("Label", key, {0, 0}, {50, 50}); }, "Key"},
        {"not a raycast target",
         [&](auto& t, auto* c, auto*) { overlay(t, c)->template GetComponent<input_test::Panel>()->raycastTarget = false; },
         "Key"},
        {"group that does not block raycasts",
         [&](auto& t, auto* c, auto*) {
             overlay(t, c)->template AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
         },
         "Key"},
        {"parent group that does not block raycasts",
         [&](auto& t, auto* c, auto*) {
             // The setting sits on the parent here, so the overlay has to take it over from an
             // ancestor without a group of its own.
             GameObject* group = t.box("Group", c, {0, 0}, {1080, 1920}, false);
             group->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
             overlay(t, group);
         },
         "Key"},
        {"inactive overlay", [&](auto& t, auto* c, auto*) { overlay(t, c)->SetActive(false); }, "Key"},
        {"canvas sorted above, first in the hierarchy",
         [&](auto& t, auto*, auto*) {
             // Sibling order alone would put this canvas beneath the key's; the expected "Overlay"
             // shows that the sort order of 5 counts first.
             GameObject* top = t.canvas(5, "Top");
             top->SetAsFirstSibling();
             overlay(t, top);
         },
         "Overlay"},
        {"canvas sorted below, made later", [&](auto& t, auto*, auto*) { overlay(t, t.canvas(-1, "Bottom")); }, "Key"},
        {"masked away",
         [](auto& t, auto* c, auto* key) {
             // A 100 by 100 clip at (-100, -100) does not reach the press at (10, 10), so the key
             // is cut off there and no "down" may appear.
             GameObject* clip = t.box("Clip", c, {-100, -100}, {100, 100}, false);
             clip->template AddComponent<engine::Mask>();
             key->setParent(clip, true);
         },
         nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = canvas();
        GameObject* key = box("Key", root, {0, 0}, {200, 200});
        record(key);
        c.build(*this, root, key);
        frame();
        down(1, {10, 10});
        up(1, {10, 10});
        frame();
        EXPECT_EQ(only("down"), c.receiver ? Journal{std::string(c.receiver) + ".down"} : Journal{});
        // The layouts share one scene, so the old roots must go before the next case builds its
        // own. The journal is cleared after the frame, which also drops entries made while the
        // objects disappear.
        for (auto& r : eng->scenes().activeScene()->roots()) eng->Destroy(r.get());
        frame();
        journal.clear();
    }
}

// Three keys in a row on a recorded parent, 200 apart and 150 wide, so there are 50 pixels between
// neighbours. Because the keys are children of the wheel, moving from one to the next leaves the
// wheel itself entered.
class Wheel : public EventSystemTest {
public:
    void SetUp() override {
        GameObject* wheel = box("Wheel", canvas(), {0, 0}, {600, 200}, false);
        record(wheel);
        for (auto [name, x] : {std::pair{"A", -200.f}, {"B", 0.f}, {"C", 200.f}}) record(box(name, wheel, {x, 0}, {150, 150}));
        frame();
    }
    // Presses A, moves within it to -150, then visits B at 0, C at 200 and B again at 10, where it
    // lets go. A frame after each step keeps the stops apart; without it, passing over C might not
    // show as its own enter and exit.
    void swipe(int finger) {
        down(finger, {-200, 0});
        frame();
        for (float x : {-150.f, 0.f, 200.f, 10.f}) {
            move(finger, {x, 0});
            frame();
        }
        up(finger, {10, 0});
        frame();
    }
};

// "A.up" arrives although the finger is over B, because the key that took the press also gets its
// release. A lifted finger hovers over nothing, so B and then the wheel are exited at the end. No
// click appears, as down and up met different keys.
TEST_F(Wheel, SwipeAcrossKeysEntersAndExitsEachInTurn) {
    swipe(1);
    Journal expected = {"A.enter", "Wheel.enter", "A.down", "A.exit", "B.enter", "B.exit", "C.enter",
                        "C.exit",  "B.enter",     "A.up",   "B.exit", "Wheel.exit"};
    EXPECT_EQ(journal, expected);
}

// The same path with pointer 0 stops at "A.up": the mouse is still over B after the button is
// released. The exits come once it moves off the wheel, child before parent.
TEST_F(Wheel, MouseKeepsHoveringAfterTheRelease) {
    swipe(0);
    Journal expected = {"A.enter", "Wheel.enter", "A.down", "A.exit", "B.enter", "B.exit",
                        "C.enter", "C.exit",      "B.enter", "A.up"};
    EXPECT_EQ(journal, expected);
    journal.clear();
    move(0, {0, 500});  // off the wheel
    frame();
    EXPECT_EQ(journal, (Journal{"B.exit", "Wheel.exit"}));
}

TEST_F(Wheel, ClickOnlyWhenDownAndUpMeetTheSameKey) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;  // press at the first point, release at the last
        Journal clicks;
    };
    std::vector<Case> cases = {
        {"tap", {{-200, 0}, {-200, 0}}, {"A.click"}},
        {"press A, release B", {{-200, 0}, {0, 0}}, {}},
        {"out and back", {{-200, 0}, {0, 0}, {-190, 10}}, {"A.click"}},
        {"press outside, release on A", {{0, 500}, {-200, 0}}, {}},
        {"press A, release outside", {{-200, 0}, {0, 500}}, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        down(1, c.path.front());
        frame();
        // Sends just the points between the first and the last. A two-point path sends no move at
        // all, so the release itself carries the new position; "out and back" sends one, to B.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) move(1, c.path[i]);
        up(1, c.path.back());
        frame();
        EXPECT_EQ(only("click"), c.clicks);
    }
}

// Journals the drag calls under its object's name. The journal pointer must be set before any
// input arrives, since note() uses it unchecked.
struct DragRecorder : engine::Component,
                      engine::IInitializePotentialDragHandler,
                      engine::IBeginDragHandler,
                      engine::IDragHandler,
                      engine::IEndDragHandler {
    ORVANTA_COMPONENT(DragRecorder)
public:
    Journal* journal = nullptr;
    Vec2 lastDelta;
    void note(const char* kind) { journal->push_back(gameObject().name() + "." + kind); }
    void OnInitializePotentialDrag(PointerEventData&) override { note("mayDrag"); }
    void OnBeginDrag(PointerEventData&) override { note("beginDrag"); }
    void OnDrag(PointerEventData& d) override {
        note("drag");
        lastDelta = d.delta;
    }
    void OnEndDrag(PointerEventData&) override { note("endDrag"); }
};

// The key takes the press while its parent list is told a drag may come. A move of 5 changes
// nothing; at 40 the list begins its drag and the key gets "up" early, with no click. The last
// step from 40 to 60 goes 20 upwards, which reads as -20 in a y-down delta.
TEST_F(EventSystemTest, DragPastTheThresholdTakesThePressOverWithoutClick) {
    GameObject* list = box("List", canvas(), {0, 0}, {600, 600});
    auto* dragger = list->AddComponent<DragRecorder>();
    dragger->journal = &journal;
    record(box("Key", list, {0, 0}, {200, 200}));
    frame();
    down(1, {0, 0});
    frame();
    move(1, {0, 5});  // under the threshold: still a press
    frame();
    EXPECT_EQ(journal, (Journal{"Key.enter", "Key.down", "List.mayDrag"}));
    move(1, {0, 40});
    frame();
    move(1, {0, 60});
    frame();
    up(1, {0, 60});
    frame();
    Journal expected = {"Key.enter", "Key.down", "List.mayDrag", "List.beginDrag", "Key.up",
                        "List.drag", "List.drag", "List.endDrag", "Key.exit"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(dragger->lastDelta, (Vec2{0, -20}));  // screen pixels, y down
}

struct Thrower : engine::Component, engine::IPointerDownHandler {
    ORVANTA_COMPONENT(Thrower)
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("broken handler"); }
};

// The thrower and the recorder sit on the same key, so "Key.down" in the journal shows that one
// handler's exception did not stop the other. The click must still follow as well.
TEST_F(EventSystemTest, ThrowingHandlerIsLoggedAndOthersStillRun) {
    GameObject* key = box("Key", canvas(), {0, 0}, {200, 200});
    key->AddComponent<Thrower>();
    record(key);
    frame();
    testing_support::LogCapture logs;
    down(1, {0, 0});
    up(1, {0, 0});
    frame();
    EXPECT_TRUE(logs.contains("broken handler"));
    EXPECT_EQ(only("down"), Journal{"Key.down"});
    EXPECT_EQ(only("click"), Journal{"Key.click"});
}

// Once the key is gone, the later move and release add nothing to the journal, not even an exit.
// The pointer's data is dropped too, so no press is left pointing at a destroyed object.
TEST_F(EventSystemTest, ObjectDestroyedDuringThePressGetsNothingMore) {
    GameObject* key = box("Key", canvas(), {0, 0}, {200, 200});
    record(key);
    frame();
    down(1, {0, 0});
    frame();
    eng->Destroy(key);
    frame();
    move(1, {5, 5});
    up(1, {5, 5});
    frame();
    EXPECT_EQ(journal, (Journal{"Key.enter", "Key.down"}));
    EXPECT_EQ(events().pointerData(1), nullptr);
}

// Covers both a press begun before the switch and a whole tap made after it; neither may reach the
// key. Loading a scene and running a frame turns input on again without a call to
// setEnabled(true).
TEST_F(EventSystemTest, SwitchedOffItDropsTouchesUntilTheNextSceneComes) {
    GameObject* key = box("Key", canvas(), {0, 0}, {200, 200});
    record(key);
    frame();
    down(1, {0, 0});
    frame();
    events().setEnabled(false);  // a press under way is forgotten: no click follows
    up(1, {0, 0});
    down(1, {0, 0});
    up(1, {0, 0});
    frame();
    EXPECT_EQ(journal, (Journal{"Key.enter", "Key.down"}));
    eng->scenes().LoadScene("Next");
    frame();
    EXPECT_TRUE(events().enabled());
}

// Input is switched off from inside the click being delivered. The recorder on the same key still
// gets that click, the mouse's pointer data is gone afterwards, and a second tap does not count.
TEST_F(EventSystemTest, AClickThatSwitchesInputOffEndsItsOwnPress) {
    GameObject* key = box("Key", canvas(), {0, 0}, {200, 200});
    auto* button = key->AddComponent<engine::Button>();
    record(key);
    int clicks = 0;
    button->onClick.add([&] {
        ++clicks;
        events().setEnabled(false);  // a curtain closing over the screen
    });
    frame();
    down(0, {0, 0});
    up(0, {0, 0});
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(only("click"), Journal{"Key.click"});
    EXPECT_EQ(events().pointerData(0), nullptr);
    down(0, {0, 0});
    up(0, {0, 0});
    frame();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
