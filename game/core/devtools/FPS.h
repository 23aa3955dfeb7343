#pragma once
// A developer overlay: the average frame rate of the last 60 frames in a yellow line across the
// top of the screen, with a note for a second after a slow frame.
#include <deque>
#include <string>

#include "engine/core/Component.h"

namespace Quelt::Utils {

class FPS : public engine::Component {
    ORVANTA_COMPONENT(FPS)
public:
    static constexpr size_t kFrames = 60;
    static constexpr float kSlowFrame = 0.02f;

    void Awake() override;
    void Update() override;

    // The line for these frame times (oldest first) and the last slow frame's rate, if one is
    // still to be shown.
    static std::string Line(const std::deque<float>& frameTimes, float slowRate, bool showSlow);

private:
    std::deque<float> times_;
    float slowRate_ = 0;
    double slowUntil_ = -1;
};

}  // namespace Quelt::Utils
