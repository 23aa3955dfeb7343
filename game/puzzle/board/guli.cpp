/*
 * Picks and plays the pop-ups. Both entry points take an item from their own pool, give it the
 * sprite for the current language and hand it to play(), whose tween sequence scales it in, waits,
 * fades it and returns it to the same pool. An item stays out of its pool while it plays, so
 * overlapping pop-ups use different objects.
 */
#include "game/puzzle/board/guli.h"

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/ShareClass.h"

namespace {
enum Pool { kPraise = 0, kBonus = 1 };
}

void guliimage::fields(engine::Fields& f) { f("im", im)("self", self)("p", p)("p1", p1); }

void guli::fields(engine::Fields& f) { f("gpro", gpro)("praert", praert)("bonspr", bonspr); }

void guli::Awake() { single = this; }

void guli::OnDestroy() {
    if (single.get() == this) single.reset();
}

void guli::guliAction() {
    if (n == kPraiseImages) n = 0;
    // The first n entries of Lnum are those already drawn in this cycle, so the draw covers n to 5
    // and the drawn entry moves to the front to join them. With n = 2 and Lnum 3 6 1 2 4 5, r = 4
    // draws image 4 and leaves 4 3 6 1 2 5, ready for n = 3.
    int r = std::uniform_int_distribution<int>(n, kPraiseImages - 1)(rng_);
    int a = Lnum[size_t(r)];
    Lnum.erase(Lnum.begin() + r);
    Lnum.insert(Lnum.begin(), a);
    shown_.push_back(a);
    if (guliimage* item = take(kPraise)) {
        auto name = "jiangli" + std::to_string(a) + "-" + std::to_string(ShareClass::languenow);
        if (item->im) item->im->setSprite(MySprite::GetLanguesprite(name));
        play(*item, kPraise, 0.7);
    }
    ++n;
}

void guli::bonusguli() {
    guliimage* item = take(kBonus);
    if (!item) return;
    // Set at every play: a pooled item keeps showing the language it was made in otherwise.
    if (item->im)
        item->im->setSprite(MySprite::GetLanguesprite("Game-bonus-" + std::to_string(ShareClass::languenow)));
    play(*item, kBonus, 1.0);
}

guliimage* guli::take(int pool) {
    auto& idle = beiyArr[pool];
    while (!idle.empty()) {
        auto item = idle.back();
        idle.pop_back();
        if (item) return item.get();
    }
    if (!gpro || !praert) return nullptr;
    engine::GameObject* made = engine().Instantiate(*gpro, praert.get());
    auto* item = made ? made->GetComponent<guliimage>() : nullptr;
    if (!item) return nullptr;
    auto& r = made->rectTransform();
    r.setLocalPosition({0, 0});
    r.localScale = {1, 1};
    r.anchoredPosition = {0, 60};
    if (!item->self) item->self = made->GetComponent<engine::Image>();
    if (pool == kBonus && item->self && !bonspr.empty()) item->self->setSprite(bonspr);
    // Without a picture of its own the backing would be a plain box over the grid.
    if (item->self && !item->self->sprite()) item->self->setEnabled(false);
    return item;
}

void guli::play(guliimage& item, int pool, double wait) {
    auto& object = item.gameObject();
    object.SetActive(true);
    object.SetAsLastSibling();
    auto& r = item.rectTransform();
    r.localScale = {0, 0};
    auto* group = object.GetComponent<engine::CanvasGroup>();
    // The item can be destroyed while the sequence runs, so the callbacks hold a handle and test
    // it first.
    engine::Handle<guliimage> handle = &item;
    auto sequence = engine::Tween::Sequence().Append(engine::tweenScale(r, 1.f, 0.3)).AppendCallback([handle] {
        if (!handle) return;
        if (handle->p) handle->p->Play();
        if (handle->p1) handle->p1->Play();
    });
    sequence.AppendInterval(wait);
    if (group) sequence.Append(engine::tweenAlpha(*group, 0.f, 0.3));
    sequence.AppendCallback([this, handle, group, pool] {
        if (!handle) return;
        // The fade leaves alpha at 0 and take() does not restore it, so a pooled item would stay
        // invisible at its next play.
        if (group) group->alpha = 1;
        handle->gameObject().SetActive(false);
        beiyArr[pool].push_back(handle);
    });
    engine().tweens().play(std::move(sequence));
}
