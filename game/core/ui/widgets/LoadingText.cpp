/*
 * Fills the object's text, if it has one, once at start; a later language change is not picked up.
 */
#include "game/core/ui/widgets/LoadingText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiHooks.h"

void LoadingText::Start() {
    if (auto* text = gameObject().GetComponent<engine::Text>())
        text->text = UiHooks::current().GetStringByKey("Loading", "Loading") + " ...";
}
