#pragma once
// The special-sale popup "Spesale": today's offer with its price, former price, coins and bonus,
// and a countdown after which it closes by itself. Buying only starts the store purchase.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

class Spesale : public tanchuang {
    ORVANTA_COMPONENT(Spesale)
public:
    int time = 0;
    engine::Handle<engine::Text> timeText, nowM, oldM, coin, youhui, tishi_, title;
    engine::Handle<engine::GameObject> adobj, lizi;
    engine::Handle<engine::Button> buyBtn, closeBtn;
    bool oldf = false;

    // `flag`: the player tapped the offer icon; without it the sale opens only while an offer runs.
    static engine::GameObject* open(bool flag);

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void tyback() override { guan(); }
    void callback() override;

    void buy();
    void guan();

private:
    engine::Task timerun();

    std::vector<engine::Subscription> clicks_;
    bool bought_ = false;
};
