#pragma once
// An image that stays across scene loads.
#include "engine/Engine.h"
#include "engine/core/Component.h"

class BottomImage : public engine::Component {
    ORVANTA_COMPONENT(BottomImage)
public:
    void Awake() override { engine().DontDestroyOnLoad(&gameObject()); }
};
