/*
 * Cuts one image into named sprites as told by a JSON frame list. The list as a whole is checked
 * first, then each frame on its own, so one bad entry costs only that frame. A frame that passes
 * gets its own part of the bitmap and a rect rebased to that part, and is stored under its name
 * for lookup by frame.
 */
#include "engine/ui/SpriteSet.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr std::string_view kTag = "Sprites";

RectF rectFrom(const nlohmann::json& j) {
    // Throws a JSON exception so that cut handles a wrong shape and a wrong element type in the
    // same catch.
    if (!j.is_array() || j.size() != 4)
        throw nlohmann::json::type_error::create(302, "expected [x, y, w, h]", &j);
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

bool inside(const RectF& r, const LazyBitmap& bitmap) {
    return !r.empty() && r.x >= 0 && r.y >= 0 && r.right() <= float(bitmap.width()) &&
           r.bottom() <= float(bitmap.height());
}
}  // namespace

std::shared_ptr<const SpriteSet> SpriteSet::cut(std::string name, BitmapPtr bitmap,
                                                const nlohmann::json& frameList) {
    return cut(std::move(name), LazyBitmap(std::move(bitmap)), frameList);
}

std::shared_ptr<const SpriteSet> SpriteSet::cut(std::string name, LazyBitmap bitmap,
                                                const nlohmann::json& frameList) {
    // Asking a still encoded image whether it exists would decode it; its header said so already.
    const bool noImage = bitmap.decoded() && !bitmap;
    if (noImage || !frameList.is_object() || !frameList.contains("frames") ||
        !frameList["frames"].is_object()) {
        Log::error(kTag, "sprite set '" + name + "' has no image or no \"frames\" object");
        return nullptr;
    }
    auto set = std::make_shared<SpriteSet>();
    float pixelsPerUnit = 100;
    // A value that is absent, not a number or not positive leaves the default of 100.
    if (auto ppu = frameList.find("pixelsPerUnit"); ppu != frameList.end() && ppu->is_number() && *ppu > 0)
        pixelsPerUnit = ppu->get<float>();
    for (auto& [frameName, entry] : frameList["frames"].items()) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name + "#" + frameName;
        sprite->pixelsPerUnit = pixelsPerUnit;
        try {
            // Both forms are accepted, a bare rectangle or an object; at() throws when the object
            // has no "rect", which also ends in the catch below.
            sprite->rect = rectFrom(entry.is_object() ? entry.at("rect") : entry);
            if (entry.is_object() && entry.contains("border"))
                sprite->border = entry["border"].get<SpriteBorder>();
        } catch (const nlohmann::json::exception&) {
            Log::error(kTag, "sprite set '" + name + "': frame '" + frameName + "' is malformed; left out");
            continue;
        }
        if (!inside(sprite->rect, bitmap)) {
            Log::error(kTag, "sprite set '" + name + "': frame '" + frameName +
                                 "' lies outside the image; left out");
            continue;
        }
        // The frame's own pixels (whole texels around its rectangle) are cut when first used.
        const RectF r = sprite->rect;
        // Rounded outwards so partly covered texels are kept: x 10.5 with width 4 gives left 10
        // and right 15, a part 5 texels wide.
        const int left = int(std::floor(r.x)), top = int(std::floor(r.y));
        const int right = int(std::ceil(r.right())), bottom = int(std::ceil(r.bottom()));
        sprite->bitmap = bitmap.part({left, top, right - left, bottom - top});
        // The rect is now relative to the part, so x 10.5 becomes 0.5; the size stays fractional.
        sprite->rect = {r.x - float(left), r.y - float(top), r.w, r.h};
        set->frames_[frameName] = std::move(sprite);
    }
    // Moved only after the loop, which still needs the name for sprite names and messages and the
    // bitmap for cutting.
    set->name_ = std::move(name);
    set->bitmap_ = std::move(bitmap);
    return set;
}

SpritePtr SpriteSet::frame(std::string_view frameName) const {
    // The map's transparent comparison finds a string_view without building a string.
    auto it = frames_.find(frameName);
    return it == frames_.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteSet::frameNames() const {
    std::vector<std::string> names;
    // The names come out in the map's sorted order, not in that of the frame list.
    for (auto& [n, s] : frames_) names.push_back(n);
    return names;
}

}  // namespace engine
