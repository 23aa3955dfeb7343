/*
 * Runs one endless tween chosen by `Type`. The first enable records the scale, rotation and alpha
 * and starts the loop; disabling pauses it and the next enable resumes it. Restart() puts the
 * recorded look back and builds the tween anew.
 */
#include "game/core/ui/widgets/donghua.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

using engine::Ease;
using engine::LoopType;

engine::Tween donghua::loopTween() {
    auto& r = rectTransform();
    switch (Type) {
    case 0:
        // Relative, so each 10-second loop adds to the current angle; a zerotype of 2 adds 720
        // degrees.
        return engine::tweenRotation(r, float(zerotype) * 360, 10).SetRelative().SetEase(Ease::Linear).SetLoops(-1);
    case 1:
        if (auto* image = gameObject().GetComponent<engine::Image>())
            return engine::tweenAlpha(*image, 0, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
        // A fade needs an image; without one an empty tween is handed back.
        return {};
    default:
        // Starting at 0.99 makes the swing to 1.01 even around the normal height.
        r.localScale.y = 0.99f;
        return engine::tweenScaleY(r, 1.01f, 1.6).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    }
}

void donghua::OnEnable() {
    // If the loop is no longer active, the code below records the present look as the new start.
    if (started_ && loop_.IsActive()) {
        loop_.Play();
        return;
    }
    started_ = true;
    startScale_ = rectTransform().localScale;
    startRotation_ = rectTransform().localRotation;
    if (auto* image = gameObject().GetComponent<engine::Image>()) startAlpha_ = image->color.a;
    loop_ = engine().tweens().play(loopTween());
}

void donghua::OnDisable() { loop_.Pause(); }

void donghua::Restart() {
    // Killed first, so the old loop cannot write over the values restored below.
    loop_.Kill();
    rectTransform().localScale = startScale_;
    rectTransform().localRotation = startRotation_;
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->color.a = startAlpha_;
    loop_ = engine().tweens().play(loopTween());
}

void donghua::suDongh() {
    auto& r = rectTransform();
    engine().tweens().play(engine::Tween::Sequence()
                               .Append(engine::tweenScaleY(r, 1.05f, 0.1).SetEase(Ease::Linear))
                               .Append(engine::tweenScaleY(r, 0.95f, 0.1).SetEase(Ease::Linear))
                               .Append(engine::tweenScaleY(r, 1.f, 0.1).SetEase(Ease::Linear))
                               .SetTarget(&r, gameObject().life()));
}
