/*
 * Makes sprites that cover a whole bitmap, reads borders from JSON and maps points of a sprite to
 * texture coordinates.
 */
#include "engine/ui/Sprite.h"

namespace engine {

void from_json(const nlohmann::json& j, SpriteBorder& b) {
    if (!j.is_array() || j.size() != 4)
        throw nlohmann::json::type_error::create(302, "expected a border [left, bottom, right, top]", &j);
    b = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

std::shared_ptr<const Sprite> Sprite::whole(std::string name, BitmapPtr bitmap) {
    return whole(std::move(name), LazyBitmap(std::move(bitmap)));
}

std::shared_ptr<const Sprite> Sprite::whole(std::string name, LazyBitmap bitmap) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    // Must run before the bitmap is moved from below; without a width the rect keeps its default.
    if (bitmap.width() > 0) sprite->rect = {0, 0, float(bitmap.width()), float(bitmap.height())};
    sprite->bitmap = std::move(bitmap);
    return sprite;
}

PointF Sprite::uvAt(Vec2 fraction) const {
    // Without a bitmap size to divide by, the sprite counts as the whole texture.
    if (bitmap.width() <= 0 || bitmap.height() <= 0) return {fraction.x, 1 - fraction.y};
    // Fractions count up from the bottom but bitmap rows count down, hence 1 - y.
    return {(rect.x + fraction.x * rect.w) / float(bitmap.width()),
            (rect.y + (1 - fraction.y) * rect.h) / float(bitmap.height())};
}

}  // namespace engine
