#pragma once
// The free-coins video button of the home screens: shown while a free-coins video may be offered;
// during the cool-down it is grey with the time left, and a tap shows the cool-down panel; once the
// cool-down is over a tap asks for the video, whose coins the claim panel pays. The component sits
// on a holder that stays active, so its checks go on while the button itself is hidden.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/task/TaskHandle.h"
#include "engine/ui/Text.h"
#include "game/meta/rewards/Diamondbtn.h"

class Adbtn : public engine::Component {
    ORVANTA_COMPONENT(Adbtn)
public:
    // The hidden button looks again after this long.
    static constexpr double kRecheck = 3;
    // After a tap the button waits this long for the video's answer before it may ask again.
    static constexpr double kAskWait = 2.5;

    engine::Handle<engine::GameObject> button;  // the shown button
    engine::Handle<engine::Text> timetext, coinNumText;
    engine::Handle<Diamondbtn> dia;

    bool ad = false;  // a tap asks for the video
    int time = 0;     // seconds left of the cool-down

    // The cool-down rule; `Freepanl::jilitime` holds the seconds it found left.
    static bool AboutJili();

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void jili();

private:
    void check();
    void adzt(bool active);
    engine::Task Recheck();
    engine::Task Countdown();

    engine::Subscription availability_;
    engine::TaskHandle recheck_, countdown_;
    double askedAt_ = -1;
    bool started_ = false;
};
