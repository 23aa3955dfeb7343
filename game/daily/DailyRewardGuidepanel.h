#pragma once
// The one-time chest guide of the calendar screen: the first time a collectable chest's bubble
// opens, the chest panel is lifted above the overlay under this panel until the chest is
// collected or the back key closes it.
#include "engine/core/Handle.h"
#include "game/core/ui/tanchuang.h"

class DailyRewardGuidepanel : public tanchuang {
    ORVANTA_COMPONENT(DailyRewardGuidepanel)
public:
    engine::Handle<engine::GameObject> rewardPanel;

    void fields(engine::Fields& f) override {
        tanchuang::fields(f);
        f("rewardPanel", rewardPanel);
    }
    void Awake() override { clearflag = false; }

    // Shows the guide once per install; false when it was shown before.
    bool IsShowDailyRewardGuide();
    // The chest panel back under its own parent, the guide hidden.
    void RestoreRewardPosition();
    void tyback() override { RestoreRewardPosition(); }

private:
    engine::Handle<engine::GameObject> home_;
    int homeIndex_ = 0;
};
