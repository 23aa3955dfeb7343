#include "engine/render/soft/SoftTextureCache.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/soft/PixelMath.h"

namespace engine {

const std::vector<uint32_t>& SoftTextureCache::pixelsOf(const BitmapPtr& bitmap) {
    auto [found, added] = entries_.try_emplace(bitmap->id());
    Entry& entry = found->second;
    if (added) {
        entry.bitmap = bitmap;
        if (bitmap->pixels.size() != size_t(bitmap->width) * size_t(bitmap->height) * 4) {
            // Kept as an empty entry so the same bitmap does not log every frame.
            Log::warning("Renderer", "a bitmap's pixels do not match its size; not drawn");
            return entry.pixels;
        }
        entry.pixels.resize(bitmap->pixels.size() / 4);
        std::memcpy(entry.pixels.data(), bitmap->pixels.data(), entry.pixels.size() * 4);
        for (uint32_t& p : entry.pixels) p = pixel::premultiply(p);
    }
    return entry.pixels;
}

void SoftTextureCache::dropReleased() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.bitmap.expired(); });
}

}  // namespace engine
