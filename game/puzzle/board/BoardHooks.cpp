/*
 * Gives the board's hooks their fallback behaviour by passing calls to the wallet, notices,
 * praise, pack and finish code. Callers go through Get, which returns the installed object or one
 * shared default, so there is always something to call. Calls that need a component on screen are
 * skipped when its handle is empty.
 */
#include "game/puzzle/board/BoardHooks.h"

#include "engine/Engine.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/Hooks.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/ThemeManager.h"
#include "game/puzzle/board/HintshakeP.h"
#include "game/puzzle/board/guli.h"
#include "game/puzzle/board/tishi.h"
#include "game/puzzle/finish/ReadChapter.h"
#include "game/puzzle/finish/finishparent.h"
#include "game/puzzle/finish/scjinbi.h"

namespace {
BoardHooks defaults;
BoardHooks* installed = nullptr;
}  // namespace

int BoardHooks::Coins() const { return GameContext::engine().prefs().GetInt(PrefKeys::Totalcoin.name, 0); }

// Through the wallet, so the balance is saved (and uploaded) like every other coin change.
void BoardHooks::SpendCoins(int price) { scjinbi::bucAddcoin(-price); }

// Counts wrong words in a row, since RightWord puts the count back to 0.
void BoardHooks::WrongWord() { ++HintshakeP::cuowunum; }

void BoardHooks::RightWord() { HintshakeP::cuowunum = 0; }

void BoardHooks::ClearHintShake() { HintshakeP::clear(); }

void BoardHooks::Notice(int type, std::string_view) {
    if (tishi::single) tishi::single->setText(type);
}

void BoardHooks::NoticeCut() {
    if (tishi::single) tishi::single->oncomplete();
}

void BoardHooks::Praise() {
    if (guli::single) guli::single->guliAction();
}

void BoardHooks::BonusPraise() {
    if (guli::single) guli::single->bonusguli();
}

void BoardHooks::GoHome() {
    PreLoading::instance().loadScene(ThemeManager::GetThemeString(ShareClass::Theme != 0 ? "Start2" : "Start"));
}

void BoardHooks::AddCoin(int amount, engine::GameObject* from) {
    // Without a wallet on screen the amount goes straight to the balance, so the coins still
    // count.
    if (scjinbi::single) scjinbi::single->addcoin(amount, from, 0.2f, false, true);
    else scjinbi::bucAddcoin(amount);
}

bool BoardHooks::PackFinish(int level) {
    auto [current, max] = ReadChapter::PackProgress(level);
    // Progress of 5 with a maximum of 5 completes the pack; 4 with 5 does not.
    return current == max;
}

void BoardHooks::PackNow(int level) { ReadChapter::packNow(level); }

void BoardHooks::OpenFinishPanel() { finishparent::Open(); }

// Turns negative once the time is used up: 340 seconds spent give -40.
double BoardHooks::SkipLevelStart() { return kSkipLevelSeconds - Hooks::strategies().SpendTime(); }

BoardHooks& BoardHooks::Get() { return installed ? *installed : defaults; }

// Only the pointer is kept, so an installed object must be replaced before it is destroyed.
void BoardHooks::Install(BoardHooks* hooks) { installed = hooks; }
