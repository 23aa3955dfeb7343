#pragma once
// A decorative coin of the spin panels: it hops idly while the panel waits and bounces faster for
// two seconds while the reels or the wheel turn, then rests.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/task/TaskHandle.h"

class dailyjibi : public engine::Component {
    ORVANTA_COMPONENT(dailyjibi)
public:
    // The resting height the hops start from and return to.
    static constexpr float kRest = 40;
    // The spin-time bounce ends once its hops have taken this long.
    static constexpr double kSpinBounce = 2;

    // The coins of the open spin panel.
    static inline std::vector<engine::Handle<dailyjibi>> jinbi;

    // The seconds of one rise (or fall) for a drawn height, as the idle (500) and the spin-time
    // (1000) hops compute it.
    static double HopSeconds(int height, int divisor);
    // Every listed coin leaves its idle hop for the spin-time bounce.
    static void dong();
    static void ResetStatics() { jinbi.clear(); }

    void Start() override;

    bool bouncing() const { return bouncing_; }

private:
    engine::Task zidong();
    engine::Task tiaodong();
    // One hop to `height` and back, turning by `turn` degrees.
    void hop(int height, double seconds, float turn);

    engine::TaskHandle idle_;
    bool bouncing_ = false;
};
