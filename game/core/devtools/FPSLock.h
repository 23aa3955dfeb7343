#pragma once
// Caps the frame rate at 60 for the whole run; the only developer component that acts in every
// run. Its own object stays only in test mode.
#include "engine/core/Component.h"

class FPSLock : public engine::Component {
    ORVANTA_COMPONENT(FPSLock)
public:
    static constexpr int kFrameRate = 60;
    void Start() override;
};
