/*
 * Keeps a button's delayed pulse stoppable: StartPulse stores the button and its coroutine, so
 * Press can end the wait or the endless tween before it passes the callback to the ads service.
 */
#include "game/minigames/VideoButton.h"

#include "engine/Engine.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/UITweens.h"
#include "game/GameServices.h"
#include "game/core/ui/sound/PlaySound.h"

void VideoButton::StartPulse(engine::Component& owner, engine::Handle<engine::Button> button) {
    button_ = button;
    task_ = owner.StartCoroutine(Pulse());
}

engine::Task VideoButton::Pulse() {
    co_await engine::WaitSeconds{0.85};
    if (!button_ || pressed_) co_return;
    pulse_ = button_->engine().tweens().play(
        engine::tweenScale(button_->rectTransform(), 1.16f, 0.5).SetLoops(-1, engine::LoopType::Yoyo));
}

bool VideoButton::Press(std::function<void()> watched) {
    if (pressed_) return false;
    pressed_ = true;
    PlaySound::Play(SoundEffect::Click);
    task_.stop();
    pulse_.Kill();
    if (button_) {
        button_->interactable = false;
        // The killed tween can stop anywhere between scale 1 and 1.16, so the button is eased back
        // to 1.
        button_->engine().tweens().play(engine::tweenScale(button_->rectTransform(), 1.f, 0.4));
    }
    GameServices::current().ads->TryShowRewardAd(std::move(watched));
    return true;
}
