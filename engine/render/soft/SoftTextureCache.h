#pragma once
// Premultiplied copies of the bitmaps the software renderer draws, made on first use and dropped
// once the bitmap's last owner lets go (bitmaps never change once shared). An image drawn from
// part of a sprite sheet keeps a copy of that part only: a screen showing a few frames of a big
// sheet need not hold a second copy of all of it.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/soft/SoftCanvas.h"

namespace engine {

class SoftTextureCache {
public:
    // The bitmap's pixels, premultiplied; valid until the next dropReleased(). Empty (logged
    // once) for a bitmap whose pixels do not match its size.
    const std::vector<uint32_t>& pixelsOf(const BitmapPtr& bitmap);
    struct Part {
        TextureView view;  // pixels null when the bitmap's do not match its size
        // The one texel all of a copied area is, when so: drawn unturned, it is a plain fill.
        std::optional<uint32_t> uniform;
    };
    // `area` of the bitmap (inside it) for drawing: the whole copy when there is one, else a
    // copy of the area alone.
    Part viewOf(const BitmapPtr& bitmap, PixelBox area);
    void dropReleased();
    size_t size() const { return entries_.size() + parts_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Bitmap> bitmap;
        std::vector<uint32_t> pixels;
        std::optional<uint32_t> uniform;  // of parts only
        uint64_t id = 0;                  // of parts only: names their texels (see TextureView)
    };
    using PartKey = std::tuple<uint64_t, int, int, int, int>;
    std::unordered_map<uint64_t, Entry> entries_;
    std::map<PartKey, Entry> parts_;
    // Past every bitmap's id, so a part never shares one with a whole bitmap.
    uint64_t nextPartId_ = uint64_t(1) << 63;
};

}  // namespace engine
