// The window on SDL's offscreen driver. Events are pushed into SDL's queue as a desktop or a
// phone would deliver them.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/window/Window.h"

namespace {

using engine::InputEvent;
using engine::InputEventKind;
using engine::InputKey;

TEST(Window, InitialSizeKeepsThePortraitProportionAndFitsTheScreen) {
    // Three wide screens, where the height limits the window, and a tall one where the width does:
    // 800 wide allows about 1422 high, well under 2000.
    for (engine::Size usable : {engine::Size{1920, 1040}, engine::Size{2560, 1400}, engine::Size{800, 2000},
                                engine::Size{3840, 2100}}) {
        engine::Size s = engine::Window::initialSize(usable);
        // The tolerance leaves room for whole-pixel sizes.
        EXPECT_NEAR(double(s.width) / s.height, 1080.0 / 1920.0, 0.01) << usable.width << "x" << usable.height;
        EXPECT_LE(s.height, usable.height);
        EXPECT_LE(s.width, usable.width);
        // As large as the screen allows: one side nearly fills it.
        EXPECT_TRUE(s.height > usable.height * 0.9 || s.width > usable.width * 0.9);
    }
}

TEST(Window, HeadlessWindowsHaveTheRequestedOrTheDesignSize) {
    auto sized = engine::Window::create({.title = "t", .headless = true, .size = {320, 200}});
    ASSERT_TRUE(sized);
    EXPECT_TRUE(sized->headless());
    EXPECT_EQ(sized->size(), (engine::Size{320, 200}));
    // Released first, so that the two windows do not exist side by side.
    sized.reset();
    auto design = engine::Window::create({.title = "t", .headless = true, .size = {}});
    ASSERT_TRUE(design);
    EXPECT_EQ(design->size(), engine::Window::kDesignSize);
}

class WindowEvents : public ::testing::Test {
protected:
    void SetUp() override {
        window = engine::Window::create({.title = "t", .headless = true, .size = {400, 800}});
        ASSERT_TRUE(window);
        // Creating the window may itself queue events; taking them out here leaves the tests with
        // just what they push.
        std::vector<InputEvent> startUp;
        window->pollEvents(startUp);
    }

    // Sends events through SDL's own queue and returns what one poll makes of them, in order. The
    // loop copies each event because SDL_PushEvent wants a pointer to non-const and the list's
    // elements are const.
    std::vector<InputEvent> deliver(std::initializer_list<SDL_Event> events) {
        for (SDL_Event e : events) SDL_PushEvent(&e);
        std::vector<InputEvent> out;
        window->pollEvents(out);
        return out;
    }

    // SDL_Event is a union, and motion and button events lay out their fields differently, so the
    // member filled must match the type. SDL marks the mouse events it makes up from touches by
    // SDL_TOUCH_MOUSEID in the which field.
    static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // Finger coordinates run from 0 to 1 across the window, not in pixels.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // A repeat other than 0 marks a key held down rather than newly pressed.
    static SDL_Event key(SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.repeat = repeat;
        e.key.keysym.sym = code;
        return e;
    }
    // For a size change a and b are the new width and height.
    static SDL_Event windowEvent(Uint8 which, int a = 0, int b = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = which;
        e.window.data1 = a;
        e.window.data2 = b;
        return e;
    }

    std::unique_ptr<engine::Window> window;
};

TEST_F(WindowEvents, TheMouseIsFingerZeroAndItsCopiesOfTouchesAreDropped) {
    auto out = deliver({mouse(SDL_MOUSEBUTTONDOWN, 10, 20), mouse(SDL_MOUSEMOTION, 15, 25),
                        mouse(SDL_MOUSEBUTTONUP, 16, 26), mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID)});
    // Four events go in and three come out: a touch already arrives as a finger event, so its
    // mouse copy would count it twice.
    ASSERT_EQ(out.size(), 3u);
    const InputEventKind kinds[] = {InputEventKind::PointerDown, InputEventKind::PointerMove,
                                    InputEventKind::PointerUp};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(out[i].kind, kinds[i]);
        EXPECT_EQ(out[i].finger, 0);
    }
    EXPECT_EQ(out[0].position, (engine::PointF{10, 20}));
}

TEST_F(WindowEvents, TouchesBecomeFingersOneToNInWindowPixels) {
    auto out = deliver({finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 99, 0.1f, 0.1f),
                        finger(SDL_FINGERMOTION, 77, 0.6f, 0.25f), finger(SDL_FINGERUP, 77, 0.6f, 0.25f),
                        finger(SDL_FINGERDOWN, 5, 0, 0)});
    ASSERT_EQ(out.size(), 5u);
    struct Expected {
        InputEventKind kind;
        int finger;
    };
    // A finger gets the lowest free number when it lands and frees it when it lifts: 77 takes 1,
    // 99 takes 2, 77 lifts, and 5 gets 1 while 99 still holds 2.
    const Expected expected[] = {{InputEventKind::PointerDown, 1}, {InputEventKind::PointerDown, 2},
                                 {InputEventKind::PointerMove, 1}, {InputEventKind::PointerUp, 1},
                                 {InputEventKind::PointerDown, 1}};
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i].kind, expected[i].kind) << i;
        EXPECT_EQ(out[i].finger, expected[i].finger) << i;
    }
    // In the 400x800 window 0.5 * 400 = 200 and 0.25 * 800 = 200.
    EXPECT_EQ(out[0].position, (engine::PointF{200, 200}));
}

TEST_F(WindowEvents, KeysTextAndWindowChangesArriveInTheEnginesTerms) {
    SDL_Event text{};
    text.text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "é");
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Fourteen events go in and eleven come out. The repeated Escape, the plain letter key and the
    // window move are dropped; a letter reaches the engine as text input instead. Escape and
    // Android's back key both become BackKey.
    auto out = deliver({key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1), key(SDLK_AC_BACK), key(SDLK_BACKSPACE),
                        key(SDLK_RETURN), key(SDLK_a), text, windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                        windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
                        windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 500),
                        windowEvent(SDL_WINDOWEVENT_MOVED), quit});
    const InputEventKind kinds[] = {InputEventKind::BackKey,    InputEventKind::BackKey,     InputEventKind::KeyDown,
                                    InputEventKind::KeyDown,    InputEventKind::TextInput,   InputEventKind::FocusLost,
                                    InputEventKind::FocusGained, InputEventKind::Minimized,  InputEventKind::Restored,
                                    InputEventKind::Resized,    InputEventKind::Quit};
    // Stops here on a wrong count, because the loop below indexes kinds by the length of out.
    ASSERT_EQ(out.size(), std::size(kinds));
    for (size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i].kind, kinds[i]) << i;
    EXPECT_EQ(out[2].key, InputKey::Backspace);
    EXPECT_EQ(out[3].key, InputKey::Return);
    EXPECT_EQ(out[4].text, "é");
    EXPECT_EQ(out[9].size, (engine::Size{300, 500}));
}

}  // namespace
