/*
 * Closes and opens a curtain of four corner pieces and a centre emblem around a scene load. Start
 * records the open and closed positions, and Gather and Separat then tween between them. The state
 * turns to 1 as soon as closing begins, but returns to 0 only when the opening sequence completes.
 * LoadSceneBehindCurtain closes the curtain and loads after a delay; if the scene turns out not to
 * exist, SceneLoadFailed gives the input back and opens it.
 */
#include "game/core/ui/TransitionCtrl.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/UITweens.h"
#include "game/core/state/GameContext.h"
#include "game/core/ui/PreLoading.h"

namespace {
constexpr std::string_view kTag = "TransitionCtrl";
constexpr float kTallRatio = 1.7777778f;  // 16:9
constexpr double kMove = 0.5;
constexpr double kCentre = 0.35;
constexpr double kCentreSettle = 0.15;
constexpr double kOpenDelay = 0.15;
}  // namespace

void TransitionCtrl::fields(engine::Fields& f) {
    f("rightDown", rightDown)("leftDown", leftDown)("rightUp", rightUp)("leftUp", leftUp)("centre", centre)(
        "centreImg", centreImg)("offset2", offset2);
}

// Compares the screen's height/width with 16:9 and never shrinks: 1080x1920 gives 1, while
// 1536x2048 has ratio 1.333 and gives about 1.333. A zero or negative size gives 1, which also
// avoids the division by zero.
float TransitionCtrl::ScaleFor(engine::Vec2 screen) {
    if (!(screen.x > 0 && screen.y > 0)) return 1;
    return std::max(kTallRatio / (screen.y / screen.x), 1.f);
}

std::vector<engine::GameObject*> TransitionCtrl::pieces() const {
    return {rightDown.get(), leftDown.get(), rightUp.get(), leftUp.get()};
}

void TransitionCtrl::Start() {
    instance = engine::Handle<TransitionCtrl>(this);
    state = 0;
    const float s = ScaleFor(engine().screenSize());
    rectTransform().localScale = {s, s};
    offset2.resize(4);
    // The offsets are scaled like the root, so the pieces still meet when the curtain is enlarged.
    for (auto& o : offset2) o = o * s;
    separatePos.assign(4, {});
    gatherPos.assign(4, {});
    auto list = pieces();
    for (size_t i = 0; i < 4; ++i) {
        // Read after the root has been scaled, since the closed position is derived from this one.
        // A missing piece keeps a zero entry, so the indices still match pieces().
        if (list[i]) separatePos[i] = list[i]->rectTransform().position();
        gatherPos[i] = separatePos[i] + offset2[i];
    }
    engine().DontDestroyOnLoad(&gameObject());
    // A held load whose scene turned out missing leaves an empty scene behind: no screen will
    // open the curtain there.
    sceneLoaded_ = engine::Subscription(engine().scenes().sceneLoaded, [this](const std::string& name) {
        if (state == 1 && !engine().resources().exists(engine::Resources::scenePath(name))) SceneLoadFailed();
    });
}

void TransitionCtrl::OnDestroy() {
    // Clears the shared handle only if it still points here, so a curtain that registered later
    // stays reachable.
    if (instance.get() == this) instance.reset();
}

void TransitionCtrl::killTweens() {
    auto& tweens = engine().tweens();
    tweens.killAll(this);
    for (auto* p : pieces())
        if (p) tweens.killAll(&p->rectTransform());
    if (centre) tweens.killAll(&centre->rectTransform());
    if (centreImg) tweens.killAll(centreImg.get());
}

void TransitionCtrl::Gather() {
    if (state != 0) return;
    killTweens();
    auto& tweens = engine().tweens();
    auto list = pieces();
    for (size_t i = 0; i < 4; ++i)
        if (list[i]) tweens.play(engine::tweenPosition(list[i]->rectTransform(), gatherPos[i], kMove));
    if (centreImg) tweens.play(engine::tweenAlpha(*centreImg, 1, kCentre).SetDelay(kCentre));
    if (auto* c = centre.get()) {
        auto& r = c->rectTransform();
        tweens.play(engine::Tween::Sequence()
                        .AppendInterval(kCentre)
                        .Append(engine::tweenScale(r, 1.1f, kCentre))
                        .Append(engine::tweenScale(r, 1.f, kCentreSettle))
                        .SetTarget(&r, c->life()));
        tweens.play(engine::Tween::Sequence()
                        .AppendInterval(kCentre)
                        .Append(engine::tweenRotation(r, -5, kCentre))
                        .Append(engine::tweenRotation(r, 0, kCentreSettle))
                        .SetTarget(&r, c->life()));
    }
    state = 1;
    // The old scene takes no more touches; the next one comes with its input on.
    engine().eventSystem().setEnabled(false);
}

void TransitionCtrl::Separat() {
    if (state != 1) return;
    // Stops a closing move still under way, so the two directions do not pull the same pieces;
    // opening starts from wherever they are.
    killTweens();
    auto& tweens = engine().tweens();
    auto list = pieces();
    // The curtain counts as open only once the last piece is back.
    auto open = engine::Tween::Sequence();
    for (size_t i = 0; i < 4; ++i)
        if (list[i]) open.Insert(kOpenDelay, engine::tweenPosition(list[i]->rectTransform(), separatePos[i], kMove));
    // An empty step at 0.65 s, where the moves end, so the sequence spans that time even when
    // pieces are missing.
    open.Insert(kOpenDelay + kMove, engine::Tween());
    engine::Handle<TransitionCtrl> self(this);
    tweens.play(std::move(open.SetTarget(this, life()).OnComplete([self] {
        if (self) self->state = 0;
    })));
    if (centreImg) tweens.play(engine::tweenAlpha(*centreImg, 0, kCentre));
    if (auto* c = centre.get()) {
        tweens.play(engine::tweenScale(c->rectTransform(), 0.8f, kCentre));
        tweens.play(engine::tweenRotation(c->rectTransform(), 10, kCentre));
    }
}

// The name is taken by value because the coroutine outlives the caller's string view.
engine::Task TransitionCtrl::loadAfterDelay(std::string name) {
    co_await engine::WaitSeconds{kLoadDelay};
    PreLoading::instance().loadScene(name);
}

void TransitionCtrl::LoadSceneBehindCurtain(std::string_view name) {
    TransitionCtrl* curtain = instance.get();
    if (!curtain) {
        PreLoading::instance().loadScene(name);
        return;
    }
    curtain->Gather();
    // Drops a load still waiting, so after two quick requests only the later scene loads.
    curtain->pendingLoad_.stop();
    curtain->pendingLoad_ = curtain->StartCoroutine(curtain->loadAfterDelay(std::string(name)));
}

void TransitionCtrl::SceneLoadFailed() {
    if (!GameContext::IsSet()) return;
    GameContext::engine().eventSystem().setEnabled(true);
    if (auto* curtain = instance.get()) curtain->Separat();
}
