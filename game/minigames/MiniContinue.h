#pragma once
// The continue panel "MiniContinue": at game over, one more life for a rewarded video. A granted
// continue resumes the game (ReStart); giving up, or the back key, opens the result panel.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/task/TaskHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "game/core/ui/tanchuang.h"
#include "game/minigames/VideoButton.h"

class MiniGameCtrl;

class MiniContinue : public tanchuang {
    ORVANTA_COMPONENT(MiniContinue)
public:
    enum : int { Nothing = 0, GiveUp = 1, Continue = 2 };

    engine::Handle<engine::Button> RewardBtn, GiveUpBtn;
    int BackType = Nothing;

    // The game that is over; reads as null once its scene is gone.
    static inline engine::Handle<MiniGameCtrl> MGC;

    static engine::GameObject* Open(MiniGameCtrl& game);

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;
    void tyback() override { OnGiveUpBtnClick(); }
    void callback() override;

    void OnContinueBtnClick();
    void OnGiveUpBtnClick();
    // The video was watched (on the main thread).
    void OnReward();

private:
    VideoButton video_;
    std::vector<engine::Subscription> clicks_;
};
