#pragma once
// Base of the animations with which a screen's elements fly or grow into place when it is shown.
// Configured in the scenes: a delay, whether it plays by itself when it starts, whether it plays
// at all or jumps to its end, and events raised at its start and end.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"

namespace Orvanta2::Animation {

class SceneTransferAnimation : public engine::Component {
public:
    using CompleteAction = std::function<void()>;

    float delay = 0;
    bool autoStart = false;
    bool enablePlay = true;
    bool immediatelyComplete = false;
    bool touchEnable = true;  // kept with the scene data; input is not touched
    engine::Event<> animStartEvent, animFinishEvent;
    bool isPlaying = false;

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDisable() override { isPlaying = false; }

    // Prepares the element; false means there is nothing to play.
    virtual bool OnAnimationEnable() { return enablePlay; }
    // Puts the element in its end state.
    virtual void CompleteImmediately() {}
    // The animation itself, to its end.
    virtual engine::Task Animation() { co_return; }

    // Plays and then calls `completeAction` (may be empty); at once when there is nothing to play.
    void Play(CompleteAction completeAction = {});
    // The same as a task a caller can wait for.
    engine::Task PlayIEnumerator(CompleteAction completeAction = {});

private:
    engine::Task playing(CompleteAction completeAction);
};

}  // namespace Orvanta2::Animation
