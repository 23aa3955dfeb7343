/*
 * Switches a chooser entry between locked and open, flipping the lock graphic, the subhead and the
 * canvas group together; parts that are not set are skipped.
 */
#include "game/minigames/MiniGameSelectItem.h"

#include "engine/text/Format.h"
#include "game/core/content/LanguageService.h"

void MiniGameSelectItem::Lock(int unlockLevel) {
    isLock = true;
    if (LockGo) LockGo->SetActive(true);
    if (Subhead) Subhead->SetActive(false);
    if (canvasGroup) {
        canvasGroup->alpha = 0.5f;
        canvasGroup->interactable = false;
    }
    if (LockText) {
        // With the bare pattern "{0}", unlock level 12 reads just "12".
        auto pattern = Language::LanguageService::Instance().GetStringByKey("MiniGame_UnlockLevel", "{0}");
        LockText->text = engine::format(pattern, unlockLevel);
    }
}

void MiniGameSelectItem::Unlock() {
    isLock = false;
    if (LockGo) LockGo->SetActive(false);
    if (Subhead) Subhead->SetActive(true);
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->interactable = true;
    }
}
