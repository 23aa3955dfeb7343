#include "game/core/ui/widgets/LoadingText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/content/LanguageService.h"

void LoadingText::Start() {
    if (auto* text = gameObject().GetComponent<engine::Text>())
        text->text = Language::LanguageService::Instance().GetStringByKey("Loading", "Loading") + " ...";
}
