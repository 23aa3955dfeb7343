#pragma once
// The seven-day login box "box7": seven day cells, today's coins collected with one tap or
// doubled by a reward video, the next cycle day stored for tomorrow. The box can be closed at
// any time; a video that earns nothing leaves the plain collect open again, and a video that
// pays after the box was closed still pays today's coins. Today's coins are paid once.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/task/TaskHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

class box7day : public tanchuang {
    ORVANTA_COMPONENT(box7day)
public:
    // Seconds after collecting until the view turns to tomorrow.
    static constexpr double kAfterSign = 2.8;
    // Seconds after a video was asked for until the plain collect is offered again, if the
    // video has not paid by then (counted in frames, so not while the ad holds the game).
    static constexpr double kVideoGrace = 1.0;

    std::vector<engine::Handle<engine::GameObject>> days;  // "day panl/day1".."day7"
    engine::Handle<engine::Text> coinstext, signtext, videoText, Daytext;
    engine::Handle<engine::Button> signbtn, videoButton, guanbtn;
    engine::Handle<engine::GameObject> giftboxIm;

    int num = 0;  // today's day of the cycle, 0..6
    bool doubleByRewardVideo = false;

    void fields(engine::Fields& f) override;
    void Start() override;
    void tyback() override { guan(); }
    void callback() override;

    // Collect today's coins (also run by the video reward); only the first call pays.
    void sign();
    void OnVideoButtonClick();
    void guan();

    bool collected() const { return *collected_; }

private:
    engine::Task VideoGrace();
    void showDay(int i);
    bool group2() const;

    // Shared with a pending video reward, which may arrive after the box has gone.
    std::shared_ptr<bool> collected_ = std::make_shared<bool>(false);
    engine::TweenHandle boxPulse_, videoPulse_;
    engine::TaskHandle grace_;
};
