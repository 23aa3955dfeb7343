/*
 * Keeps a list of timers that Update advances once a frame. The static DelayCallBack overloads get
 * the manager from Instance and pass on to _DelayCallBack, which sets up an idle timer or a new
 * one and returns a reference to it. Because stopped timers are reused, a reference kept after its
 * timer has ended may later control somebody else's call.
 */
#include "game/core/util/DelayManager.h"

#include <exception>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/state/GameContext.h"

namespace {
constexpr std::string_view kTag = "DelayManager";
}

void DelayManager::DelayFun::SetUp(float delay_, DelSendMsg callBack_, unsigned loop_, bool ignorePause_,
                                   std::vector<engine::LifeRef> dependence_) {
    delay = delay_;
    callBack = std::move(callBack_);
    loop = loop_;
    ignorePause = ignorePause_;
    dependence = std::move(dependence_);
    isPause = false;
    timer = 0;
    isRun = true;
    ++setUps;
}

void DelayManager::DelayFun::Stop() {
    isRun = false;
    callBack = nullptr;
    dependence.clear();
}

void DelayManager::DelayFun::Run(float frameTime) {
    // A paused timer keeps the time it has gathered and goes on from there.
    if (!isRun || (isPause && !ignorePause)) return;
    // Tested before this frame's time is added. With a delay of 1 and frames of 0.5 the timer
    // stands at 0, 0.5, 1 and 1.5 on entry, so the fourth call fires.
    if (timer > delay) {
        timer = 0;
        // Dependences are looked at only when the timer is due. A null entry counts as destroyed.
        for (auto& life : dependence)
            if (!life || !life->alive) {
                Stop();
                return;
            }
        // A copy: the callback may stop this timer or set up a new one in its place.
        DelSendMsg fire = callBack;
        unsigned before = setUps;
        // Exceptions end here, so the remaining timers still get their turn in this frame.
        try {
            if (fire) fire();
        } catch (const std::exception& e) {
            engine::Log::error(kTag, std::string("a delayed call threw: ") + e.what());
        } catch (...) {
            engine::Log::error(kTag, "a delayed call threw");
        }
        // The callback set this timer up anew, so the new loop count and time must not be touched.
        if (setUps != before) return;
        // A loop of 0 skips the countdown and goes on forever; 1 drops to 0 and stops.
        if (isRun && loop != 0 && --loop == 0) Stop();
    }
    timer += frameTime;
}

DelayManager& DelayManager::Instance() {
    if (DelayManager* existing = instance.get()) return *existing;
    auto& engine = GameContext::engine();
    engine::GameObject* object = engine.createObject("DelayManager");
    auto* manager = object->AddComponent<DelayManager>();
    manager->DontDestroy();
    return *manager;
}

DelayManager::DelayFun& DelayManager::DelayCallBack(float delay, DelSendMsg callBack, Dependence dependence) {
    return Instance()._DelayCallBack(delay, std::move(callBack), 1, false, dependence);
}

DelayManager::DelayFun& DelayManager::DelayCallBack(float delay, DelSendMsg callBack, unsigned loop,
                                                    Dependence dependence) {
    return Instance()._DelayCallBack(delay, std::move(callBack), loop, false, dependence);
}

DelayManager::DelayFun& DelayManager::DelayCallBack(float delay, DelSendMsg callBack, unsigned loop,
                                                    bool ignorePause, Dependence dependence) {
    return Instance()._DelayCallBack(delay, std::move(callBack), loop, ignorePause, dependence);
}

DelayManager::DelayFun& DelayManager::_DelayCallBack(float delay, DelSendMsg callBack, unsigned loop,
                                                     bool ignorePause, Dependence dependence) {
    DelayFun* timer = nullptr;
    for (auto& t : runList)
        if (!t->isRun) {
            timer = t.get();
            break;
        }
    if (!timer) timer = runList.emplace_back(std::make_unique<DelayFun>()).get();

    std::vector<engine::LifeRef> lives;
    for (const engine::Lifetime* object : dependence) lives.push_back(object ? object->life() : nullptr);
    // With no dependence given, the timer depends on the manager itself.
    if (lives.empty()) lives.push_back(life());
    timer->SetUp(delay, std::move(callBack), loop, ignorePause, std::move(lives));
    timer->setUpFrame = engine().time().frameCount;
    return *timer;
}

void DelayManager::DontDestroy() {
    engine().DontDestroyOnLoad(&gameObject());
}

void DelayManager::DestroySelf() {
    engine::Destroy(&gameObject());
}

void DelayManager::PasueAll() {
    // Idle timers are marked too, but SetUp clears the mark, so a call added later starts
    // unpaused.
    for (auto& t : runList) t->Pause();
}

void DelayManager::UnPasueAll() {
    for (auto& t : runList) t->UnPause();
}

void DelayManager::StopAll() {
    for (auto& t : runList) t->Stop();
}

void DelayManager::Awake() {
    // The first manager keeps the handle; a later one does not replace it.
    if (!instance) instance = this;
}

void DelayManager::Update() {
    float frameTime = engine().time().unscaledDeltaTime;
    long long frame = engine().time().frameCount;
    // By index: a callback may add timers, which start counting with the next frame.
    for (size_t i = 0; i < runList.size(); ++i)
        if (runList[i]->setUpFrame != frame) runList[i]->Run(frameTime);
}

void DelayManager::OnDestroy() {
    // Only the registered manager clears the handle, so the end of another one leaves Instance
    // unchanged.
    if (instance.get() == this) instance.reset();
}
