/*
 * Picks the Play picture for the current language at start and on each change event, and decides
 * about the shine once, in Awake.
 */
#include "game/puzzle/map/StartPlayButton.h"

#include "engine/text/Format.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/ShareClass.h"
#include "game/puzzle/map/Theme_start.h"

namespace quelt::ui {

void StartPlayButton::Awake() {
    if (scan && Theme_start::AllLevelsDone()) scan->SetActive(false);
}

void StartPlayButton::Start() {
    // The subscription reports later changes only, so the first picture is set by hand.
    OnLanguageChanged();
    changed_ = engine::Subscription(ShareClass::changeEvent, [this] { OnLanguageChanged(); });
}

void StartPlayButton::OnLanguageChanged() {
    if (!playImage) return;
    // A language without its picture keeps the one the scene gave.
    if (auto sprite = MySprite::GetLanguesprite(engine::format("shouye-play{0}-0", ShareClass::languenow)))
        playImage->setSprite(sprite);
}

}  // namespace quelt::ui
