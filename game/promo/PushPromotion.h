#pragma once
// Promotion as the level-complete panels reach it: the persistent manager's strip.
#include "game/promo/PromotionService.h"

class PushPromotion : public PromotionService {
public:
    int PushItems() override;
    void PullItems() override;
};
