#pragma once
// The letter-count booster guide: when the booster unlocks, the wheel and the booster button show
// above the overlay and the first use is free; then the first key shows what its count means.
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"
#include "game/puzzle/hints/GuideLift.h"

class KeyParent;

class buyKeyYd : public tanchuang {
    ORVANTA_COMPONENT(buyKeyYd)
public:
    engine::Handle<engine::GameObject> shou, freeobj;
    engine::Handle<engine::Text> content;
    engine::Handle<engine::Button> thisbtn;
    static inline bool flag = false;
    static inline engine::Handle<buyKeyYd> single;

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;

    // Whether the guide runs now; stores the level it will run at the first time it is asked.
    static bool isYd();
    static void startYd();
    // The booster pressed under the guide: free, then the count explained.
    void btnbuy();
    void guanbi();
    void tyback() override;

private:
    engine::Task secondStep();
    GuideLift lift_, keyLift_;
    engine::Handle<engine::GameObject> coin_;
    engine::TweenHandle hand_;
    bool bought_ = false, closed_ = false;
};
