/*
 * Builds the endless tutorial animation in which a finger slides along a growing line and both
 * fade out. Each round begins with restart, which undoes the previous fade and moves the finger
 * back.
 */
#include "game/minigames/GuideFinger.h"

#include "engine/core/Handle.h"
#include "engine/ui/UITweens.h"

namespace GuideFinger {

engine::Tween Loop(engine::Image& finger, engine::Image& line, engine::Vec2 from, engine::Vec2 to,
                   engine::Tween grow, std::function<void()> restartLine) {
    auto restart = [f = engine::Handle<engine::Image>(&finger), l = engine::Handle<engine::Image>(&line),
                    from, restartLine = std::move(restartLine)] {
        // The loop holds handles because it can outlive the images.
        if (!f || !l) return;
        f->rectTransform().setPosition(from);
        restartLine();
        f->color.a = 1;
        l->color.a = 1;
    };
    // Run once directly so the starting pose is in place before the sequence first plays.
    restart();
    return engine::Tween::Sequence()
        .AppendCallback(restart)
        .Append(
            engine::tweenPosition(finger.rectTransform(), to, kSlideSeconds).SetEase(engine::Ease::Linear))
        .Join(std::move(grow.SetEase(engine::Ease::Linear)))
        .Append(engine::tweenAlpha(finger, 0, kFadeSeconds).SetEase(engine::Ease::InCubic))
        .Join(engine::tweenAlpha(line, 0, kFadeSeconds).SetEase(engine::Ease::InCubic))
        .SetLoops(-1);
}

}  // namespace GuideFinger
