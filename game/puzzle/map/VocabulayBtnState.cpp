#include "game/puzzle/map/VocabulayBtnState.h"

#include "engine/core/GameObject.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/ShareClass.h"

// Subscribed while the button is still shown, so it keeps listening when it hides itself.
void VocabulayBtnState::Awake() {
    changed_ = engine::Subscription(ShareClass::changeEvent, [this] { UpdateBtnState(); });
}

void VocabulayBtnState::Start() { UpdateBtnState(); }

void VocabulayBtnState::UpdateBtnState() {
    gameObject().SetActive(quelt::model::LevelManager::GetLatestLevel() >= 1);
}
