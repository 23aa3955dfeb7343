#pragma once
// Switches input back on after every scene load (off instead when the scene asks for that), which
// undoes the curtain's input block in the new scene. Persistent; the first one counts. The
// engine's dispatcher exists from the start, so there is nothing to wait for.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"

namespace Orvanta2::Animation {

class TouchEventManager : public engine::Component {
    ORVANTA_COMPONENT(TouchEventManager)
public:
    bool touchDisableRequest = false;

    static inline engine::Handle<TouchEventManager> touchEventManager;

    void fields(engine::Fields& f) override { f("touchDisableRequest", touchDisableRequest); }
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscription sceneLoaded_;
};

}  // namespace Orvanta2::Animation
