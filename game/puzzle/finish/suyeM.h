#pragma once
// The leaf counter of the level-complete panel: leaves fly from the reward to its icon, and the
// shown count rises by one as each lands. The total itself rises at once.
#include "engine/core/Handle.h"
#include "engine/task/Task.h"
#include "game/puzzle/finish/suye.h"

class suyeM : public suye {
    ORVANTA_COMPONENT(suyeM)
public:
    engine::Handle<engine::GameObject> yeArc;
    engine::Handle<engine::GameObject> yeimage;
    int shown = 0;

    static inline engine::Handle<suyeM> single;

    void fields(engine::Fields& f) override {
        suye::fields(f);
        f("yeArc", yeArc)("yeimage", yeimage);
    }
    void Start() override;
    void OnDestroy() override;

    void addsuye(int n, engine::GameObject* parent, float delay);

private:
    engine::Task leaf(engine::Handle<engine::GameObject> parent, double delay);
};
