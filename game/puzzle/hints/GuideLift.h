#pragma once
// Board objects a guide lifts above the overlay: each remembers its parent and sibling index, and
// goes back exactly there (the last lifted first, so the indexes still hold).
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

class GuideLift {
public:
    // Moves `object` under `guide`, keeping where it shows on screen; first or last child.
    void lift(engine::GameObject* object, engine::GameObject& guide, bool first = false);
    // Everything lifted goes back; objects destroyed meanwhile are skipped.
    void restore();
    bool empty() const { return lifted_.empty(); }

    // The text label at `path` under `panel` shows the UI text `key` (the panels' fixed texts).
    static void showText(engine::GameObject& panel, std::string_view path, std::string_view key);
    // The guides' hand: from 1.05 down to 0.95 and back in a second, without end.
    static engine::TweenHandle handPulse(engine::GameObject& hand);

private:
    struct Lifted {
        engine::Handle<engine::GameObject> object, parent;
        int sibling = 0;
    };
    std::vector<Lifted> lifted_;
};
