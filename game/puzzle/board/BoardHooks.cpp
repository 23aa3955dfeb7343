#include "game/puzzle/board/BoardHooks.h"

#include "engine/Engine.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/ThemeManager.h"
#include "game/puzzle/board/HintshakeP.h"
#include "game/puzzle/board/guli.h"
#include "game/puzzle/board/tishi.h"

namespace {
BoardHooks defaults;
BoardHooks* installed = nullptr;
}  // namespace

int BoardHooks::Coins() const { return GameContext::engine().prefs().GetInt(PrefKeys::Totalcoin.name, 0); }

void BoardHooks::SpendCoins(int price) {
    GameContext::engine().prefs().SetInt(PrefKeys::Totalcoin.name, Coins() - price);
}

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

BoardHooks& BoardHooks::Get() { return installed ? *installed : defaults; }

void BoardHooks::Install(BoardHooks* hooks) { installed = hooks; }
