/*
 * Keeps the special-offer icon in step with the offer clock. isSpecial reads the clock and starts
 * a countdown if none runs; timerun then counts `time` down by itself and hides the icon at the
 * end. The overlay event separately drives the pulse and the `lizi` object, both off while the
 * overlay is up. AdbtnEvent is raised after each clock check and when the countdown ends.
 */
#include "game/meta/shop/Special.h"

#include "engine/Engine.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/UITweens.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/util/DateTime.h"
#include "game/core/util/TimeConvertTool.h"
#include "game/meta/shop/Spesale.h"
#include "game/meta/shop/shangcParent.h"

void Special::fields(engine::Fields& f) {
    f("timeText", timeText)("Imagetran", Imagetran)("lizi", lizi)("icon", icon)("button", button);
}

void Special::Start() {
    single = engine::Handle<Special>(this);
    if (button) subscriptions_.emplace_back(button->onClick, [this] { btn(); });
    subscriptions_.emplace_back(ShareClass::zhepanlEvent, [this](bool shown) { overlay(shown); });
    isSpecial();
    overlay(ShareClass::zhepanl && ShareClass::zhepanl->activeSelf());
}

void Special::OnDestroy() {
    subscriptions_.clear();
    pulse_.Kill();
    if (single.get() == this) single.reset();
}

// The countdown counts its own waits rather than the time of day, so it is dropped on return and
// the clock read again. Without clearing the flag, isSpecial would take the stopped countdown for
// a running one.
void Special::OnApplicationPause(bool paused) {
    if (paused) return;
    countdown_.stop();
    timerunflag = false;
    isSpecial();
}

void Special::isSpecial() {
    // With no second window yet, the current moment is stored as its end: the key exists from here
    // on and describes a window that is already over.
    if (!PrefKeys::spetime.Exists()) {
        PrefKeys::spetime.SetString(TimeConvertTool::ToTimeString(DateTime::Now()));
        PreLoading::instance().GlobalandTimeAdd("Spesale");
    }
    time = shangcParent::timeSecond();
    if (time <= 0) {
        // A countdown still running sees the new `time` at its next step, leaves its loop and
        // clears the flag.
        if (icon) icon->SetActive(false);
    } else if (!timerunflag) {
        if (icon) icon->SetActive(true);
        // The flag keeps it to one countdown. A call made while one runs just replaces `time`,
        // which that loop picks up; a second loop would take off two for each second.
        timerunflag = true;
        countdown_ = StartCoroutine(timerun());
        PreLoading::instance().GlobalandTimeAdd("Spesale");
    }
    ShareClass::AdbtnEvent.raise();
}

engine::Task Special::timerun() {
    while (time > 0) {
        if (timeText) timeText->text = shangcParent::Countdown(time);
        --time;
        co_await engine::WaitSeconds{1};
    }
    pulse_.Pause();
    if (icon) icon->SetActive(false);
    timerunflag = false;
    ShareClass::AdbtnEvent.raise();
    PreLoading::instance().GlobalandTimeRemove("Spesale");
}

void Special::overlay(bool shown) {
    if (lizi) lizi->SetActive(!shown);
    if (!Imagetran) return;
    auto& picture = Imagetran->rectTransform();
    // The old pulse goes before the scale is reset, or it could write its own scale over the
    // resting 0.95.
    pulse_.Kill();
    picture.localScale = {0.95f, 0.95f};
    if (shown) return;
    // Half a second up to 1.05 and half a second back to 0.95, repeated without end until the
    // overlay shows or the icon is destroyed.
    pulse_ = engine().tweens().play(engine::Tween::Sequence()
                                        .Append(engine::tweenScale(picture, {1.05f, 1.05f}, 0.5))
                                        .Append(engine::tweenScale(picture, {0.95f, 0.95f}, 0.5))
                                        .SetLoops(-1)
                                        .SetTarget(&picture, picture.gameObject().life()));
}

void Special::btn() {
    Spesale::open(true);
}
