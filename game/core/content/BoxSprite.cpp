/*
 * Loads the chapter-box frames in a coroutine that waits for each request before starting the
 * next, which keeps the list in frame order.
 */
#include "game/core/content/BoxSprite.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "game/core/state/GameContext.h"

std::string BoxSprite::FramePath(int frame) {
    char name[16];
    // Frame 7 gives "c_00007"; even the longest int fits the buffer.
    std::snprintf(name, sizeof name, "c_%05d", frame);
    return "quelt/box_animation_images/" + std::string(name);
}

engine::Task BoxSprite::LoadBoxSprite() {
    if (!GameContext::IsSet()) co_return;
    for (int frame = 0; frame < kFrames; ++frame) {
        auto request = GameContext::engine().resources().loadSpriteAsync(FramePath(frame));
        co_await request;
        // After a missing frame, later sprites sit one index lower than their frame number.
        if (request->sprite())
            boxJumpSpriteList.push_back(request->sprite());
        else
            engine::Log::error("BoxSprite", "box frame " + FramePath(frame) + " is missing");
    }
}
