/*
 * Draws attention to the hint button with a looping glow and an occasional shake. Two static
 * counters drive the shake: a coroutine counts timenum down once a second and Update tests
 * cuowunum each frame, and both lead to trigger, which resets them and calls the skin's shake. The
 * base class owns the glow tween and pauses or restarts it as the overlay comes and goes, while
 * the skins supply the tweens themselves.
 */
#include "game/puzzle/board/HintshakeP.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UITweens.h"
#include "game/core/config/NewCelue.h"
#include "game/core/state/ShareClass.h"

namespace {
bool overlayShown() { return ShareClass::zhepanl && ShareClass::zhepanl->activeSelf(); }

engine::Color whiteAt(float alpha) { return {1, 1, 1, alpha}; }
}  // namespace

void HintshakeP::clear() {
    timenum = kIdleSeconds;
    cuowunum = 0;
}

void HintshakeP::fields(engine::Fields& f) { f("yim", yim)("hinttext", hinttext); }

void HintshakeP::Awake() {
    overlaySub_ = ShareClass::zhepanlEvent.add([this](bool shown) {
        if (!ying.IsActive()) return;
        if (shown) {
            ying.Pause();
            glowPaused();
        } else {
            // The glow starts afresh here instead of resuming the paused tween.
            startGlow();
        }
    });
    subscribed_ = true;
}

void HintshakeP::OnDestroy() {
    if (subscribed_) ShareClass::zhepanlEvent.remove(overlaySub_);
    subscribed_ = false;
}

void HintshakeP::Start() {
    StartCoroutine(ticks());
    startGlow();
}

void HintshakeP::Update() {
    if (engine().input().GetMouseButtonUp(0)) timenum = kIdleSeconds;
    if (cuowunum >= kWrongWords) trigger();
}

engine::Task HintshakeP::ticks() {
    for (;;) {
        timeMove();
        co_await engine::WaitSeconds{1.0};
    }
}

void HintshakeP::timeMove() {
    // The idle count stands still while the overlay is up.
    if (overlayShown()) return;
    // The old value is compared, so the shake comes on the tick that takes the count from 1 to 0,
    // the twelfth after a reset to 12.
    if (timenum-- == 1) trigger();
}

void HintshakeP::trigger() {
    clear();
    ++shakes_;
    shake();
}

void HintshakeP::startGlow() {
    // The old loop is killed first so that two endless tweens don't drive the same alpha. The
    // check on yim below also covers both glow() versions, which dereference it unchecked.
    ying.Kill();
    if (yim) ying = engine().tweens().play(glow());
}

// ---- classic

void hintBtnshake::Start() {
    // Read before the base Start, whose ticks may lead to a shake: shake swings around v and
    // returns to it.
    v = rectTransform().localPosition();
    HintshakeP::Start();
}

engine::Tween hintBtnshake::glow() {
    return engine::Tween::Sequence()
        .Append(engine::tweenAlpha(*yim, 1.f, 1.5))
        .Append(engine::tweenAlpha(*yim, 0.f, 1.5))
        .SetLoops(-1);
}

void hintBtnshake::shake() {
    shaking_.Complete();
    if (yim) yim->color = whiteAt(1);
    auto& r = rectTransform();
    // With v.x at 100 the button goes to 85, then 115, and the yoyo loop plays that backwards.
    // OnComplete then restores the exact rest position.
    shaking_ = engine().tweens().play(engine::Tween::Sequence()
                                          .Append(engine::tweenLocalX(r, v.x - 15, 0.15))
                                          .Append(engine::tweenLocalX(r, v.x + 15, 0.15))
                                          .SetLoops(2, engine::LoopType::Yoyo)
                                          .SetTarget(this, life())
                                          .OnComplete([this] { rectTransform().setLocalPosition(v); }));
}

// ---- theme

void theme_hintshake::fields(engine::Fields& f) {
    HintshakeP::fields(f);
    f("deng", deng);
}

void theme_hintshake::Start() {
    if (hinttext && NewCelue::single) hinttext->text = std::to_string(NewCelue::single->GethintPrice());
    HintshakeP::Start();
}

engine::Tween theme_hintshake::glow() {
    return engine::Tween::Sequence()
        .Append(engine::tweenAlpha(*yim, 0.8f, 1.5))
        .Append(engine::tweenAlpha(*yim, 0.3f, 1.5))
        .SetLoops(-1);
}

void theme_hintshake::glowPaused() {
    // A paused tween would leave the alpha wherever it stopped, so it is set to the glow's low
    // end.
    if (yim) yim->color = whiteAt(0.3f);
}

void theme_hintshake::shake() {
    // Without a lamp nothing swings, though trigger has already counted the shake and cleared the
    // counters.
    if (!deng) return;
    shaking_.Complete();
    if (yim) yim->color = whiteAt(1);
    auto& lamp = deng->rectTransform();
    shaking_ = engine().tweens().play(engine::Tween::Sequence()
                                          .Append(engine::tweenRotation(lamp, -10.f, 0.15))
                                          .Append(engine::tweenRotation(lamp, 10.f, 0.15))
                                          .SetLoops(2, engine::LoopType::Yoyo)
                                          .SetTarget(this, life())
                                          .OnComplete([this] {
                                              if (deng) deng->rectTransform().localRotation = 0;
                                          }));
}
