/*
 * Turns touches on the letter wheel into a swipe path and moves the keys between their slots. A
 * press, or an entry during a press, runs panduan, which adds or drops a key in the shared static
 * path and calls gaibianzt on the key that changed. The skin then redraws itself, updates its
 * swipe line and ends with respell, so that the board's text follows the path. rectposition starts
 * the flights, coroutines that move a key a step per frame and finish with the random tilt of
 * tiaoz.
 */
#include "game/puzzle/board/KeyParent.h"

#include <algorithm>
#include <random>

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"
#include "game/GameServices.h"
#include "game/core/content/KeyLetterArt.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/core/ui/widgets/Theme_LeafAnim.h"
#include "game/puzzle/board/GUIBezierPath.h"
#include "game/puzzle/board/GameScene.h"
#include "game/puzzle/board/Generalfunction.h"
#include "game/puzzle/board/Theme_change.h"
#include "game/puzzle/board/lines.h"
#include "game/puzzle/board/tishi.h"
#include "game/puzzle/board/xsTextP.h"

namespace {
constexpr double kFlight = 0.3;

// Quadratic Bézier: at e = 0.5 the weights of a, c and b are 0.25, 0.5 and 0.25, so the curve
// leans towards c without reaching it.
engine::Vec2 bezier(engine::Vec2 a, engine::Vec2 c, engine::Vec2 b, float e) {
    float u = 1 - e;
    return a * (u * u) + c * (2 * u * e) + b * (e * e);
}

// The control point that bends a flight from the centre to `t` (or from `t` to the centre).
engine::Vec2 bend(engine::Vec2 t) {
    // Half of `t` plus `t` turned by a right angle: for (100, 0) the control point is (50, -100),
    // beside the middle of the straight way.
    return {0.5f * t.x + t.y, 0.5f * t.y - t.x};
}

void respell() {
    if (GameScene* board = GameScene::single.get(); board && board->xText) board->xText->gengxingtext();
}
}  // namespace

// The count is stored even while the booster is off, so keyNumSet can show it later. A count above
// 0 only rewrites the text; it neither scales the badge back up nor takes the tint off.
void KeyParent::NuminG(int v) {
    numinG = v;
    if (!buykey || !NumInGameT) return;
    if (v != 0) {
        NumInGameT->text = std::to_string(v);
        return;
    }
    if (auto* badge = NumInGameT->gameObject().parent()) badge->rectTransform().localScale = {0, 0};
    keySetForbuy(true);
}

void KeyParent::keyNumSet(bool on, bool animate) {
    auto* badge = NumInGameT ? NumInGameT->gameObject().parent() : nullptr;
    if (!badge) return;
    auto& r = badge->rectTransform();
    // A count of 0 gets no pop: the badge is scaled directly, and NuminG then hides it again if
    // the booster is on.
    if (!animate || numinG == 0) {
        r.localScale = on ? engine::Vec2{1, 1} : engine::Vec2{0, 0};
        if (on) NuminG(numinG);
        return;
    }
    // The pop may outlast the key, so its callback holds a handle and tests it instead of using
    // this.
    engine::Handle<KeyParent> self = this;
    engine().tweens().play(engine::Tween::Sequence()
                               .Append(engine::tweenScale(r, 1.3f, 0.3))
                               .Append(engine::tweenScale(r, 1.f, 0.1))
                               .OnComplete([self, on] {
                                   if (self && on) self->NuminG(self->numinG);
                               }));
}

void KeyParent::fields(engine::Fields& f) {
    f("tz", tz)("NumInGameT", NumInGameT)("yinimage", yinimage)("huacflag", huacflag);
}

void KeyParent::OnPointerDown(engine::PointerEventData&) {
    press = true;
    panduan();
}

void KeyParent::OnPointerEnter(engine::PointerEventData& data) {
    if (press && data.pressed) panduan();
}

void KeyParent::panduan() {
    if (GameServices::current().ads->IsLoadingShow()) return;
    bool overlay = ShareClass::zhepanl && ShareClass::zhepanl->activeSelf();
    // While an overlay is up, touching an ordinary key drops the whole path; keys of the guide go
    // on working.
    if (!huacflag && (overlay || ShareClass::Epanlf)) {
        clear();
        return;
    }
    if (Kthemes::guixian) Kthemes::guixian->SetLineParticleSystem(true);
    if (buykey && numinG == 0) return;
    PlaySound::Play(SoundEffect::KeyTouch);
    // The static path can hold handles of keys that are gone. They are removed first, because the
    // step back below counts positions from the end.
    std::erase_if(keys, [](const auto& h) { return !h; });
    // With the path A, B, C, entering B again drops C. C leaves the path before gaibianzt(0),
    // which is how keyBtn tells a step back from a clearing and redraws its line.
    if (keys.size() >= 2 && keys[keys.size() - 2].get() == this) {
        KeyParent* last = keys.back().get();
        keys.pop_back();
        last->rectTransform().localScale = {1, 1};
        last->gaibianzt(0);
        return;
    }
    // A key further back in the path, such as A in A, B, C, changes nothing, so no key is in the
    // path twice.
    if (std::any_of(keys.begin(), keys.end(), [&](const auto& h) { return h.get() == this; })) return;
    if (keys.empty() && tishi::single) tishi::single->oncomplete();
    // Added before gaibianzt, so the path already holds this key when the skin redraws and respell
    // runs.
    keys.emplace_back(this);
    gaibianzt(1);
}

// Picks a whole angle from -10 to 9 degrees. Outside theme 0 the count badge gets the opposite
// one, for example 7 on the key and -7 on the badge.
void KeyParent::tiaoz() {
    if (!tz) return;
    std::uniform_int_distribution<int> pick(-10, 9);
    int a = pick(Generalfunction::rng());
    auto& tw = engine().tweens();
    tw.play(engine::tweenRotation(rectTransform(), float(a), 0.2).SetEase(engine::Ease::Linear));
    if (ShareClass::Theme != 0 && NumInGameT && NumInGameT->gameObject().parent())
        tw.play(engine::tweenRotation(NumInGameT->gameObject().parent()->rectTransform(), float(-a), 0.2)
                    .SetEase(engine::Ease::Linear));
}

void KeyParent::rectposition(engine::Vec2 slot) {
    if (!hasvalue) {
        hasvalue = true;
        rectTransform().anchoredPosition = slot;
        lastV = slot;
        gameObject().SetActive(true);
        return;
    }
    // A move can arrive in the middle of another. The old coroutine and its tweens are stopped and
    // the key is put on its last slot, so that two flights never write the same position and
    // startActor leaves from a proper slot.
    flight_.stop();
    engine().tweens().killAll(&rectTransform());
    rectTransform().anchoredPosition = lastV;
    // Only the first move after the initial placing is a fly-in; later ones are shuffle flights.
    if (isKeyLoadAnimation) {
        isKeyLoadAnimation = false;
        flight_ = StartCoroutine(KeyActor(slot));
    } else {
        flight_ = StartCoroutine(startActor(slot));
    }
    lastV = slot;
}

engine::Task KeyParent::flight(engine::Vec2 from, engine::Vec2 control, engine::Vec2 to) {
    double t = 0;
    while (t < kFlight) {
        co_await engine::NextFrame{};
        // Capped at kFlight so that the last step lands exactly on `to`: with frames of 0.25 s, t
        // goes 0.25, then 0.3 instead of 0.5.
        t = std::min(t + engine().time().deltaTime, kFlight);
        rectTransform().anchoredPosition = bezier(from, control, to, float(t / kFlight));
    }
}

// Grows from nothing at the centre and turns twice on the way out. The tweens last as long as the
// flight, so scale, spin and position end together.
engine::Task KeyParent::KeyActor(engine::Vec2 target) {
    auto& rect = rectTransform();
    auto& tw = engine().tweens();
    rect.localScale = {0, 0};
    rect.anchoredPosition = {0, 0};
    rect.localRotation = 0;
    tw.play(engine::tweenScale(rect, 1.f, kFlight));
    tw.play(engine::tweenRotation(rect, 720, kFlight));
    co_await flight({0, 0}, bend(target), target);
    rect.anchoredPosition = target;
    tiaoz();
}

// Two flights with the centre between them: in and shrinking to 0.75, a rest of 0.1 s, then out to
// the new slot at full size, about 0.7 s in all.
engine::Task KeyParent::startActor(engine::Vec2 target) {
    auto& rect = rectTransform();
    auto& tw = engine().tweens();
    tw.play(engine::tweenRotation(rect, -360, kFlight));
    tw.play(engine::tweenScale(rect, engine::Vec2{0.75f, 0.75f}, kFlight));
    engine::Vec2 p = rect.anchoredPosition;
    co_await flight(p, bend(p), {0, 0});
    rect.anchoredPosition = {0, 0};
    co_await engine::WaitSeconds{0.1};
    tw.play(engine::tweenRotation(rect, 360, kFlight));
    tw.play(engine::tweenScale(rect, 1.f, kFlight));
    co_await flight({0, 0}, bend(target), target);
    rect.anchoredPosition = target;
    tiaoz();
}

void KeyParent::yingactive(bool on) {
    if (!yinimage) return;
    // The pulse loops without end, so the old one is killed before another starts or the image is
    // hidden.
    engine().tweens().killAll(yinimage.get());
    yinimage->gameObject().SetActive(on);
    if (!on) return;
    yinimage->color = {1, 1, 1, 0.5f};
    engine().tweens().play(engine::tweenAlpha(*yinimage, 1, 1).SetLoops(-1, engine::LoopType::Yoyo));
}

// Empties the path without calling gaibianzt, so no key is redrawn; ClearPath is the one that
// deselects.
void KeyParent::ResetStatics() {
    keynum = 0;
    press = false;
    keys.clear();
    buykey = false;
}

void KeyParent::ClearPath() {
    // Deselected while the path still holds them, so the preview keeps the whole word for the check.
    auto path = keys;
    for (auto& key : path)
        if (key) key->gaibianzt(0);
    keys.clear();
}

void keyBtn::fields(engine::Fields& f) {
    KeyParent::fields(f);
    f("sp", sp)("buysp", buysp)("keyimage", keyimage)("text", text)("buyim", buyim);
}

void keyBtn::settvalue(const std::string& letter) {
    KeyParent::settvalue(letter);
    if (text) text->text = quelt::model::KeyLetterArt::OnItsBase(letter);
}

void keyBtn::keySetForbuy(bool usedUp) {
    // The colours are saved on the first call, before any tint, or a used-up key would take the
    // tint for its own look.
    if (!look_)
        look_ = Look{keyimage ? keyimage->color : engine::Color::white(),
                     text ? text->color : engine::Color::white()};
    if (keyimage) keyimage->color = usedUp ? c0 : look_->image;
    if (text) text->color = usedUp ? c1 : look_->text;
}

// `type` is the index into the sprite lists, 0 normal and 1 selected; an index outside a list
// leaves that sprite as it is.
void keyBtn::gaibianzt(int type) {
    if (keyimage && size_t(type) < sp.size()) keyimage->setSprite(sp[size_t(type)]);
    if (buykey && buyim && size_t(type) < buysp.size()) buyim->setSprite(buysp[size_t(type)]);
    if (yinimage) {
        glow_.stop();
        engine().tweens().killAll(yinimage.get());
        yinimage->gameObject().SetActive(type == 1);
        if (type == 1) glow_ = StartCoroutine(glow());
    }
    // A key deselected while still on the path is being cleared with it; lines.clear follows.
    bool clearing =
        type == 0 && std::any_of(keys.begin(), keys.end(), [&](const auto& h) { return h.get() == this; });
    if (line && !clearing) line->change();
    respell();
}

// ClearPath has to come first: its deselected keys skip line->change(), and the line is then
// cleared once for all of them.
void keyBtn::clear() {
    ClearPath();
    if (line) line->clear();
}

// Fades in over 0.4 s, stays lit until 0.8 s, then fades out. The caller has checked yinimage.
engine::Task keyBtn::glow() {
    yinimage->color = {1, 1, 1, 0};
    engine().tweens().play(engine::tweenAlpha(*yinimage, 1, 0.4));
    co_await engine::WaitSeconds{0.8};
    engine().tweens().play(engine::tweenAlpha(*yinimage, 0, 0.4));
}

void Kthemes::fields(engine::Fields& f) {
    KeyParent::fields(f);
    f("btn", btn)("box2d", box2d)("lizibof", lizibof)("leafAnim", leafAnim);
}

void Kthemes::playLizi() {
    for (auto& sparks : lizibof)
        if (sparks) sparks->Play();
}

// Reads keynum, so the number of keys must be set before the key is enabled; seven keys get a
// smaller scale and touch area.
void Kthemes::OnEnable() {
    bool seven = keynum == 7;
    float s = seven ? 0.9f : 0.95f;
    rectTransform().localScale = {s, s};
    float area = seven ? 130 : 190;
    if (box2d) box2d->rectTransform().sizeDelta = {area, area};
}

// The letter goes into v, which this skin's tvalue returns, and not into the base's own letter. tz
// stays on, so later flights end in a tilt too.
void Kthemes::settvalue(const std::string& letter) {
    v = letter;
    if (btn) btn->setSprite(MySprite::GetKeySprite(letter));
    tz = true;
    tiaoz();
}

void Kthemes::keySetForbuy(bool usedUp) {
    if (btn)
        btn->color = usedUp ? engine::Color{200 / 255.f, 200 / 255.f, 200 / 255.f, 200 / 255.f}
                            : engine::Color::white();
}

// Each deselected key removes one anchor, so a clearing takes away as many as the path added.
void Kthemes::gaibianzt(int type) {
    if (guixian) {
        if (type == 1)
            guixian->addAnchorPoint(rectTransform().localPosition());
        else
            guixian->removeAnchorPoint();
    }
    if (leafAnim) {
        // Only the second theme look grows leaves on its keys.
        const bool leafLook = Theme_change::single && Theme_change::single->type == 2;
        if (type == 1 && leafLook) {
            leafAnim->gameObject().SetActive(true);
            leafAnim->Grow();
        } else if (leafAnim->gameObject().activeSelf()) {
            // Withering does not ask for the look, so leaves already out still go if the look
            // changed meanwhile.
            leafAnim->Degenerate();
        }
    }
    respell();
}
