#pragma once
// The 50 frames of the chapter-box animation, "quelt/box_animation_images/c_00000" to
// "c_00049", loaded once at start-up.
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "engine/ui/Sprite.h"

class BoxSprite {
public:
    static constexpr int kFrames = 50;
    static inline std::vector<engine::SpritePtr> boxJumpSpriteList;

    static std::string FramePath(int frame);
    // Stepwise: one frame a step, each read in the background; a frame that cannot be read is
    // logged and left out.
    static engine::Task LoadBoxSprite();
};
