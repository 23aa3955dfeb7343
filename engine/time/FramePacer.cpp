#include "engine/time/FramePacer.h"

#include <algorithm>

namespace engine {

FramePacer::Clock::duration FramePacer::period(Clock::time_point now) const {
    const int rate = std::max(1, quiet(now) ? std::min(rates_.quiet, rates_.target) : rates_.target);
    return std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / rate;
}

FramePacer::Clock::time_point FramePacer::frameEnded(Clock::time_point now) {
    const Clock::duration frame = period(now);
    next_ += frame;
    late_ = now > next_ && !quiet(now);
    if (now - next_ > frame * 4) next_ = now;
    // Input during a quiet spell: the next frame is due one target period after the last, not
    // at the end of the longer quiet period.
    if (!quiet(now)) next_ = std::min(next_, now + frame);
    return next_;
}

}  // namespace engine
