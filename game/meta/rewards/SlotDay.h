#pragma once
// The slot machine "dayslot", the login box's other look (chosen by "dailytype4_7"): one spin of
// the digit reels for a prize the configuration draws, paid once as the reels stop; the panel
// closes by itself after the spin and then offers the special sale while its clock runs.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

class SlotDay : public tanchuang {
    ORVANTA_COMPONENT(SlotDay)
public:
    static constexpr double kPayDelay = 4;
    static constexpr double kAfterSpin = 5.5;

    std::vector<engine::Handle<engine::GameObject>> btn;
    std::vector<engine::Handle<engine::Text>> text;
    engine::Handle<engine::Button> spinbtn, guanbtn;
    engine::Handle<engine::Text> spinText;

    // The prize of the spin, once drawn (-1 before).
    int prize = -1;

    void fields(engine::Fields& f) override;
    void Start() override;
    void tyback() override;
    void callback() override;

    void spin();
    void guan();
};
