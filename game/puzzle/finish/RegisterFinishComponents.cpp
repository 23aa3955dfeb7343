/*
 * Registers the folder's component types with the engine and gives StaticResets a callback that
 * restores the folder's static state. These statics outlive the panels that use them, so leaf
 * counts and level flags would otherwise carry over. A new static that describes the current level
 * belongs in the callback too.
 */
#include "game/puzzle/finish/RegisterFinishComponents.h"
#include "game/core/util/StaticResets.h"
#include "game/puzzle/finish/finishparent.h"
#include "game/puzzle/finish/suye.h"
#include "game/puzzle/finish/theme_finishpanl.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/puzzle/finish/ArcMove.h"
#include "game/puzzle/finish/finishparent.h"
#include "game/puzzle/finish/finishxuanz.h"
#include "game/puzzle/finish/jindu.h"
#include "game/puzzle/finish/scjinbi.h"
#include "game/puzzle/finish/suye.h"
#include "game/puzzle/finish/suyeM.h"
#include "game/puzzle/finish/theme_finishpanl.h"

void registerFinishComponents(engine::ComponentRegistry& registry) {
    registry.add<scjinbi>();
    registry.add<ArcMove>();
    registry.add<suye>();
    registry.add<suyeM>();
    registry.add<jindu>();
    registry.add<finishparent>();
    registry.add<finishpanl>();
    registry.add<theme_finishpanl>();
    registry.add<finishxuanz>();
}

void registerFinishResets() {
    StaticResets::Add("puzzle/finish", [] {
        suye::num = -1;
        suye::Grownum = 0;
        // With this flag and passedNewest both false, finishparent::sucaction gives no leaves and
        // shows the ordinary title.
        finishparent::pageFflag = false;
        finishparent::passedNewest = false;
        finishparent::bonusWords = {};
        theme_finishpanl::type3_flag = false;
    });
}
