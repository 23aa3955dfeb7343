/*
 * Registers the mini games' component types with the engine's registry, and a callback with
 * StaticResets that puts their static state back to its starting values.
 */
#include "game/minigames/RegisterMiniGameComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/core/util/StaticResets.h"
#include "game/minigames/DataManager.h"
#include "game/minigames/Entry.h"
#include "game/minigames/LetterSwapBtn.h"
#include "game/minigames/LetterSwapControl.h"
#include "game/minigames/LetterSwapGuide.h"
#include "game/minigames/LigatureControl.h"
#include "game/minigames/LigatureGuide.h"
#include "game/minigames/MiniContinue.h"
#include "game/minigames/MiniFinish.h"
#include "game/minigames/MiniGameCtrl.h"
#include "game/minigames/MiniGameSelect.h"
#include "game/minigames/MiniGameSelectItem.h"
#include "game/minigames/MoleAttackControl.h"
#include "game/minigames/MoleCtrl.h"
#include "game/minigames/MoleGuide.h"
#include "game/minigames/RepeatRope.h"
#include "game/minigames/SwipeControl.h"
#include "game/minigames/SwipeGuide.h"
#include "game/minigames/SwipeKeyBtn.h"
#include "game/minigames/WordLine.h"

// A new mini-game component gets its header above and a line here.
void registerMiniGameComponents(engine::ComponentRegistry& r) {
    r.add<MiniGameSelect>();
    r.add<MiniGameSelectItem>();
    r.add<MiniContinue>();
    r.add<MiniFinish>();
    r.add<LetterSwapControl>();
    r.add<LetterSwapBtn>();
    r.add<LetterSwapGuide>();
    r.add<MoleAttackControl>();
    r.add<MoleCtrl>();
    r.add<MoleGuide>();
    r.add<LigatureControl>();
    r.add<Entry>();
    r.add<RepeatRope>();
    r.add<LigatureGuide>();
    r.add<SwipeControl>();
    r.add<WordLine>();
    r.add<SwipeKeyBtn>();
    r.add<SwipeGuide>();
}

// Statics outlive the scene that set them, so a later game would otherwise begin with old
// selections and handles to old controls. The lambda captures nothing and touches only statics, so
// it can run whether or not a mini game is open. A static added to a mini game belongs in this
// list too.
void registerMiniGameResets() {
    StaticResets::Add("minigames", [] {
        DataManager::Reset();
        MiniGameCtrl::isMiniGameReward = false;
        // The starting value is true, unlike the other flags here.
        LigatureControl::isSynonyms = true;
        LigatureControl::ForgetSelection();
        LigatureControl::Instance.reset();
        MiniContinue::MGC.reset();
        MiniFinish::MGC.reset();
        LetterSwapBtn::ClearSelection();
        LetterSwapBtn::LSC.reset();
        // Left true, it would make every mole ignore taps.
        MoleCtrl::isSelected = false;
        SwipeControl::Instance.reset();
        WordLine::charSet.clear();
    });
}
