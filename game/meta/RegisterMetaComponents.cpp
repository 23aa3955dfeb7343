/*
 * Adds the shop, rating and reward component types to the engine's registry, and stores one named
 * reset for the static state that several of them keep. Registering and resetting are separate
 * calls.
 */
#include "game/meta/RegisterMetaComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/core/util/StaticResets.h"
#include "game/meta/rating/LikeAppDialog.h"
#include "game/meta/rating/gengxpanl.h"
#include "game/meta/rating/quitPanl.h"
#include "game/meta/rating/rate.h"
#include "game/meta/rewards/GiftCodePanel.h"
#include "game/meta/rewards/GiftCoinPanel.h"
#include "game/meta/rewards/NetworkDisconnect.h"
#include "game/meta/shop/ShopLayout.h"
#include "game/meta/shop/Special.h"
#include "game/meta/shop/Spesale.h"
#include "game/meta/shop/mianbsz.h"
#include "game/meta/shop/shangc.h"
#include "game/meta/shop/theme_shangc.h"

void registerMetaComponents(engine::ComponentRegistry& r) {
    r.add<shangc>();
    r.add<theme_shangc>();
    r.add<ShopLayout>();
    r.add<mianbsz>();
    r.add<Special>();
    r.add<Spesale>();
    r.add<rate>();
    r.add<LikeAppDialog>();
    r.add<quitPanl>();
    r.add<gengxpanl>();
    r.add<GiftCodePanel>();
    r.add<NetworkDisconnect>();
    r.add<GiftCoinPanel>();
}

void registerMetaResets() {
    // The callback captures nothing and touches only statics, so it needs no live panel. A static
    // added to these classes needs its own line here, or its value carries over into the next run.
    StaticResets::Add("shop and rating", [] {
        shangcParent::callByOtherDialog = false;
        Special::single.reset();
        rate::willrate = false;
        // The starting value here is -1, not 0.
        rate::n = -1;
        quitPanl::tran.reset();
        gengxpanl::flag = 0;
        GiftCoinPanel::giftcoin = 0;
    });
}
