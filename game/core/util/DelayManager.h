#pragma once
// Delayed callbacks advanced by the frame loop in unscaled frame time. The manager lives on a
// persistent object, so timers keep running across scene loads. Callbacks run on the main thread.
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/state/Callbacks.h"

class DelayManager : public engine::Component {
    ORVANTA_COMPONENT(DelayManager)
public:
    // Objects a timer depends on: once any of them is destroyed, the timer stops without firing.
    using Dependence = std::initializer_list<const engine::Lifetime*>;

    class DelayFun {
    public:
        bool IsRun() const { return isRun; }
        void SetUp(float delay, DelSendMsg callBack, unsigned loop, bool ignorePause,
                   std::vector<engine::LifeRef> dependence);
        void Pause() { isPause = true; }
        void UnPause() { isPause = false; }
        void Stop();
        // One frame: fires when more than `delay` seconds had gathered before this frame.
        void Run(float frameTime);

    private:
        friend class DelayManager;
        bool isRun = false;
        std::vector<engine::LifeRef> dependence;
        float delay = 0;
        unsigned loop = 0;  // firings left; 0 fires forever
        DelSendMsg callBack;
        float timer = 0;
        bool isPause = false;
        bool ignorePause = false;
        long long setUpFrame = -1;  // counts frame time from the next frame on
        unsigned setUps = 0;        // tells a callback that stopped and reused its own timer
    };

    // The manager; created on a new persistent object "DelayManager" when there is none.
    static DelayManager& Instance();
    // Fires once, `delay` seconds from now; not while paused.
    static DelayFun& DelayCallBack(float delay, DelSendMsg callBack, Dependence dependence = {});
    // Fires `loop` times (0: forever), every `delay` seconds.
    static DelayFun& DelayCallBack(float delay, DelSendMsg callBack, unsigned loop,
                                   Dependence dependence = {});
    static DelayFun& DelayCallBack(float delay, DelSendMsg callBack, unsigned loop, bool ignorePause,
                                   Dependence dependence = {});

    void DontDestroy();
    void DestroySelf();
    void PasueAll();
    void UnPasueAll();
    void StopAll();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    DelayFun& _DelayCallBack(float delay, DelSendMsg callBack, unsigned loop, bool ignorePause,
                             Dependence dependence);

    static inline engine::Handle<DelayManager> instance;
    // Timers are reused once idle; each has a fixed address, so callers may keep a reference.
    std::vector<std::unique_ptr<DelayFun>> runList;
};
