/*
 * Adds up whole seconds of unscaled frame time and passes them to a stored total and to the
 * strategies service. Ticking is decided once, in Start, by languenow being 0; saving happens
 * either way.
 */
#include "game/core/util/jiluActivetime.h"

#include "engine/Engine.h"
#include "game/GameServices.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"

void jiluActivetime::Start() {
    totaltime = PrefKeys::activetime.GetInt();
    ticking_ = ShareClass::languenow == 0;
}

void jiluActivetime::Update() {
    if (!ticking_) return;
    sinceTick_ += engine().time().unscaledDeltaTime;
    // A long frame can hold several seconds: 2.5 gives two ticks and leaves 0.5 for the next
    // frame.
    while (sinceTick_ >= 1) {
        sinceTick_ -= 1;
        ++totaltime;
        GameServices::current().strategies->AddSpendTime(1);
    }
}

void jiluActivetime::OnApplicationPause(bool paused) {
    if (paused) save();
}

void jiluActivetime::OnDestroy() {
    save();
}

void jiluActivetime::save() const {
    PrefKeys::activetime.SetInt(totaltime);
    GameContext::prefs().SetInt(
        PrefKeys::LanguageSuffixed(PrefKeys::SpendTimeOnLevelPrefix, ShareClass::languenow),
        GameServices::current().strategies->SpendTime());
}
