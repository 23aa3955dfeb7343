/*
 * Adds the promo components to the registry by type; a further component of this group needs its
 * own line here.
 */
#include "game/promo/RegisterPromoComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/promo/PushManager.h"
#include "game/promo/PushPanelCtrl.h"
#include "game/promo/RecommendIconShow.h"

void registerPromoComponents(engine::ComponentRegistry& registry) {
    registry.add<PushUtil::PushManager>();
    registry.add<PushUtil::PushPanelCtrl>();
    registry.add<RecommendIconShow>();
}
