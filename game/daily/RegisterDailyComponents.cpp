/*
 * Adds the daily challenge's component types to the engine's registry and hands StaticResets a
 * named callback that puts their shared static state back to starting values. The callback is only
 * stored here; its body runs when StaticResets calls it.
 */
#include "game/daily/RegisterDailyComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/core/util/StaticResets.h"
#include "game/daily/CalendarPanl.h"
#include "game/daily/DailyBtnState.h"
#include "game/daily/DailyController.h"
#include "game/daily/DailyFinishPanel.h"
#include "game/daily/DailyGameController.h"
#include "game/daily/DailyOpen.h"
#include "game/daily/DailyPause.h"
#include "game/daily/DailyReward.h"
#include "game/daily/DailyRewardGuidepanel.h"
#include "game/daily/DailySave.h"
#include "game/daily/dailyHp.h"
#include "game/daily/dayItem.h"

void registerDailyComponents(engine::ComponentRegistry& r) {
    r.add<DailyController>();
    r.add<CalendarPanl>();
    r.add<dayItem>();
    r.add<DailyReward>();
    r.add<DailyRewardGuidepanel>();
    r.add<DailyGameController>();
    r.add<DailyFinishPanel>();
    r.add<DailyOpen>();
    r.add<DailyBtnState>();
    r.add<DailyPause>();
    r.add<dailyHp>();
}

void registerDailyResets() {
    // Statics outlive the components, so without this a second run in one process would begin with
    // the last run's calendar and level index.
    StaticResets::Add("daily", [] {
        DailySave::ResetStatics();
        DailyController::isShowPlayNotice = true;
        DailyGameController::levelIndex = 0;
        DailyFinishPanel::instance.reset();
    });
}
