#pragma once
// Commits the preference store with the engine's frames: at the end of every frame that changed
// something, when the app is paused and when it quits, so a killed game loses at most the
// current frame. Nothing else in the game needs to save. Lives between the engine's creation
// and its destruction (it holds subscriptions to the engine's events).
#include "engine/Engine.h"
#include "engine/core/Event.h"
#include "engine/prefs/Prefs.h"

class PrefsCommitter {
public:
    PrefsCommitter(engine::Engine& engine, engine::Prefs& prefs);

private:
    engine::Subscription endOfFrame_;
    engine::Subscription paused_;
    engine::Subscription quit_;
};
