/*
 * Runs a grid cell: its letter and state, the words through it, its star and its effects. Letters
 * arrive through setValue of the skin, or through setValueAndRewardSpecialCoin, which first
 * settles the star's coin and then calls the same setValue. The skin draws the state and records
 * it in Vtype. Enabling the cell starts the star glow, which watches `value` and ends once a
 * letter is there.
 */
#include "game/puzzle/board/ValueParent.h"

#include <algorithm>
#include <random>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/content/KeyLetterArt.h"
#include "game/core/content/MySprite.h"
#include "game/puzzle/board/Generalfunction.h"
#include "game/puzzle/finish/scjinbi.h"

void ValueParent::fields(engine::Fields& f) {
    f("xingpanl", xingpanl)("xingying", xingying)("liziobj", liziobj)("fade", fade)("vsize", vsize)(
        "istheme", istheme)("cang", cang)("kuang", kuang);
}

void ValueParent::OnEnable() {
    rectTransform().localScale = {0, 0};
    engine().tweens().play(engine::tweenScale(rectTransform(), 1.f, 0.3).SetEase(engine::Ease::Linear));
    glow_ = StartCoroutine(glow());
}

void ValueParent::OnPointerClick(engine::PointerEventData&) {
    if (onTap) onTap(*this);
}

// Resets the word list and the star flags only; letter, state and star panel stay as they are.
void ValueParent::Init() {
    belongWord.clear();
    isSpecialItem = false;
    starAlreadyReward = false;
}

// A star cell going from 0 to 1 pays its coin, and the later step from 1 to 2 pays none because
// starAlreadyReward is set. An unchanged state returns before either the coin or the redraw.
void ValueParent::setValueAndRewardSpecialCoin(const std::string& letter, int state) {
    if (state == Vtype) return;
    if (isSpecialItem && !starAlreadyReward && state > 0) {
        if (scjinbi::single)
            scjinbi::single->addcoin(1, &gameObject(), 0.2f, false, true);
        else
            scjinbi::bucAddcoin(1);
        starAlreadyReward = true;
    }
    setValue(letter, state);
}

// Children are scaled against vsize, the size they were made for: 60 on a vsize of 100 gives 0.6.
// The cell itself gets a new sizeDelta, and for a theme cell that is a little larger than `size`:
// 172 gives about 193. The frame ends up hidden.
void ValueParent::setSize(float size) {
    float ratio = size / vsize;
    if (xingpanl) xingpanl->rectTransform().localScale = {ratio, ratio};
    if (liziobj) liziobj->rectTransform().localScale = {ratio, ratio};
    if (istheme) {
        float side = size * 190 / 172 * 1.0166667f;
        rectTransform().sizeDelta = {side, side};
    } else {
        rectTransform().sizeDelta = {size, size};
        if (kuang) kuang->rectTransform().localScale = {size / 120, size / 120};
    }
    kuanforyd(false);
}

void ValueParent::setPosition(float x, float y) {
    rectTransform().anchoredPosition = {x, y};
}

// Each word is kept once, so RandomGetBelongWord picks them with equal chance.
void ValueParent::AddBelongWord(int n) {
    if (std::find(belongWord.begin(), belongWord.end(), n) == belongWord.end()) belongWord.push_back(n);
}

int ValueParent::RandomGetBelongWord() const {
    // Without this, size() - 1 would wrap round for an empty list. The 0 returned here looks the
    // same as word number 0.
    if (belongWord.empty()) return 0;
    std::uniform_int_distribution<size_t> pick(0, belongWord.size() - 1);
    return belongWord[pick(Generalfunction::rng())];
}

void ValueParent::setxing() {
    if (xingpanl) xingpanl->SetActive(true);
    isSpecialItem = true;
}

void ValueParent::lizi() {
    if (liziobj) liziobj->Play();
}

void ValueParent::StopXingAnim() {
    glow_.stop();
}

// The two fades take 1 s each, which fills the 2 s wait, so one round follows the last. `value` is
// read between rounds, so a round already begun plays out after a letter arrives.
engine::Task ValueParent::glow() {
    while (value.empty()) {
        if (xingying) {
            auto& t = engine().tweens();
            t.play(engine::Tween::Sequence()
                       .Append(engine::tweenAlpha(*xingying, 0, 1))
                       .Append(engine::tweenAlpha(*xingying, fade, 1)));
        }
        co_await engine::WaitSeconds{2};
    }
}

void Valuebtn::fields(engine::Fields& f) {
    ValueParent::fields(f);
    f("im", im)("sp", sp)("text", text);
}

void Valuebtn::kuanforyd(bool on) {
    if (kuang) kuang->gameObject().SetActive(on);
}

void Valuebtn::setValue(const std::string& letter, int state) {
    if (im && sp.size() >= 2) im->setSprite(sp[state == 2 ? 1 : 0]);
    if (!letter.empty() && xingpanl) xingpanl->SetActive(false);
    if (text) {
        if (state != 3) text->text = quelt::model::KeyLetterArt::OnItsBase(letter);
        float alpha = state == 1 ? 0.5f : state == 2 ? 1.f : 0.f;
        // The template's colour is saved before the first change and each alpha is worked out from
        // it. Scaling the current colour instead would leave a letter invisible for good after
        // state 0.
        if (!letterColour_) letterColour_ = text->color;
        text->color = letterColour_->withAlpha(letterColour_->a * alpha);
    }
    value = letter;
    Vtype = state;
}

void Vthemes::fields(engine::Fields& f) {
    ValueParent::fields(f);
    f("valueim", valueim);
}

void Vthemes::kuanforyd(bool on) {
    if (kuang) kuang->gameObject().SetActive(on);
}

// State 3 sets the sprite and Vtype but leaves colour and `value` alone, so the cell still counts
// as empty for the glow until state 1 or 2 arrives.
void Vthemes::setValue(const std::string& letter, int state) {
    if (state == Vtype) return;
    if (!letter.empty()) {
        if (xingpanl) xingpanl->SetActive(false);
        if (valueim) valueim->setSprite(MySprite::GetKeySprite(letter));
    }
    if (state != 3) {
        if (valueim)
            valueim->color = state == 2   ? engine::Color{1, 1, 1, 1}
                             : state == 1 ? engine::Color{1, 1, 1, 0.5f}
                                          : engine::Color{0, 0, 0, 0};
        value = letter;
    }
    Vtype = state;
}

// Swells for 0.3 s, sets off the particles at the peak, dips to 0.74 and settles at 0.92. The
// callback captures this bare, so the sequence is tied to the cell through SetTarget.
void Vthemes::KeyRightAnimPlay() {
    if (!valueim) return;
    auto& rect = valueim->rectTransform();
    engine().tweens().play(engine::Tween::Sequence()
                               .Append(engine::tweenScale(rect, 1.1f, 0.3))
                               .AppendCallback([this] { lizi(); })
                               .Append(engine::tweenScale(rect, 0.74f, 0.15))
                               .Append(engine::tweenScale(rect, 0.92f, 0.15))
                               .SetTarget(this, life()));
}
