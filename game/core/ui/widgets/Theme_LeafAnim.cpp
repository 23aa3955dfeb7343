/*
 * Steps through a shared list of leaf sprites in a coroutine, with `index` carrying the position
 * from one run to the next. Growing and withering each stop the running coroutine first, so the
 * two never move the index together.
 */
#include "game/core/ui/widgets/Theme_LeafAnim.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/SpriteSet.h"

void Theme_LeafAnim::Awake() {
    image_ = gameObject().GetComponent<engine::Image>();
    // The list is static, so a leaf that wakes after it has been filled skips the loading.
    if (!LeafImgs.empty()) return;
    if (auto set = engine().resources().loadSpriteSet(kFramesPath))
        for (auto& name : set->frameNames()) LeafImgs.push_back(set->frame(name));
}

int Theme_LeafAnim::clampedIndex() const { return std::clamp(index, 0, std::max(int(LeafImgs.size()) - 1, 0)); }

void Theme_LeafAnim::show(int frame) {
    if (image_ && frame >= 0 && size_t(frame) < LeafImgs.size()) image_->setSprite(LeafImgs[size_t(frame)]);
}

void Theme_LeafAnim::Grow() {
    running_.stop();
    running_ = StartCoroutine(growing());
}

void Theme_LeafAnim::Degenerate() {
    running_.stop();
    running_ = StartCoroutine(withering());
}

engine::Task Theme_LeafAnim::growing() {
    co_await engine::NextFrame{};
    // A finished growth leaves the index one past the end and a finished withering leaves it at
    // -1. With 5 frames, 5 becomes 4 and -1 becomes 0.
    index = clampedIndex();
    while (index < int(LeafImgs.size())) {
        show(index++);
        co_await engine::WaitSeconds{kFrameSeconds};
    }
}

engine::Task Theme_LeafAnim::withering() {
    co_await engine::NextFrame{};
    index = clampedIndex();
    while (index >= 0) {
        show(index--);
        co_await engine::WaitSeconds{kFrameSeconds};
    }
    gameObject().SetActive(false);
}
