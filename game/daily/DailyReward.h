#pragma once
// The month's star bar and its four chests on the calendar screen. Earned chests glow; a tap
// on one opens the bubble above it with its coins, and the bubble's collect button pays them
// once, ticks the chest and writes the calendar.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct MonthBean;
class DailyRewardGuidepanel;

class DailyReward : public engine::Component {
    ORVANTA_COMPONENT(DailyReward)
public:
    engine::Handle<engine::Text> title, sectitle, starNumText, coinNumText;
    engine::Handle<engine::Image> jindu;
    std::vector<engine::Handle<engine::GameObject>> coinBtnsTransform;
    engine::Handle<engine::GameObject> coinCollectPanel;
    engine::Handle<engine::Button> collectBtn;
    std::vector<std::string> coinCollectPanelSprites;  // not collectable, collectable
    engine::Color Tclolr{0.45f, 0.45f, 0.5f, 1};
    std::vector<std::string> jinduSpr;
    engine::Handle<engine::GameObject> coinYun;
    engine::Handle<DailyRewardGuidepanel> DailyRewardGuide;

    MonthBean* monthBean = nullptr;
    int coinColPanelIndex = -1;
    int selsetnum = -1;
    bool btnflag = false;

    void fields(engine::Fields& f) override;
    void Start() override;
    void Update() override;
    void LateUpdate() override { btnflag = false; }
    void OnDestroy() override;

    void Init(const std::string& monthName, float ratio);
    void coinbtn(int n);
    void getCoin();

private:
    void openBubble(int n);
    void hideBubble();
    void startBreathing();
    void stopBreathing();
    void restartGlow();
    engine::Task collectSelection(double delay);

    std::vector<engine::Subscription> clicks_;
    std::vector<engine::Handle<engine::Image>> glows_;
    engine::TaskHandle selection_;
    engine::TweenHandle breathing_;
    bool bound_ = false;
};
