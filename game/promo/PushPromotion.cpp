/*
 * Forwards both promotion calls to the push manager's instance; without one, PushItems gives -1
 * and PullItems does nothing.
 */
#include "game/promo/PushPromotion.h"

#include "game/promo/PushManager.h"

int PushPromotion::PushItems() {
    auto* manager = PushUtil::PushManager::Instance();
    return manager ? manager->Push() : -1;
}

void PushPromotion::PullItems() {
    if (auto* manager = PushUtil::PushManager::Instance()) manager->Pull();
}
