#pragma once
// The leaf of a wheel key of the second theme look (and of a swipe-row key): grows frame by frame
// and withers back, one frame every 0.02 seconds, from wherever it is.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class Theme_LeafAnim : public engine::Component {
    ORVANTA_COMPONENT(Theme_LeafAnim)
public:
    static constexpr const char* kFramesPath = "Sprite/KeyLeaf";
    static constexpr double kFrameSeconds = 0.02;
    // The frames, shared by every leaf of the process once loaded.
    static inline std::vector<engine::SpritePtr> LeafImgs;

    int index = 0;

    void Awake() override;
    void Grow();
    void Degenerate();

private:
    engine::Task growing();
    engine::Task withering();
    void show(int frame);
    int clampedIndex() const;

    engine::Handle<engine::Image> image_;
    engine::TaskHandle running_;
};
