#pragma once
// The claim panel "jianglipanl" the ad facade opens after a reward video that no panel asked for:
// claim the free coins, or claim them and watch the next video at once. The coins of the watched
// video are paid once, also when the panel is left with its back button or the back key.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

class jilijiangli : public tanchuang {
    ORVANTA_COMPONENT(jilijiangli)
public:
    static constexpr double kCloseAfterClaim = 1.5;

    engine::Handle<engine::Button> btn, watchButton, backButton;
    engine::Handle<engine::GameObject> coin;
    engine::Handle<engine::Text> cointext;

    static engine::GameObject* Open();

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;
    void tyback() override { backbtn(); }
    void callback() override;

    void getjilicoin();
    void OnClaimAndWactchBtnClick();
    void backbtn();

    bool paid() const { return paid_; }

private:
    void refresh();
    // The coins of the watched video, once; false when they were paid already.
    bool pay(bool flight);

    bool paid_ = false;
    bool pulsing_ = false;
    engine::TweenHandle pulse_;
    std::vector<engine::Subscription> subscriptions_;
};
