/*
 * Start sizes the background once, to the smallest 1080:1920 rectangle that covers the canvas.
 */
#include "game/core/ui/layout/BackgroundAdjust.h"

namespace {
constexpr engine::Vec2 kPicture{1080, 1920};
constexpr float kPictureRatio = 1.7777778f;
}  // namespace

engine::Vec2 BackgroundAdjust::CoverSize(engine::Vec2 canvas) {
    if (!(canvas.x > 0 && canvas.y > 0)) return kPicture;
    // A 1080x2400 canvas has ratio 2.22, so its height leads and the width becomes 1350.
    if (canvas.y / canvas.x >= kPictureRatio) return {canvas.y / kPicture.y * kPicture.x, canvas.y};
    return {canvas.x, canvas.x / kPicture.x * kPicture.y};
}

void BackgroundAdjust::Start() {
    if (!canvasRect || !backgroundRect) return;
    backgroundRect->rectTransform().setSize(CoverSize(canvasRect->rectTransform().size()));
}
