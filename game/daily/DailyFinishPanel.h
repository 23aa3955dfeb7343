#pragma once
// The panel that ends a solved daily puzzle: it records today's star (and the chest it earns)
// in the calendar, flies the star into the month's bar, pays the bonus-word coins, shows the
// level-end interstitial and offers a reward video in the style of the video-style test; Next
// goes back to the calendar.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/task/Task.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

struct MonthBean;

class DailyFinishPanel : public tanchuang {
    ORVANTA_COMPONENT(DailyFinishPanel)
public:
    static constexpr int kStyles = 7;

    engine::Handle<engine::CanvasGroup> nextandRewardbtnGroup;
    std::vector<engine::Handle<engine::GameObject>> btnGroupObjs, nextBtnObjs, videoButtons;
    std::vector<engine::Handle<engine::Text>> videoCoinTexts;
    engine::Handle<engine::Image> progressLine;
    engine::Handle<engine::GameObject> dicBtnObj;
    engine::Handle<engine::Image> titleImage;
    engine::Handle<engine::Text> bonusNumtext;
    engine::Handle<engine::GameObject> bonusCoinTrans, starTrans, xing, xingtran;
    engine::Handle<engine::Text> CollectStarNumText, title;
    engine::Handle<engine::Image> jindu;
    std::string jidspr;
    engine::Handle<engine::GameObject> jiduguang, rewordobj;
    std::vector<engine::Handle<engine::GameObject>> jinb;
    engine::Handle<engine::GameObject> jibiyun;

    int userType = 0;
    bool isAdBtnClick = false;
    bool blockEsc = true;
    bool isShowPushSys = false;
    int numx = 0;
    float mackS = 0;
    int nowc = -1;
    engine::TweenHandle Btnseq;

    static inline engine::Handle<DailyFinishPanel> instance;

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;
    void tyback() override;
    void callback() override;
    virtual void sucaction();

    void OnNextBtnClick();
    void OnVideoButtonClick(engine::GameObject* coinImage);
    void ShowFinishDictinary();

    // Today's star into the month of the calendar, and the chest it earns (once); the chest's
    // index, if any.
    static std::optional<int> RecordStar();
    // The style kept when a video can be offered to a player of the test, else 0.
    static int StyleFor(int userType, bool videoReady, bool inTest);

private:
    void InitReward(const MonthBean& month);
    void SetBtnState();
    void bindButtons();
    bool buttonsShown() const;
    engine::Task rewardSequence();
    engine::Task showButtons();
    engine::Task chestGlow();
    engine::Task hideVideoAfter(double seconds);
    engine::Task nextAfter(double seconds);
    void reward(engine::GameObject* coinImage);
    engine::GameObject* styled(const std::vector<engine::Handle<engine::GameObject>>& list) const;

    std::vector<engine::Subscription> clicks_;
    MonthBean* month_ = nullptr;
    bool leaving_ = false;
    bool paid_ = false;
};
