/*
 * Runs a repeating timer that refreshes today's offer and then the login box, and rebuilds the
 * notification schedule whenever the app is left. Pausing and quitting both end in sentNotice,
 * which clears what is pending, hands over to the NewCelue instance and then moves the stored gift
 * day. Notifications themselves go out through notice, which numbers them from a counter shared by
 * the whole schedule.
 */
#include "game/core/config/tuisong.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "game/GameServices.h"
#include "game/core/config/CalendarDays.h"
#include "game/core/config/NewCelue.h"
#include "game/core/config/chelue.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/util/DelayManager.h"
#include "game/core/util/PlatformContext.h"
#include "game/core/util/TimeConvertTool.h"

namespace {
// Ids only tell scheduled notifications apart; each schedule starts counting again.
int nextId = 0;
}  // namespace

void tuisong::Start() {
    DelayManager::DelayCallBack(kRefreshSeconds, [this] { gengxcelue(); }, /*loop=*/0, {this});
}

void tuisong::gengxcelue() {
    chelue::teCelue();
    GameServices::current().rewards->CheckLoginBoxDue();
}

void tuisong::OnApplicationPause(bool paused) {
    if (paused) return sentNotice();
    if (ShareClass::IfNotAndroid()) return;
    if (auto* notifications = PlatformContext::notifications()) notifications->cancelAll();
}

void tuisong::OnApplicationQuit() {
    sentNotice();
}

void tuisong::sentNotice() {
    // With 100 levels, reminders stop from level 95. Before the level list is read the count is 0
    // and the limit -5, so no level from 0 up gets any.
    int latest = quelt::model::LevelManager::GetLatestLevel(ShareClass::languenow);
    // Players who are about to run out of levels get no reminders.
    if (latest >= NewCelue::LevelCount() - 5 || PrefKeys::IsAllowNoti.GetInt() == 0) return;
    if (auto* notifications = PlatformContext::notifications()) notifications->cancelAll();
    // Ids can restart at 1 because the notifications that held them have just been cancelled.
    nextId = 0;
    if (NewCelue::single) NewCelue::single->sentNotice();
    genxingGiftday();
}

void tuisong::notice(int /*id*/, long long delay, const std::string& text) {
    auto* notifications = PlatformContext::notifications();
    if (!notifications) return;
    platform::LocalNotification n;
    n.id = ++nextId;
    n.title = std::string(kTitle);
    n.text = text;
    n.fireTime = engine::Clock::now() + std::chrono::seconds(delay);
    notifications->schedule(n);
}

void tuisong::send(int id, int /*type*/, const std::string& text, long long delay) {
    notice(id, delay, text);
}

void tuisong::genxingGiftday() {
    // Date() drops the time of day, so the comparison below is between whole days.
    DateTime target = CalendarDays::AddDays(DateTime::Now(), NewCelue::giftday).Date();
    if (!PrefKeys::giftday.Exists()) {
        // A lbanben of 3.9 gives about 0.1 and leaves the gift day unset; 3.8 gives 0 and creates
        // it.
        if (PrefKeys::lbanben.GetFloat() - 3.8f > 0.09f) return;
        PrefKeys::giftday.SetString(TimeConvertTool::ToShortDateString(target));
        return;
    }
    // The date only moves forward: with 7 days, a run on the 1st moves a stored 5th to the 8th but
    // keeps a stored 10th.
    if (TimeConvertTool::ConvertDateTime(PrefKeys::giftday.GetString()).Date() < target)
        PrefKeys::giftday.SetString(TimeConvertTool::ToShortDateString(target));
}
