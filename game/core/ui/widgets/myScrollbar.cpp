/*
 * Starts the bar transparent and shows it when its value changes. A coroutine begun in Start
 * checks the value every 0.3 seconds and fades the bar once it is within 0.01 of the last recorded
 * one.
 */
#include "game/core/ui/widgets/myScrollbar.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"

namespace {
constexpr double kFirstLook = 0.4;
constexpr double kCheck = 0.3;
constexpr float kMoved = 0.01f;
}  // namespace

void myScrollbar::Start() {
    bar_ = gameObject().GetComponent<engine::Scrollbar>();
    group_ = gameObject().GetComponent<engine::CanvasGroup>();
    if (!group_) group_ = gameObject().AddComponent<engine::CanvasGroup>();
    group_->alpha = 0;
    if (bar_) changed_ = engine::Subscription(bar_->onValueChanged, [this](float) { onValueChange(); });
    StartCoroutine(watching());
}

void myScrollbar::onValueChange() {
    // A fade still running would pull the alpha down again after it is set to 1.
    fade_.Kill();
    if (group_) group_->alpha = 1;
    if (bar_) last_ = bar_->value();
}

engine::Task myScrollbar::watching() {
    co_await engine::WaitSeconds{kFirstLook};
    if (!bar_) co_return;
    // At size 1 the handle fills the whole bar, so there is nothing to scroll.
    if (bar_->size() >= 1) {
        engine::Destroy(&gameObject());
        co_return;
    }
    for (;;) {
        co_await engine::WaitSeconds{kCheck};
        // Checked again after each wait, as either component may have gone meanwhile.
        if (!bar_ || !group_) co_return;
        if (std::abs(bar_->value() - last_) >= kMoved) {
            last_ = bar_->value();
        } else if (!fade_.IsActive() && group_->alpha > 0) {
            // Reached only with no fade running and the bar still visible, so fades do not pile
            // up.
            fade_ = engine().tweens().play(engine::tweenAlpha(*group_, 0, kCheck));
        }
    }
}
