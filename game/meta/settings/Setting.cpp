/*
 * Shows the flag that matches the current language, once at Start and again on each changeEvent.
 */
#include "game/meta/settings/Setting.h"

#include "engine/core/Log.h"
#include "game/core/state/ShareClass.h"

void Setting::fields(engine::Fields& f) {
    setsecendP::fields(f);
    f("langueIm", langueIm)("Contryspr", Contryspr);
}

void Setting::Start() {
    setsecendP::Start();
    showFlag();
    languageChanged_ = engine::Subscription(ShareClass::changeEvent, [this] { showFlag(); });
}

void Setting::showFlag() {
    const size_t lang = size_t(ShareClass::languageNow());
    // The cast turns a negative language into a huge index, so one test stops both ends: with 5
    // flags, 0 to 4 pass.
    if (!langueIm || lang >= Contryspr.size()) {
        engine::Log::error("Setting", "no flag for language " + std::to_string(lang) + " on " +
                                          gameObject().name() + "; the flag stays as it is");
        return;
    }
    langueIm->setSprite(Contryspr[lang]);
}
