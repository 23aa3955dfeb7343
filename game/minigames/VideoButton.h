#pragma once
// The video button of the continue and result panels: it starts pulsing 0.85 seconds after the
// panel opens; a press stops the pulse, disables the button, shrinks it back and asks for the
// rewarded video. Only the first press counts.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"

class VideoButton {
public:
    void StartPulse(engine::Component& owner, engine::Handle<engine::Button> button);
    // `watched` runs on the main thread once the video was watched; false for a later press.
    bool Press(std::function<void()> watched);
    bool pressed() const { return pressed_; }

private:
    engine::Task Pulse();

    engine::Handle<engine::Button> button_;
    engine::TaskHandle task_;
    engine::TweenHandle pulse_;
    bool pressed_ = false;
};
