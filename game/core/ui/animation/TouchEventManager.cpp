/*
 * The first instance to wake claims the static handle and subscribes to scene loads.
 * touchDisableRequest is read at each load, so a change shows at the next one.
 */
#include "game/core/ui/animation/TouchEventManager.h"

#include "engine/Engine.h"
#include "engine/input/EventSystem.h"

namespace Orvanta2::Animation {

void TouchEventManager::Awake() {
    if (touchEventManager) return;
    touchEventManager = engine::Handle<TouchEventManager>(this);
    sceneLoaded_ = engine::Subscription(engine().scenes().sceneLoaded, [this](const std::string&) {
        engine().eventSystem().setEnabled(!touchDisableRequest);
    });
    engine().DontDestroyOnLoad(&gameObject());
}

void TouchEventManager::OnDestroy() {
    sceneLoaded_.reset();
    // Only the owner may clear the handle.
    if (touchEventManager.get() == this) touchEventManager.reset();
}

}  // namespace Orvanta2::Animation
