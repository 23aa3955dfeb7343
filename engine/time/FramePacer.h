#pragma once
// When the frame loop runs its next frame. While the player is at it (input in the last two
// seconds) frames come at the target rate; a screen left alone shows its gentle loops (a glow,
// a breathing gift) at the quiet rate, for about half the cost. The first input after a quiet
// spell brings the target rate back at once, and the loop wakes for it rather than sleeping on.
#include <chrono>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    struct Rates {
        int target = 60;
        int quiet = 30;
        Clock::duration quietAfter = std::chrono::seconds(2);
    };

    explicit FramePacer(Rates rates, Clock::time_point now) : rates_(rates), lastInput_(now), next_(now) {}

    // Input arrived (a touch, a key, the window uncovered or resized).
    void input(Clock::time_point now) { lastInput_ = now; }
    // The target rate may change while the game runs.
    void setTargetRate(int framesPerSecond) { rates_.target = framesPerSecond; }

    bool quiet(Clock::time_point now) const { return now - lastInput_ >= rates_.quietAfter; }
    // One frame's time at the rate that holds now.
    Clock::duration period(Clock::time_point now) const;

    // A frame ended at `now`: when the next one is due. A frame that ends after that has cost
    // the player a frame; far behind (a stall), the loop does not rush to catch up.
    Clock::time_point frameEnded(Clock::time_point now);
    // Whether the frame that just ended came after its time (always false while quiet).
    bool lastFrameLate() const { return late_; }

private:
    Rates rates_;
    Clock::time_point lastInput_;
    Clock::time_point next_;
    bool late_ = false;
};

}  // namespace engine
