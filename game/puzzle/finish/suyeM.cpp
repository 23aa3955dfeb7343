/*
 * Starts one coroutine per leaf; `shown` climbs from the old total as they land and ends level
 * with num.
 */
#include "game/puzzle/finish/suyeM.h"

#include "engine/Engine.h"
#include "game/puzzle/finish/ArcMove.h"

void suyeM::Start() { single = this; }

void suyeM::OnDestroy() {
    suye::OnDestroy();
    if (single.get() == this) single = nullptr;
}

void suyeM::addsuye(int n, engine::GameObject* parent, float delay) {
    // Must be taken before num rises below, or the count would run n too far.
    shown = num;
    double at = delay;
    for (int i = 0; i < n; ++i) {
        // With no delay, two leaves start at 0.1 and 0.2 s and are counted at 0.6 and 0.7 s.
        at += 0.1;
        StartCoroutine(leaf(parent, at));
    }
    num += n;
}

engine::Task suyeM::leaf(engine::Handle<engine::GameObject> parent, double delay) {
    co_await engine::WaitSeconds{delay};
    if (yeArc && parent) {
        engine::GameObject* made = engine().Instantiate(*yeArc, parent.get());
        made->SetActive(true);
        made->rectTransform().localScale = {1, 1};
        made->rectTransform().setPosition(parent->rectTransform().position());
        if (auto* arc = made->GetComponent<ArcMove>(); arc && yeimage) arc->end = yeimage->rectTransform().position();
    }
    // The count rises even if the reward object has gone and no leaf was made.
    co_await engine::WaitSeconds{0.5};
    showNum(++shown);
}
