/*
 * Keeps nested clips already intersected with those below, so the top entry alone is the visible
 * area and popping brings back the outer one.
 */
#include "engine/render/ClipStack.h"

#include "engine/core/Log.h"

namespace engine {

void ClipStack::push(RectF rect) {
    // A negative size becomes zero before intersecting; the corner is kept.
    if (rect.w < 0 || rect.h < 0) rect = {rect.x, rect.y, 0, 0};
    clips_.push_back(clips_.empty() ? rect : clips_.back().intersect(rect));
}

bool ClipStack::pop() {
    if (clips_.empty()) {
        Log::warning("Renderer", "popClip without a matching pushClip");
        return false;
    }
    clips_.pop_back();
    return true;
}

bool ClipStack::reset() {
    bool leftOver = !clips_.empty();
    clips_.clear();
    return leftOver;
}

std::optional<RectF> ClipStack::current() const {
    if (clips_.empty()) return std::nullopt;
    return clips_.back();
}

}  // namespace engine
