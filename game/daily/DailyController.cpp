/*
 * Runs the calendar screen from load to exit. Start loads the calendar, sets the shown month,
 * scales the grid and chest panel by one common ratio, and picks the button state before clicks
 * are bound. Play, the finished button and the back key end in a scene change, and leaving_ lets
 * just the first of them through. OnDestroy writes the calendar back.
 */
#include "game/daily/DailyController.h"

#include "engine/Engine.h"
#include "game/GameServices.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/BackKey.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/TransitionCtrl.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/core/util/TimeConvertTool.h"
#include "game/daily/CalendarPanl.h"
#include "game/daily/DailyChests.h"
#include "game/daily/DailyReward.h"
#include "game/daily/DailySave.h"

void DailyController::fields(engine::Fields& f) {
    f("PlayNotice", PlayNotice)("zhepanl", zhepanl)("calendarPanel", calendarPanel)(
        "rewardPanel", rewardPanel)("monthText", monthText)("playBtn", playBtn)("finihsedBtn", finihsedBtn)(
        "backBtn", backBtn);
}

void DailyController::Awake() {
    if (zhepanl) ShareClass::zhepanl = zhepanl;
    ShareClass::scen(ThemeManager::GetThemeString("DailySence"));
    if (TransitionCtrl::instance) TransitionCtrl::instance->Separat();
}

float DailyController::FitRatio(bool bannerLoaded, bool adsRemoved, float bannerHeight) {
    if (!bannerLoaded || adsRemoved || bannerHeight <= 200) return 1;
    // A banner 333 high gives 1 - 133 / 1330 = 0.9; at 200 or less the panels keep their full
    // size.
    return 1 - (bannerHeight - 200) / 1330;
}

void DailyController::Start() {
    TimeConvertTool::UpdateLoginTime();
    auto& ads = *GameServices::current().ads;
    const float ratio =
        FitRatio(ads.IsBannerLoaded(), PrefKeys::hsales.GetInt() != 0, ads.UIBannerAdHeight());
    // The grid reads DailySave::Current, so the calendar has to be loaded and the current month
    // reset before the panels are filled.
    DailySave::init();
    DailySave::resetCurrent();
    if (calendarPanel) calendarPanel->init(ratio);
    const std::string month = daily::MonthName();
    if (monthText) monthText->text = month;
    if (rewardPanel) rewardPanel->Init(month, ratio);

    if (finihsedBtn) finihsedBtn->gameObject().SetActive(false);
    if (PlayNotice) PlayNotice->SetActive(false);
    if (engine().prefs().GetInt(ShareClass::IsDailyComplete(), 0) == 1) {
        // isShowPlayNotice is static, so it outlives the screen. False shows the finished button
        // once and turns it true; later visits then get the disabled Play button and the notice.
        if (isShowPlayNotice) {
            if (playBtn) playBtn->interactable = false;
            if (PlayNotice) PlayNotice->SetActive(true);
        } else {
            if (playBtn) playBtn->gameObject().SetActive(false);
            if (finihsedBtn) finihsedBtn->gameObject().SetActive(true);
            isShowPlayNotice = true;
        }
    }
    if (playBtn) clicks_.emplace_back(playBtn->onClick, [this] { OnPlayBtnClick(); });
    if (finihsedBtn) clicks_.emplace_back(finihsedBtn->onClick, [this] { OnFnishedBtnClick(); });
    if (backBtn) clicks_.emplace_back(backBtn->onClick, [this] { backbtn(); });
}

void DailyController::Update() {
    BackKey::Check({}, [this] { backbtn(); });
}

void DailyController::OnDestroy() {
    clicks_.clear();
    // calendarNow is null when the screen goes before a calendar was loaded, and there is nothing
    // to write then.
    if (DailySave::calendarNow) DailySave::Save();
}

void DailyController::OnPlayBtnClick() {
    if (leaving_) return;
    // Set before the transition, because further clicks can arrive until the new scene replaces
    // this one.
    leaving_ = true;
    PlaySound::Play(SoundEffect::Click);
    TransitionCtrl::LoadSceneBehindCurtain(SkinnedLoads::SceneName(SceneLoad::DailyGame));
}

void DailyController::OnFnishedBtnClick() {
    backbtn();
}

void DailyController::backbtn() {
    if (leaving_) return;
    leaving_ = true;
    PlaySound::Play(SoundEffect::Click);
    TransitionCtrl::LoadSceneBehindCurtain(SkinnedLoads::SceneName(SceneLoad::Start2Back));
}
