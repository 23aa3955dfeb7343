/*
 * Fills a label with looked-up text. Start finds the text component on the same game object, fills
 * it once and then subscribes, so that each change event runs Refresh again until OnDestroy drops
 * the subscription.
 */
#include "game/core/content/LanguageText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Text.h"
#include "game/core/content/LanguageService.h"
#include "game/core/state/ShareClass.h"

namespace Language {

void LanguageText::fields(engine::Fields& f) {
    f("Language", Language)("File", File)("Key", Key)("Value", Value);
}

void LanguageText::Start() {
    Localization = &LanguageService::Instance();
    label_ = gameObject().GetComponent<engine::Text>();
    if (!label_)
        engine::Log::warning("LanguageText", "'" + gameObject().name() + "' has no text label to fill");
    Refresh();
    changed_ = engine::Subscription(ShareClass::changeEvent, [this] { Refresh(); });
}

void LanguageText::OnDestroy() {
    // The callback captures `this`, so it must be gone before the component is.
    changed_.reset();
}

void LanguageText::Refresh() {
    // Start subscribes even when it found no label, so change events can still arrive here.
    if (!label_) return;
    // The service of this moment: a test or a new engine may have replaced it.
    Localization = &LanguageService::Instance();
    // Shown runs last, on whatever the lookup returned, so a subclass also alters the fallback
    // text.
    label_->text = Shown(Localization->GetFromFile(File, Key, label_->text));
}

}  // namespace Language
