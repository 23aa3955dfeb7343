#pragma once
// One image cut into named frames, described by a frame list stored next to it
// ("Atlas.png" + "Atlas.json"):
//
//     { "pixelsPerUnit": 100,
//       "frames": { "coin": [x, y, w, h],
//                   "panel": { "rect": [x, y, w, h], "border": [left, bottom, right, top] } } }
//
// Rectangles are pixels from the image's top-left corner. Each frame is a sprite with pixels of its
// own, cut from the image when first used (see LazyBitmap::part); its rect is within them.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/Sprite.h"

namespace engine {

class SpriteSet {
public:
    // Frames that are malformed or reach outside the image are logged and left out; nullptr
    // (logged) when the list has no "frames" object at all.
    static std::shared_ptr<const SpriteSet> cut(std::string name, BitmapPtr bitmap,
                                                const nlohmann::json& frameList);
    static std::shared_ptr<const SpriteSet> cut(std::string name, LazyBitmap bitmap,
                                                const nlohmann::json& frameList);

    const std::string& name() const { return name_; }
    // Decodes the whole image if it is still encoded (and keeps it so): for tools and tests.
    const BitmapPtr& bitmap() const { return bitmap_.ptr(); }
    // The frame of that name, or null.
    SpritePtr frame(std::string_view frameName) const;
    std::vector<std::string> frameNames() const;
    size_t size() const { return frames_.size(); }

private:
    std::string name_;
    LazyBitmap bitmap_;
    std::map<std::string, SpritePtr, std::less<>> frames_;
};

using SpriteSetPtr = std::shared_ptr<const SpriteSet>;

}  // namespace engine
