#pragma once
// The special-offer icon: shows while the offer clock runs, counts down on its own copy of the
// seconds, pulses while no popup is open, and opens the sale when tapped.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class Special : public engine::Component {
    ORVANTA_COMPONENT(Special)
public:
    int time = 0;
    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::GameObject> Imagetran, lizi, icon;
    engine::Handle<engine::Button> button;
    bool timerunflag = false;

    static inline engine::Handle<Special> single;

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Re-reads the offer clock and shows or hides the icon.
    void isSpecial();
    void btn();

private:
    engine::Task timerun();
    void overlay(bool shown);

    engine::TaskHandle countdown_;
    engine::TweenHandle pulse_;
    std::vector<engine::Subscription> subscriptions_;
};
