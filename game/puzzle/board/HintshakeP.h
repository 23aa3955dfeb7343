#pragma once
// The hint button's call for attention: a steady glow, and a shake after 5 wrong words in a row
// or 12 seconds without lifting the finger. The counters are shared by every board; the skins
// hintBtnshake (classic: shakes sideways) and theme_hintshake (theme: a swinging lamp) draw it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class HintshakeP : public engine::Component {
public:
    static constexpr int kIdleSeconds = 12;
    static constexpr int kWrongWords = 5;

    engine::Handle<engine::Image> yim;
    engine::Handle<engine::Text> hinttext;
    engine::TweenHandle ying;

    static inline int timenum = kIdleSeconds;
    static inline int cuowunum = 0;

    static void clear();

    void fields(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The one-second tick of the idle count.
    void timeMove();
    // Shakes once: the counters are cleared as it starts, so one trigger gives one shake.
    void trigger();
    // Shakes started since the button was created.
    int shakes() const { return shakes_; }

protected:
    virtual void shake() {}
    virtual engine::Tween glow() = 0;
    virtual void glowPaused() {}
    void startGlow();

private:
    engine::Task ticks();
    engine::Event<bool>::Id overlaySub_ = 0;
    bool subscribed_ = false;
    int shakes_ = 0;
};

class hintBtnshake : public HintshakeP {
    ORVANTA_COMPONENT(hintBtnshake)
public:
    engine::Vec2 v;

    void Start() override;

protected:
    void shake() override;
    engine::Tween glow() override;

private:
    engine::TweenHandle shaking_;
};

class theme_hintshake : public HintshakeP {
    ORVANTA_COMPONENT(theme_hintshake)
public:
    engine::Handle<engine::GameObject> deng;

    void fields(engine::Fields& f) override;
    void Start() override;

protected:
    void shake() override;
    engine::Tween glow() override;
    void glowPaused() override;

private:
    engine::TweenHandle shaking_;
};
