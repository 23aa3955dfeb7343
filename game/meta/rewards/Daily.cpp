/*
 * Works out whether the login box is due and opens it. isdadly reads the stored date and preloads
 * the template if the box is due; Open marks the day as used, drops the preload entry and then
 * shows the box.
 */
#include "game/meta/rewards/Daily.h"

#include "engine/core/Log.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/util/DateTime.h"
#include "game/core/util/TimeConvertTool.h"
#include "game/meta/rewards/RewardRules.h"

namespace {
constexpr std::string_view kTag = "Daily";
}

std::string Daily::name() {
    return SkinnedLoads::PanelName(PanelOpen::box7);
}

void Daily::isdadly() {
    std::optional<std::string> stored;
    // A missing date is passed on as no value, so the rule can tell it from a stored one.
    if (PrefKeys::date.Exists()) stored = PrefKeys::date.GetString();
    dailytype = RewardRules::LoginBoxDays(stored, DateTime::Now());
    if (dailytype > 1) PrefKeys::serialday4_7.Delete();
    if (dailytype != 0) load();
}

void Daily::load() {
    PreLoading::instance().GlobalandTimeAdd(name());
}

bool Daily::Open() {
    dailytype = 0;
    // Stored before the open, so the day counts as used even when the template does not open.
    PrefKeys::date.SetString(TimeConvertTool::TodayShortDate());
    PreLoading::instance().GlobalandTimeRemove(name());
    if (SkinnedLoads::Open(PanelOpen::box7)) return true;
    engine::Log::error(kTag, "the login box did not open");
    return false;
}
