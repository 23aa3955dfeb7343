#pragma once
// An object that only exists for test mode.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/state/ShareClass.h"

class testobj : public engine::Component {
    ORVANTA_COMPONENT(testobj)
public:
    void Awake() override {
        if (!ShareClass::TestMode) gameObject().SetActive(false);
    }
};
