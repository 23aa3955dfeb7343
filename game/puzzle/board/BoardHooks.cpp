#include "game/puzzle/board/BoardHooks.h"

#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/ThemeManager.h"
#include "game/puzzle/finish/ReadChapter.h"
#include "game/puzzle/finish/finishparent.h"
#include "game/puzzle/finish/scjinbi.h"

namespace {
BoardHooks defaults;
BoardHooks* installed = nullptr;
}  // namespace

void BoardHooks::GoHome() {
    PreLoading::instance().loadScene(ThemeManager::GetThemeString(ShareClass::Theme != 0 ? "Start2" : "Start"));
}

void BoardHooks::AddCoin(int amount, engine::GameObject* from) {
    if (scjinbi::single) scjinbi::single->addcoin(amount, from, 0.2f, false, true);
    else scjinbi::bucAddcoin(amount);
}

bool BoardHooks::PackFinish(int level) {
    auto [current, max] = ReadChapter::PackProgress(level);
    return current == max;
}

void BoardHooks::PackNow(int level) { ReadChapter::packNow(level); }

void BoardHooks::OpenFinishPanel() { finishparent::Open(); }

BoardHooks& BoardHooks::Get() { return installed ? *installed : defaults; }

void BoardHooks::Install(BoardHooks* hooks) { installed = hooks; }
