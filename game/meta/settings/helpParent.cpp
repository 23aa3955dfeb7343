/*
 * Drives the how-to-play pages and, beside them, an endless demonstration by a moving hand. Swipes
 * seen in Update and arrow taps through Buttonadd both end in changePage, which clamps the page,
 * slides the strip and settles the arrows and dot on arrival. An arrow tap is also a release of
 * the pointer, so it sets f and Update skips that release. The demonstration is a coroutine
 * started by Start; it moves the hand frame by frame and calls lightKey once per move and
 * stretchGuide on each step.
 */
#include "game/meta/settings/helpParent.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/UITweens.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/core/util/WordText.h"
#include "game/meta/cloud/PanelTexts.h"

namespace {
constexpr engine::Color kKeyLit{1.f, 0.84f, 0.3f, 1.f};
constexpr engine::Color kKeyPlain = engine::Color::white();
}  // namespace

engine::GameObject* helpParent::Helpbtn() {
    return SkinnedLoads::Open(PanelOpen::Help);
}

// With three pages, page 2 plus 1 gives 3, which is clamped to 2 and reported as no move. A change
// by 0 on a valid page counts as a move, and changePage uses that to line the strip up again.
int helpParent::PageAfter(int page, int n, bool* moves) {
    const int next = page + n;
    const bool inside = next >= 0 && next < kPages;
    if (moves) *moves = inside;
    return inside ? next : (next < 0 ? 0 : kPages - 1);
}

void helpParent::fields(engine::Fields& fl) {
    tanchuang::fields(fl);
    fl("rect", rect)("dian", dian)("im", im)("btn", btn)("skipBtn", skipBtn)("shou", shou)("keys", keys)(
        "keyLetters", keyLetters)("labels", labels)("glows", glows)("segments", segments)("guide", guide);
}

void helpParent::Start() {
    if (btn.size() >= 2) {
        PanelTexts::Bind(clicks_, btn[0], [this] { Buttonadd(1); });
        PanelTexts::Bind(clicks_, btn[1], [this] { Buttonadd(-1); });
    }
    PanelTexts::Bind(clicks_, skipBtn, [this] { skip(); });
    // Split by code point, not by byte, so a letter of several bytes lands whole on its key.
    // "WORD" puts W, O, R, D on the keys and W, WO, WOR, WORD in the labels; a shorter word leaves
    // the remaining texts as they were.
    const auto letters = quelt::utils::WordText::ToCodePoints(PanelTexts::Text("HelpWord", "WORD"));
    for (size_t i = 0; i < keyLetters.size() && i < letters.size(); ++i)
        PanelTexts::Set(keyLetters[i], quelt::utils::WordText::ToUtf8(std::u32string(1, letters[i])));
    for (size_t i = 0; i < labels.size() && i < letters.size(); ++i)
        PanelTexts::Set(labels[i], quelt::utils::WordText::ToUtf8(std::u32string(letters.substr(0, i + 1))));
    type = 0;
    // The change by 0 sets the arrows and lights the dot for the first page.
    changePage(0);
    StartCoroutine(demonstrate());
}

void helpParent::Update() {
    auto& input = engine().input();
    if (closing()) return;
    if (input.GetMouseButtonDown(0)) {
        // A press halts a running slide, so the strip stays under the finger until the release
        // starts a new one.
        if (rect) engine().tweens().killAll(&rect->rectTransform());
        sposx_ = input.mousePosition().x;
    }
    if (input.GetMouseButtonUp(0)) {
        if (f) {
            f = false;
            return;
        }
        const float moved = input.mousePosition().x - sposx_;
        // Dragging left turns forward: from x 500 to 420 gives -80 and so page +1. A tap without
        // movement passes 0, which sends a halted strip on to its page.
        changePage(moved < 0 ? 1 : moved > 0 ? -1 : 0);
    }
}

void helpParent::Buttonadd(int n) {
    changePage(n);
    f = true;
    PlaySound::Play(SoundEffect::Click);
}

void helpParent::showArrows(bool next, bool previous) {
    if (btn.size() >= 2) {
        if (btn[0]) btn[0]->gameObject().SetActive(next);
        if (btn[1]) btn[1]->gameObject().SetActive(previous);
    }
}

void helpParent::changePage(int n) {
    bool moves = false;
    type = PageAfter(type, n, &moves);
    if (!moves) return;
    // A change by 0 keeps the lit dot. Otherwise all dots go inactive here and the new page's dot
    // lights when the strip arrives.
    if (n != 0)
        for (auto& dot : dian)
            if (dot && !im.empty()) dot->setSprite(im[0]);
    // The arrow that leads nowhere from the new page goes at once; the others come back on arrival.
    const int arrow = type == 0 ? 1 : type == 2 ? 0 : -1;
    if (arrow >= 0 && size_t(arrow) < btn.size() && btn[size_t(arrow)])
        btn[size_t(arrow)]->gameObject().SetActive(false);
    if (!rect) return;
    auto& strip = rect->rectTransform();
    const float target = -kPageWidth * float(type);
    // The time follows the distance left, at 0.3 seconds per page width: a full 800 units take 0.3
    // seconds, a strip halted 400 units away takes 0.15.
    const double seconds = std::abs(strip.anchoredPosition.x - target) * 0.3 / kPageWidth;
    // The copy keeps the arrival step on the page this slide was started for, even if type changes
    // meanwhile.
    const int page = type;
    engine().tweens().killAll(&strip);
    engine().tweens().play(engine::tweenAnchorPosX(strip, target, seconds)
                               .OnComplete([this, page] {
                                   showArrows(page != 2, page != 0);
                                   if (size_t(page) < dian.size() && dian[size_t(page)] && im.size() >= 2)
                                       dian[size_t(page)]->setSprite(im[1]);
                               })
                               .SetTarget(&strip, strip.gameObject().life()));
}

void helpParent::skip() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    backAction();
}

void helpParent::callback() {
    ShareClass::zhepanlset(false);
}

// Clears what a round has built up, before the first round and after each one. The glows are left
// out, as they fade by themselves.
void helpParent::resetDemonstration() {
    for (auto& key : keys)
        if (key) key->color = kKeyPlain;
    for (auto& label : labels)
        if (label) label->gameObject().SetActive(false);
    for (auto& segment : segments)
        if (segment) segment->SetActive(false);
    if (guide) guide->SetActive(false);
}

void helpParent::lightKey(size_t key) {
    if (key < keys.size() && keys[key]) keys[key]->color = kKeyLit;
    // Segment n joins keys n and n + 1, so key 0 turns none on and key 2 turns on segment 1. Lit
    // keys and segments stay until the reset, while just this key's label is shown.
    if (key >= 1 && key - 1 < segments.size() && segments[key - 1]) segments[key - 1]->SetActive(true);
    for (size_t k = 0; k < labels.size(); ++k)
        if (labels[k]) labels[k]->gameObject().SetActive(k == key);
    if (key < glows.size() && glows[key]) {
        // In over 0.4 seconds, held 0.4, out over 0.4.
        auto& glow = *glows[key];
        glow.color.a = 0;
        engine().tweens().play(engine::Tween::Sequence()
                                   .Append(engine::tweenAlpha(glow, 1, 0.4))
                                   .AppendInterval(0.4)
                                   .Append(engine::tweenAlpha(glow, 0, 0.4))
                                   .SetTarget(&glow, glow.gameObject().life()));
    }
}

void helpParent::stretchGuide() {
    if (!guide || !guide->activeSelf() || !shou) return;
    auto& line = guide->rectTransform();
    // The line's length is the distance to the hand and its angle comes from atan2, in degrees.
    // From {150, 0} to a hand at {0, 150} that gives a length of about 212 at 135 degrees.
    const engine::Vec2 d = shou->rectTransform().anchoredPosition - guideStart_;
    line.anchoredPosition = guideStart_;
    line.sizeDelta = {std::sqrt(d.x * d.x + d.y * d.y), 4};
    line.localRotation = std::atan2(d.y, d.x) * 180.f / 3.14159265f;
}

engine::Task helpParent::demonstrate() {
    if (!shou) co_return;
    auto& hand = shou->rectTransform();
    resetDemonstration();
    hand.anchoredPosition = {-350, 0};
    shou->SetActive(false);
    co_await engine::WaitSeconds{0.3};
    // Each move: where the hand goes, in how long, the wait after it, and when (by the hand's
    // position cut to whole units) its key lights and the guide line restarts.
    struct Move {
        engine::Vec2 to;
        double seconds, wait;
        bool (*passed)(int x, int y);
        engine::Vec2 guideFrom;
        bool guideOn;
    };
    static const Move moves[] = {
        {{-150, 0}, 1, 1, [](int x, int) { return x > -190; }, {-150, 0}, true},
        {{150, 0}, 1, 1, [](int x, int) { return x > 110; }, {150, 0}, true},
        {{0, 150}, 1, 1, [](int, int y) { return y > 112; }, {0, 150}, true},
        {{0, -150}, 0.5, 2, [](int, int y) { return y < -110; }, {0, 0}, false},
    };
    for (;;) {
        shou->SetActive(true);
        for (size_t i = 0; i < 4; ++i) {
            const Move& m = moves[i];
            const engine::Vec2 from = hand.anchoredPosition;
            bool fired = false;
            // A key lights when the hand comes near it, not when it arrives: the first move runs
            // from -350 to -150 in one second and passes -190 just after 0.8 seconds. Testing k >=
            // 1 as well makes sure the key lights at the end of the move at the latest.
            for (double t = 0; !fired || t < m.seconds;) {
                // Capping t makes the last step land exactly on the target, even after a long
                // frame, and the next move starts from there.
                t = std::min(m.seconds, t + engine().time().deltaTime);
                const float k = float(t / m.seconds);
                hand.anchoredPosition = from + (m.to - from) * k;
                if (!fired &&
                    (m.passed(int(hand.anchoredPosition.x), int(hand.anchoredPosition.y)) || k >= 1)) {
                    fired = true;
                    lightKey(i);
                    // The guide restarts at the key just lit. The last move switches it off
                    // instead, and stretchGuide then does nothing.
                    guideStart_ = m.guideFrom;
                    if (guide) guide->SetActive(m.guideOn);
                }
                stretchGuide();
                if (t >= m.seconds) break;
                co_await engine::NextFrame{};
            }
            co_await engine::WaitSeconds{m.wait};
        }
        resetDemonstration();
        hand.anchoredPosition = {-350, 0};
        // The hand stays in view at its starting point during this pause.
        co_await engine::WaitSeconds{2};
    }
}
