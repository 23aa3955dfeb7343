#pragma once
// Premultiplied copies of the bitmaps the software renderer draws, one per bitmap id, made on
// first use and dropped once the bitmap's last owner lets go (bitmaps never change once shared).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

class SoftTextureCache {
public:
    // The bitmap's pixels, premultiplied; valid until the next dropReleased(). Empty (logged
    // once) for a bitmap whose pixels do not match its size.
    const std::vector<uint32_t>& pixelsOf(const BitmapPtr& bitmap);
    void dropReleased();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Bitmap> bitmap;
        std::vector<uint32_t> pixels;
    };
    std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace engine
