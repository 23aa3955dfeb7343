#include "game/puzzle/board/BoardHooks.h"

#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/ThemeManager.h"

namespace {
BoardHooks defaults;
BoardHooks* installed = nullptr;
}  // namespace

void BoardHooks::GoHome() {
    PreLoading::instance().loadScene(ThemeManager::GetThemeString(ShareClass::Theme != 0 ? "Start2" : "Start"));
}

BoardHooks& BoardHooks::Get() { return installed ? *installed : defaults; }

void BoardHooks::Install(BoardHooks* hooks) { installed = hooks; }
