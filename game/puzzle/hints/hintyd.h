#pragma once
// The hint guide (type 0, after a new player's first wrong word) and the letter-hint guide
// (type 1, the first level that offers the letter hint): the grid and the button they explain
// show above the overlay until the guided, free use.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"
#include "game/puzzle/hints/GuideLift.h"

class hintyd : public tanchuang {
    ORVANTA_COMPONENT(hintyd)
public:
    engine::Handle<engine::GameObject> shou, freeobj;
    std::vector<engine::Handle<engine::GameObject>> contentobj;
    engine::Handle<engine::Text> Multext;
    static inline int type = 0;

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;
    // Opens the guide; true when it did.
    static bool yd(int type);
    void tyback() override;
    void guanbi();

private:
    GuideLift lift_;
    engine::Handle<engine::GameObject> hint_, priceLabel_;
    engine::TweenHandle hand_;
    bool closed_ = false;
};
