/*
 * Drives a headless engine through the fixture from the test kit: each test injects touches, text
 * or keys, runs a frame, and then reads what the input object reports. Nothing is expected to show
 * before the frame has run, so injecting, running the frame and checking have to stay in that
 * order. Single-frame facts such as a press, typed text or the back key are checked again one
 * frame later, to see that they have gone. Two tests also look at the receiving side, through a
 * component's Update and through the journal of pointer events.
 */
#include <cmath>
#include <functional>

#include "tests/engine/InputTestKit.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;
using engine::GameObject;

class InputTest : public input_test::UiTest {};

TEST_F(InputTest, TouchCountAndMouseButtonFollowTheFrames) {
    struct Step {
        // Runs before the frame of its step; the other fields are what must be read after that
        // frame. An empty function stands for a frame without new input.
        std::function<void(InputTest&)> inject;
        int touches;
        // A tap that starts and ends between two frames must not get lost: step 7 expects one
        // touch with both down and up true, but held false.
        bool mouseDown, mouseHeld, mouseUp;
    };
    // The mouse mirrors the first finger down; a lifted finger still counts in the frame it ended.
    std::vector<Step> steps = {
        {[](InputTest& t) { t.down(1, {0, 0}); }, 1, true, true, false},
        {[](InputTest&) {}, 1, false, true, false},
        {[](InputTest& t) { t.down(2, {50, 0}); }, 2, false, true, false},
        {[](InputTest& t) { t.up(1, {0, 0}); }, 2, false, false, true},
        {[](InputTest& t) { t.up(2, {50, 0}); }, 1, false, false, false},
        {[](InputTest&) {}, 0, false, false, false},
        {[](InputTest& t) { t.down(0, {0, 0}); t.up(0, {0, 0}); }, 1, true, false, true},
        {[](InputTest&) {}, 0, false, false, false},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].inject(*this);
        frame();
        // Counts from 1, so a failure in "frame 4" belongs to steps[3], where the first finger
        // lifts and the second does not take over the mouse.
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        EXPECT_EQ(input().touchCount(), steps[i].touches);
        EXPECT_EQ(input().GetMouseButtonDown(0), steps[i].mouseDown);
        EXPECT_EQ(input().GetMouseButton(0), steps[i].mouseHeld);
        EXPECT_EQ(input().GetMouseButtonUp(0), steps[i].mouseUp);
    }
}

TEST_F(InputTest, TouchesReportPhaseAndMovementOfTheFrame) {
    down(1, {0, 0});
    frame();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
    move(1, {10, 0});
    move(1, {30, 0});
    frame();
    engine::Touch t = input().GetTouch(0);
    EXPECT_EQ(t.fingerId, 1);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // Canvas point {30, 0} is 30 pixels right of the screen centre: 540 + 30 = 570, and 960 - 0 =
    // 960.
    EXPECT_EQ(t.position, (Vec2{570, 960}));
    // Two moves within one frame add up: from 0 over 10 to 30 gives 30, not the 20 of the last
    // move alone.
    EXPECT_EQ(t.deltaPosition, (Vec2{30, 0}));
    EXPECT_EQ(input().mousePosition(), (Vec2{570, 960}));
    frame();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input().GetTouch(0).deltaPosition, (Vec2{0, 0}));
    EXPECT_EQ(input().GetTouch(5).fingerId, 0);  // out of range: an empty touch
}

// Reads the input in Update and notes whether the press reached it before.
struct Probe : engine::Component, engine::IPointerDownHandler {
    ORVANTA_COMPONENT(Probe)
public:
    bool pressedBeforeUpdate = false;
    bool sawMouseDown = false;
    bool sawBackKey = false;
    bool handled = false;
    void OnPointerDown(engine::PointerEventData&) override { handled = true; }
    void Update() override {
        // Copied during Update, because the test body can look only after the whole frame is over.
        sawMouseDown = engine().input().GetMouseButtonDown(0);
        sawBackKey = engine().input().backKeyDown();
        // Nothing sets handled back, so this stays true in later frames and tells the order only
        // for the frame of the first press.
        pressedBeforeUpdate = handled;
    }
};

TEST_F(InputTest, InputIsHandledBeforeUpdateAndTheBackKeyLastsOneFrame) {
    auto* probe = box("Probe", canvas(), {0, 0}, {100, 100})->AddComponent<Probe>();
    frame();
    down(0, {0, 0});
    input().injectBackKey();
    frame();
    EXPECT_TRUE(probe->sawMouseDown);
    EXPECT_TRUE(probe->pressedBeforeUpdate);
    EXPECT_TRUE(probe->sawBackKey);
    // Still set after the frame has ended; it is the next frame that clears it.
    EXPECT_TRUE(input().backKeyDown());
    frame();
    EXPECT_FALSE(probe->sawMouseDown);
    EXPECT_FALSE(probe->sawBackKey);
    EXPECT_FALSE(input().backKeyDown());
}

TEST_F(InputTest, MultiTouchOffIgnoresEveryFingerButTheFirst) {
    GameObject* root = canvas();
    record(box("A", root, {-200, 0}, {100, 100}));
    record(box("B", root, {200, 0}, {100, 100}));
    input().multiTouchEnabled = false;
    frame();
    down(1, {-200, 0});
    // Lands on B while finger 1 is down, so neither this press nor the later move and lift of
    // finger 2 may put a B entry in the journal.
    down(2, {200, 0});
    frame();
    EXPECT_EQ(input().touchCount(), 1);
    move(2, {210, 0});
    up(2, {200, 0});
    up(1, {-200, 0});
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.enter", "A.down", "A.up", "A.click", "A.exit"}));
    journal.clear();
    frame();
    down(2, {200, 0});  // with the first finger gone, the next one counts
    frame();
    EXPECT_EQ(input().touchCount(), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"B.enter", "B.down"}));

    // Finger 2 is still down on B from the frames before, so the new finger makes two touches and
    // only A gets new events.
    input().multiTouchEnabled = true;
    journal.clear();
    down(1, {-200, 0});
    frame();
    EXPECT_EQ(input().touchCount(), 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.enter", "A.down"}));
}

TEST_F(InputTest, TypedTextKeepsItsOrderWithBackspaceAndReturn) {
    input().injectText("ab");
    input().injectKeyDown(Input::Key::Backspace);
    input().injectText("c\x01\xc3\xa9");  // a control character is not text
    input().injectKeyDown(Input::Key::Return);
    frame();
    // Backspace is passed on as \b in its place and does not erase the "b" before it; Return
    // arrives as \n. The bytes c3 a9 are one UTF-8 letter and stay together, while \x01 is
    // dropped.
    EXPECT_EQ(input().inputString(), "ab\bc\xc3\xa9\n");
    EXPECT_TRUE(input().GetKeyDown(Input::Key::Backspace));
    EXPECT_TRUE(input().GetKeyDown(Input::Key::Return));
    frame();
    EXPECT_EQ(input().inputString(), "");
    EXPECT_FALSE(input().GetKeyDown(Input::Key::Backspace));
}

TEST_F(InputTest, WindowEventsArriveAsInput) {
    using engine::InputEvent;
    using engine::InputEventKind;
    auto event = [](InputEventKind kind) {
        InputEvent e;
        e.kind = kind;
        return e;
    };
    InputEvent press = event(InputEventKind::PointerDown);
    press.finger = 2;
    press.position = {100, 200};
    InputEvent text = event(InputEventKind::TextInput);
    text.text = "\xc3\xa9";
    InputEvent backspace = event(InputEventKind::KeyDown);
    backspace.key = engine::InputKey::Backspace;
    for (const InputEvent& e : {press, text, backspace, event(InputEventKind::BackKey)}) EXPECT_TRUE(input().handle(e));
    // These kinds are not input, so handle returns false and leaves them to its caller.
    for (auto kind : {InputEventKind::Quit, InputEventKind::FocusLost, InputEventKind::Resized})
        EXPECT_FALSE(input().handle(event(kind)));
    frame();
    EXPECT_EQ(input().GetTouch(0).fingerId, 2);
    // The event already carries screen pixels, so the position comes back unchanged, without the
    // canvas conversion that down() does.
    EXPECT_EQ(input().GetTouch(0).position, (Vec2{100, 200}));
    EXPECT_EQ(input().inputString(), "\xc3\xa9\b");
    EXPECT_TRUE(input().backKeyDown());
}

TEST_F(InputTest, PointerAtNoPositionIsDroppedAndLogged) {
    testing_support::LogCapture logs;
    // One bad coordinate is enough to drop the press, even though y is a valid number.
    input().injectPointerDown(1, {NAN, 10});
    frame();
    EXPECT_EQ(input().touchCount(), 0);
    EXPECT_TRUE(logs.contains("not a number"));
}

}  // namespace
