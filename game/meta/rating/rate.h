#pragma once
// The rating request "Rate": offered at the listed levels until the player has gone to the
// store page once; one variant pays 200 coins for it. Its second button sends a suggestion by
// the support mail instead.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

class rate : public tanchuang {
    ORVANTA_COMPONENT(rate)
public:
    static constexpr int kRewardCoins = 200;

    engine::Handle<engine::Text> content;
    engine::Handle<engine::Button> rateBtn, closeBtn, suggestionBtn;
    // Send the support mail once the panel has closed.
    bool waitingEmail = false;

    // A request was opened and has not started yet (the level-complete panel waits for it).
    static inline bool willrate = false;
    // The variant of the open request: 0 plain, 1 rewarded.
    static inline int n = -1;

    // Opens the request when the current level is one of the player's rating levels.
    static bool isRate();
    static engine::GameObject* rateAction();

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;
    void tyback() override { guanbtn(); }
    void callback() override;

    void ratebtn();
    void guanbtn();
    void Suggestion();

private:
    std::vector<engine::Subscription> clicks_;
    bool rated_ = false;
};
