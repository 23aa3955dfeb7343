#pragma once
// Promotion until it is built: no tile to show.
#include "game/core/util/NullService.h"
#include "game/promo/PromotionService.h"

class NullPromotionService : public PromotionService, public NullService {
public:
    NullPromotionService() : NullService("Promotion") {}
    int PushItems() override { return Called("PushItems"), 0; }
    void PullItems() override { Called("PullItems"); }
};
