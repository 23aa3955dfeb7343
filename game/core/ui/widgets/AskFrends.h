#pragma once
// Held by every board scene; it registers itself and nothing else uses it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AskFrends : public engine::Component {
    ORVANTA_COMPONENT(AskFrends)
public:
    static inline engine::Handle<AskFrends> Single;

    void Awake() override { Single = engine::Handle<AskFrends>(this); }
};
