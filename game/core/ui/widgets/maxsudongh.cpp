/*
 * Builds one endless sequence in which the base image fades in, a glow rises and falls over it,
 * and the base fades out, first with one glow and then with the other. It needs three images and
 * does nothing with fewer.
 */
#include "game/core/ui/widgets/maxsudongh.h"

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"

void maxsudongh::Start() {
    if (imarr.size() < 3 || !imarr[0] || !imarr[1] || !imarr[2]) return;
    engine::Image &base = *imarr[0], &first = *imarr[1], &second = *imarr[2];
    // Four one-second fades and two half-second waits make 5 seconds, so a full cycle takes 10.
    auto half = [&base](engine::Image& glow, float peak) {
        return engine::Tween::Sequence()
            .Append(engine::tweenAlpha(base, 1, 1))
            .Append(engine::tweenAlpha(glow, peak, 1))
            .AppendInterval(0.5)
            .Append(engine::tweenAlpha(glow, 0, 1))
            .Append(engine::tweenAlpha(base, 0, 1))
            .AppendInterval(0.5);
    };
    engine().tweens().play(engine::Tween::Sequence()
                               .Append(half(first, 0.75f))
                               .Append(half(second, 1))
                               .SetLoops(-1)
                               .SetTarget(this, life()));
}
