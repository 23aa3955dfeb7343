/*
 * Builds tweens and works out, for a given elapsed time, which values to set and which callbacks
 * to fire. seek() turns elapsed time into a loop and a time within it; a leaf passes eased
 * progress to its setter, while a sequence moves its inner time and seeks its children, so nesting
 * recurses. Progress is remembered between calls, because a sequence's callbacks fire when a move
 * crosses them. A Step travels down the recursion with the loop offset, the silence of rewinds and
 * the halt flag that lets a kill stop the pass.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "Tween";
constexpr double kBeforeStart = -1;  // position of a tween still waiting out its delay

// Whether moving a sequence's time from `from` to `to` passes a callback placed at `at`. A callback is
// passed once in each direction; a fresh start also passes what sits exactly at its start.
bool passes(double at, double from, double to, bool fresh) {
    // Leaving out the starting point avoids a second firing: a callback at 1 fires on the move
    // from 0.9 to 1, but not on the next one from 1 to 1.2.
    if (to >= from) return (fresh ? at >= from : at > from) && at <= to;
    return at >= to && at < from;
}

}  // namespace

Tween::Tween(double duration, Setter setter) : duration_(std::max(0.0, duration)) {
    // Wrapped as a binder so that begin() has one path for both kinds; `relative` has no effect
    // here. Without a setter the tween only spends time.
    if (setter) binder_ = [setter = std::move(setter)](bool) { return setter; };
}

Tween Tween::Bound(double duration, Binder binder) {
    Tween tween;
    tween.duration_ = std::max(0.0, duration);
    tween.binder_ = std::move(binder);
    return tween;
}

Tween Tween::Sequence() {
    Tween tween;
    tween.kind_ = Kind::Sequence;
    tween.ease_ = Ease::Linear;
    return tween;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    delay_ = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    // Any negative count means endless, and 0 becomes 1.
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}

Tween& Tween::SetTarget(const void* key, const LifeRef& life) {
    targetKey_ = key;
    targetLife_ = life;
    // Tells "no life given" from "life gone": locking the weak reference yields nothing in both
    // cases, and only the second means dead.
    hasTargetLife_ = static_cast<bool>(life);
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::Append(Tween tween) {
    place(duration_, std::move(tween), "Append");
    return *this;
}

Tween& Tween::Join(Tween tween) {
    place(lastStart_, std::move(tween), "Join");
    return *this;
}

Tween& Tween::Insert(double at, Tween tween) {
    place(at, std::move(tween), "Insert");
    return *this;
}

Tween& Tween::AppendInterval(double seconds) {
    if (isSequence("AppendInterval")) {
        // Taken before the duration grows, so a Join after an interval starts together with the
        // interval.
        lastStart_ = duration_;
        duration_ += std::max(0.0, seconds);
    }
    return *this;
}

Tween& Tween::AppendCallback(Callback callback) {
    return InsertCallback(duration_, std::move(callback));
}

Tween& Tween::InsertCallback(double at, Callback callback) {
    Tween item;
    item.kind_ = Kind::Callback;
    item.call_ = std::move(callback);
    place(at, std::move(item), "InsertCallback");
    return *this;
}

double Tween::TotalDuration() const {
    const int loops = effectiveLoops();
    // With an infinite total, seek() never clamps the position or finishes the tween.
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay_ + duration_ * loops;
}

bool Tween::targetDead() const {
    if (!hasTargetLife_) return false;
    const LifeRef life = targetLife_.lock();
    return !life || !life->alive;
}

bool Tween::isSequence(const char* operation) const {
    if (kind_ == Kind::Sequence) return true;
    Log::warning(kTag, std::string(operation) + " needs a sequence; ignored");
    return false;
}

// Gives the item its start and stretches the sequence to cover it. Appending 0.3 s to an empty
// sequence and joining 0.5 s puts both at 0 with a duration of 0.5, where the next Append lands. A
// callback takes no time, yet one inserted past the end still lengthens the sequence.
void Tween::place(double at, Tween item, const char* operation) {
    if (!isSequence(operation)) return;
    if (item.loops_ < 0) {
        Log::warning(kTag, "an endless tween cannot be nested in a sequence; it plays once");
        // Must come before TotalDuration() is read below, or the sequence itself would become
        // infinite.
        item.loops_ = 1;
    }
    item.start_ = std::max(0.0, at);
    lastStart_ = item.start_;
    duration_ = std::max(duration_, item.start_ + item.TotalDuration());
    // upper_bound goes past equal starts, so callbacks placed at the same time fire in the order
    // they were added when playing forwards.
    const auto after =
        std::upper_bound(children_.begin(), children_.end(), item.start_,
                         [](double start, const Tween& child) { return start < child.start_; });
    children_.insert(after, std::move(item));
}

void Tween::seek(double elapsed, const Step& step) {
    const double total = TotalDuration();
    const double position = elapsed < delay_ ? kBeforeStart : std::min(elapsed, total);
    // Sequences seek their items on every move, even those long finished or not yet due; this
    // keeps such items from setting values and firing OnUpdate again. The offset counts too, since
    // an incremental parent changes the value at an unchanged position.
    if (positioned_ && position == position_ && step.offset == positionOffset_) return;
    positioned_ = true;
    position_ = position;
    positionOffset_ = step.offset;
    if (position == kBeforeStart) {
        if (started_) renderAt(0, 0, step);  // rewound by a parent: back to the start values
        // Lets OnComplete fire again in the parent's next loop. started_ stays set, so OnStart and
        // the binder run only once.
        completed_ = false;
        return;
    }
    if (!begin(step)) return;
    const auto [loop, within] = loopAt(position - delay_);
    renderAt(loop, within, step);
    if (halted(step)) return;
    fire(onUpdate_, step);
    if (halted(step)) return;
    if (position >= total) {
        finish(step);
    } else {
        completed_ = false;
    }
}

void Tween::completeNow(const Step& step) {
    if (!begin(step)) return;
    const int loops = effectiveLoops();
    // With 3 loops this is loop 2. A yoyo tween with 2 loops ends on a backward one, so completing
    // it lands on the start values.
    const long long last = loops > 0 ? loops - 1 : loop_;
    positioned_ = true;
    position_ = delay_ + duration_ * static_cast<double>(last + 1);
    positionOffset_ = step.offset;
    renderAt(last, duration_, step);
    if (halted(step)) return;
    fire(onUpdate_, step);
    if (halted(step)) return;
    finish(step);
}

bool Tween::begin(const Step& step) {
    if (started_) return true;
    // Set before the binder and OnStart run, so neither is repeated. If the target is already
    // dead, no setter is bound and later renders do nothing.
    started_ = true;
    if (binder_ && !targetDead()) setter_ = binder_(relative_);
    fire(onStart_, step);
    return !halted(step);
}

void Tween::finish(const Step& step) {
    if (completed_) return;
    // Set before the callback, so a finish reached again while it is set does not fire twice.
    completed_ = true;
    fire(onComplete_, step);
}

int Tween::effectiveLoops() const {
    // A tween without duration counts as one loop even when set to endless; otherwise its total
    // would be infinite though no time passes.
    return duration_ > 0 ? loops_ : 1;
}

// The loop a time falls in and the time within that loop; the end of the last loop stays in it.
std::pair<long long, double> Tween::loopAt(double time) const {
    const int loops = effectiveLoops();
    if (duration_ <= 0) return {0, 0};
    // Three loops of 2 s at time 6 give loop 2 at 2 s; the division below would give loop 3 at 0.
    // Time 5 gives loop 2 at 1 s.
    if (loops > 0 && time >= duration_ * loops) return {loops - 1, duration_};
    const double loop = std::floor(time / duration_);
    return {static_cast<long long>(loop), std::clamp(time - loop * duration_, 0.0, duration_)};
}

// The time within a loop as played: yoyo loops run backwards every other time.
double Tween::phase(long long loop, double within) const {
    // In a 2 s yoyo, 0.5 s into loop 1 plays as 1.5 s.
    return loopType_ == LoopType::Yoyo && loop % 2 == 1 ? duration_ - within : within;
}

// A sequence's own time, bent by its ease and kept within the loop so items are passed only once.
double Tween::innerTime(long long loop, double within) const {
    const double played = phase(loop, within);
    if (ease_ == Ease::Linear || duration_ <= 0) return played;
    return std::clamp(evaluateEase(ease_, played / duration_), 0.0, 1.0) * duration_;
}

void Tween::renderAt(long long loop, double within, const Step& step) {
    if (kind_ == Kind::Sequence) {
        moveLoops(loop, within, step);
    } else {
        renderLeaf(loop, within, step);
    }
}

void Tween::renderLeaf(long long loop, double within, const Step& step) {
    loop_ = loop;
    if (!setter_ || targetDead()) return;
    const double eased = duration_ > 0 ? evaluateEase(ease_, phase(loop, within) / duration_) : 1;
    const double increment = loopType_ == LoopType::Incremental ? static_cast<double>(loop) : 0;
    // In loop 2 of an incremental tween, eased progress 0.25 under a parent offset of 1 sets 3.25.
    setter_(static_cast<float>(step.offset + increment + eased));
}

// Walks through every loop between the old and new time, so a long frame skips no callbacks. A
// linear 1 s Restart sequence going from 0.9 to 2.1 moves to 1, silently back to 0, to 1, silently
// to 0, then to 0.1. Yoyo needs no rewind, as each loop begins where the last one ended.
void Tween::moveLoops(long long loop, double within, const Step& step) {
    if (!innerStarted_) {
        innerStarted_ = true;
        loop_ = 0;
        inner_ = 0;
        innerFresh_ = true;
    }
    const bool rewinds = loopType_ != LoopType::Yoyo;
    while (loop_ < loop && !halted(step)) {
        moveInner(innerTime(loop_, duration_), loopStep(step, loop_, true));
        if (rewinds) {
            moveInner(0, loopStep(step, loop_, false));
            // Marks items at time 0 as due again in the new loop.
            innerFresh_ = true;
        }
        ++loop_;
    }
    // Reached when a parent plays backwards: finish the current loop at its start, then jump
    // silently to the end of the one before.
    while (loop_ > loop && !halted(step)) {
        moveInner(innerTime(loop_, 0), loopStep(step, loop_, true));
        if (rewinds) moveInner(duration_, loopStep(step, loop_ - 1, false));
        --loop_;
    }
    if (!halted(step)) moveInner(innerTime(loop, within), loopStep(step, loop, true));
}

void Tween::moveInner(double to, const Step& step) {
    const double from = inner_;
    const bool fresh = innerFresh_;
    if (to == from && !fresh) return;
    inner_ = to;
    innerFresh_ = false;
    // Items do not change while they play (handles reach only the outermost tween), so the loops
    // below stay valid whatever the callbacks do.
    const auto visit = [&](Tween& item) {
        if (item.kind_ != Kind::Callback) {
            // The time may be negative or past the item's end; seek() treats these as before the
            // start and as finished.
            item.seek(to - item.start_, step);
        } else if (passes(item.start_, from, to, fresh)) {
            fire(item.call_, step);
        }
        return !halted(step);
    };
    // Going backwards visits items in reverse, so where several change the same value, the
    // earliest one has the last word.
    if (to >= from) {
        for (Tween& item : children_)
            if (!visit(item)) return;
    } else {
        for (auto item = children_.rbegin(); item != children_.rend(); ++item)
            if (!visit(*item)) return;
    }
}

Tween::Step Tween::loopStep(const Step& step, long long loop, bool events) const {
    Step inner = step;
    if (loopType_ == LoopType::Incremental) inner.offset += static_cast<float>(loop);
    // Once a parent is silent, everything nested below it stays silent.
    inner.events = step.events && events;
    return inner;
}

bool Tween::halted(const Step& step) {
    return step.halted && *step.halted;
}

void Tween::fire(const Callback& callback, const Step& step) {
    // The callback may kill the tween, so callers with more work to do check halted() afterwards.
    if (!step.events || !callback) return;
    // A copy: the callback may replace itself through the tween's handle while it runs.
    const Callback call = callback;
    call();
}

}  // namespace engine
