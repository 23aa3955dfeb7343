#pragma once
// Nested clip rectangles: each push narrows the visible area to its overlap with the one below.
#include <optional>
#include <vector>

#include "engine/render/Types.h"

namespace engine {

class ClipStack {
public:
    void push(RectF rect);
    // False (and a log line) when there is nothing to pop.
    bool pop();
    // Forgets every clip; true when some were left over (the frame pushed more than it popped).
    bool reset();

    // The visible area, or nullopt when nothing clips.
    std::optional<RectF> current() const;
    bool clipsEverything() const { return !clips_.empty() && clips_.back().empty(); }
    size_t depth() const { return clips_.size(); }

private:
    std::vector<RectF> clips_;
};

}  // namespace engine
