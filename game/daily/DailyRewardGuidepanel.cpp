/*
 * Lends rewardPanel to this overlay and hands it back: showing notes its parent and sibling index
 * before moving it, and restoring needs both to put it in its old place.
 */
#include "game/daily/DailyRewardGuidepanel.h"

#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"

bool DailyRewardGuidepanel::IsShowDailyRewardGuide() {
    if (PrefKeys::Orvanta_IsHasShowedDailyRewardGuide.Exists() || !rewardPanel) return false;
    home_ = rewardPanel->parent();
    homeIndex_ = rewardPanel->siblingIndex();
    rewardPanel->setParent(&gameObject(), true);
    rewardPanel->SetAsFirstSibling();
    gameObject().SetActive(true);
    tanchuang::nowPopup(this);
    PrefKeys::Orvanta_IsHasShowedDailyRewardGuide.SetInt(1);
    return true;
}

void DailyRewardGuidepanel::RestoreRewardPosition() {
    // An inactive guide has nothing to return, so a repeated call leaves the panel where it is.
    if (!gameObject().activeSelf()) return;
    if (rewardPanel && home_) {
        rewardPanel->setParent(home_.get(), true);
        rewardPanel->setSiblingIndex(homeIndex_);
    }
    gameObject().SetActive(false);
}
