/*
 * Derives one scale from the screen and reference sizes, then uses it both to size the root rect
 * and to convert points, which keeps layout and touch positions in agreement.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

float Canvas::scaleFactor() const {
    Vec2 screen = engine().screenSize();
    // Falling back to 1 keeps zero sizes out of the logarithms and the callers' divisions.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Geometric blend of the width and height ratios, so half-way matching is fair to both.
    float logW = std::log2(screen.x / referenceResolution.x);
    // A 1080x2400 screen against 1080x1920 has ratios 1 and 1.25; a match of 0.5 gives their
    // geometric mean, about 1.118.
    float logH = std::log2(screen.y / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    return std::pow(2.f, logW + (logH - logW) * match);
}

void Canvas::fit() {
    if (gameObject().parent()) return;  // nested canvases follow their parent
    float scale = scaleFactor();
    Vec2 screen = engine().screenSize();
    auto& t = rectTransform();
    t.anchorMin = t.anchorMax = {0.5f, 0.5f};
    t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = {0, 0};
    // Both anchors share one point, so sizeDelta is the full size.
    t.sizeDelta = screen / scale;
    t.localScale = {1, 1};
    t.localRotation = 0;
}

Vec2 Canvas::screenToCanvas(Vec2 p) const {
    Vec2 screen = engine().screenSize();
    float scale = scaleFactor();
    return {(p.x - screen.x / 2) / scale, (screen.y / 2 - p.y) / scale};
}

Vec2 Canvas::canvasToScreen(Vec2 p) const {
    Vec2 screen = engine().screenSize();
    float scale = scaleFactor();
    return {p.x * scale + screen.x / 2, screen.y / 2 - p.y * scale};
}

}  // namespace engine
