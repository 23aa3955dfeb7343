#pragma once
// The calendar screen ("DailySence"): loads the current language's calendar, shows the month
// grid and the chest panel, and leads to today's puzzle (Play) or back to the theme home. Once
// today's puzzle is solved, the first return shows the finished button, later ones a disabled
// Play button with a notice. The calendar is written when the screen goes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class CalendarPanl;
class DailyReward;

class DailyController : public engine::Component {
    ORVANTA_COMPONENT(DailyController)
public:
    engine::Handle<engine::GameObject> PlayNotice;
    engine::Handle<engine::GameObject> zhepanl;
    engine::Handle<CalendarPanl> calendarPanel;
    engine::Handle<DailyReward> rewardPanel;
    engine::Handle<engine::Text> monthText;
    engine::Handle<engine::Button> playBtn, finihsedBtn, backBtn;

    // Set when today's puzzle is solved: the next visit shows the finished button once.
    static inline bool isShowPlayNotice = true;

    void fields(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnPlayBtnClick();
    void OnFnishedBtnClick();
    void backbtn();

    // The scale of the grid and chest panel that keeps them clear of a tall banner.
    static float FitRatio(bool bannerLoaded, bool adsRemoved, float bannerHeight);

private:
    std::vector<engine::Subscription> clicks_;
    bool leaving_ = false;
};
