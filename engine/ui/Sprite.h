#pragma once
// A drawable part of a bitmap: the whole image, or one frame of a sprite set. Sprites are shared
// as std::shared_ptr<const Sprite> and never change once made.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/LazyBitmap.h"

namespace engine {

// Widths of the edges that keep their size when a sliced image stretches (pixels).
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    bool operator==(const SpriteBorder&) const = default;
};

// [left, bottom, right, top]
void from_json(const nlohmann::json& j, SpriteBorder& b);

struct Sprite {
    // Resource path, with "#frame" for frames of a set; images save it as their sprite reference.
    std::string name;
    LazyBitmap bitmap;  // decoded when first drawn or read
    RectF rect;  // the part of the bitmap, in pixels from its top-left corner
    float pixelsPerUnit = 100;
    SpriteBorder border;

    // The whole bitmap as one sprite.
    static std::shared_ptr<const Sprite> whole(std::string name, BitmapPtr bitmap);
    static std::shared_ptr<const Sprite> whole(std::string name, LazyBitmap bitmap);

    Vec2 size() const { return {rect.w, rect.h}; }
    // Normalised texture coordinates of a point given as fractions of the sprite (y-up, as UI space).
    PointF uvAt(Vec2 fraction) const;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
