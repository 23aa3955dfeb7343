#pragma once
// A tween is a value: a timed change made through a setter, or a sequence of tweens and callbacks
// laid out in time. It is built, then handed to a TweenManager to play. What it changes is reached
// only through its setter; its optional target (a key and a life) lets the manager kill all tweens
// of an object, and a tween whose target is gone stops without touching it.
//
//   Tween::Sequence()
//       .Append(tweenFloat(getX, setX, 5, 0.3).SetEase(Ease::OutBack))
//       .Join(tweenFloat(getAlpha, setAlpha, 1, 0.2))
//       .AppendInterval(0.5)
//       .AppendCallback([] { ... })
//       .SetLoops(2, LoopType::Yoyo);
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,      // every loop plays from the start again
    Yoyo,         // every other loop plays backwards
    Incremental,  // every loop carries on from where the previous one ended
};

class Tween {
public:
    // Receives the eased progress: 0 at the start, 1 at the end. Incremental loops count on past 1
    // (loop + progress), so an interpolation keeps moving onward.
    using Setter = std::function<void(float)>;
    // Makes the setter when the tween starts, from values read at that moment; `relative` asks for
    // the end value to be taken as an offset from the start value.
    using Binder = std::function<Setter(bool relative)>;
    using Callback = std::function<void()>;

    Tween() = default;  // does nothing and takes no time
    Tween(double duration, Setter setter);
    static Tween Bound(double duration, Binder binder);
    static Tween Sequence();

    // Tweens ease out (quadratic) unless told otherwise; sequences run linearly.
    Tween& SetEase(Ease ease);
    // Waits this long (once, before the first loop) before starting.
    Tween& SetDelay(double seconds);
    // A count of loops, or -1 for endless.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value (typed tweens).
    Tween& SetRelative(bool relative = true);
    // Runs in unscaled time. Counts for the tween that is played; nested ones follow their sequence.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // The key is what TweenManager::killAll(key) matches on the played tween; the life (may be null)
    // also silences a nested tween whose target is gone while the rest of its sequence plays on.
    Tween& SetTarget(const void* key, const LifeRef& life);
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnComplete(Callback callback);

    // Sequence building. Append places at the current end, Join at the start of the item placed
    // last, Insert at a given time. Nested tweens keep their own delay, loops and ease; an endless
    // one plays once.
    Tween& Append(Tween tween);
    Tween& Join(Tween tween);
    Tween& Insert(double at, Tween tween);
    Tween& AppendInterval(double seconds);
    Tween& AppendCallback(Callback callback);
    Tween& InsertCallback(double at, Callback callback);

    // One loop, without the delay.
    double Duration() const { return duration_; }
    // Delay and every loop; infinite for endless loops.
    double TotalDuration() const;
    const void* targetKey() const { return targetKey_; }
    bool targetDead() const;
    bool ignoresTimeScale() const { return ignoreTimeScale_; }

private:
    friend class ActiveTween;
    enum class Kind { Leaf, Sequence, Callback };

    // How one call into the playback goes: whether callbacks fire (not while a looping sequence
    // silently rewinds), the loop offset of an incremental parent, and the flag that stops the pass
    // once the playing tween is killed from inside one of its callbacks.
    struct Step {
        bool events = true;
        float offset = 0;
        const bool* halted = nullptr;
    };

    // Plays to `elapsed` seconds since this tween was played (delay included).
    void seek(double elapsed, const Step& step);
    // Jumps to the end of the last loop (of the current one when endless) and completes.
    void completeNow(const Step& step);
    bool completed() const { return completed_; }

    bool isSequence(const char* operation) const;
    void place(double at, Tween item, const char* operation);
    bool begin(const Step& step);
    void finish(const Step& step);
    int effectiveLoops() const;
    std::pair<long long, double> loopAt(double time) const;
    double phase(long long loop, double within) const;
    double innerTime(long long loop, double within) const;
    void renderAt(long long loop, double within, const Step& step);
    void renderLeaf(long long loop, double within, const Step& step);
    void moveLoops(long long loop, double within, const Step& step);
    void moveInner(double to, const Step& step);
    Step loopStep(const Step& step, long long loop, bool events) const;
    static bool halted(const Step& step);
    static void fire(const Callback& callback, const Step& step);

    // What it is
    Kind kind_ = Kind::Leaf;
    double duration_ = 0;
    double delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool relative_ = false;
    bool ignoreTimeScale_ = false;
    const void* targetKey_ = nullptr;
    WeakLife targetLife_;
    bool hasTargetLife_ = false;
    Binder binder_;
    Callback onStart_, onUpdate_, onComplete_;
    Callback call_;                // a callback item of a sequence
    double start_ = 0;             // where it sits in its sequence
    std::vector<Tween> children_;  // sorted by start, insertion order among equals
    double lastStart_ = 0;         // where Join places

    // How far it has played
    Setter setter_;
    bool started_ = false;
    bool completed_ = false;
    bool positioned_ = false;
    double position_ = 0;
    float positionOffset_ = 0;
    long long loop_ = 0;
    bool innerStarted_ = false;
    bool innerFresh_ = true;  // the inner time has not moved since (re)starting: items at 0 are still due
    double inner_ = 0;        // a sequence's own time within the current loop
};

}  // namespace engine
