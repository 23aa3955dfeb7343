/*
 * Copies bitmap texels into premultiplied arrays and hands out views that point into them. A
 * request for a whole bitmap fills entries_, one for an area fills parts_, and once a whole copy
 * exists later areas of that bitmap are cut from it instead. Views hold raw pointers, which stay
 * good while the maps grow because their nodes do not move, until dropReleased erases the entry.
 */
#include "engine/render/soft/SoftTextureCache.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/soft/PixelMath.h"

namespace engine {
namespace {
// Four bytes per pixel: a 2 by 3 bitmap needs 24 bytes. The casts widen the factors first, so a
// large size does not overflow int.
bool pixelsMatchSize(const Bitmap& bitmap) {
    if (bitmap.pixels.size() == size_t(bitmap.width) * size_t(bitmap.height) * 4) return true;
    Log::warning("Renderer", "a bitmap's pixels do not match its size; not drawn");
    return false;
}

// Rows of `area`, premultiplied.
std::vector<uint32_t> premultipliedCopy(const Bitmap& bitmap, PixelBox area) {
    std::vector<uint32_t> out(size_t(area.width()) * size_t(area.height()));
    for (int y = area.top; y < area.bottom; ++y) {
        uint32_t* row = out.data() + size_t(y - area.top) * size_t(area.width());
        // Rows are found by the bitmap's width but copied by the area's. With width 10 and an area
        // starting at left 2, top 1, the first row begins at texel 12, byte 48.
        std::memcpy(row, bitmap.pixels.data() + (size_t(y) * size_t(bitmap.width) + size_t(area.left)) * 4,
                    size_t(area.width()) * 4);
        for (int x = 0; x < area.width(); ++x) row[x] = pixel::premultiply(row[x]);
    }
    return out;
}
}  // namespace

const std::vector<uint32_t>& SoftTextureCache::pixelsOf(const BitmapPtr& bitmap) {
    auto [found, added] = entries_.try_emplace(bitmap->id());
    Entry& entry = found->second;
    if (added) {
        entry.bitmap = bitmap;
        // A bad one is kept as an empty entry so the same bitmap does not log every frame.
        if (pixelsMatchSize(*bitmap))
            entry.pixels = premultipliedCopy(*bitmap, {0, 0, bitmap->width, bitmap->height});
    }
    return entry.pixels;
}

SoftTextureCache::Part SoftTextureCache::viewOf(const BitmapPtr& bitmap, PixelBox area) {
    PixelBox whole{0, 0, bitmap->width, bitmap->height};
    if (area == whole || entries_.contains(bitmap->id())) {
        const std::vector<uint32_t>& texels = pixelsOf(bitmap);
        if (texels.empty()) return {};
        return {{texels.data(), bitmap->width, bitmap->height, area, bitmap->id()}, std::nullopt};
    }
    auto [found, added] =
        parts_.try_emplace(PartKey{bitmap->id(), area.left, area.top, area.right, area.bottom});
    Entry& entry = found->second;
    if (added) {
        entry.bitmap = bitmap;
        entry.id = nextPartId_++;
        if (pixelsMatchSize(*bitmap)) entry.pixels = premultipliedCopy(*bitmap, area);
        // Backgrounds are often a flat tile of a sheet stretched over the whole screen.
        const std::vector<uint32_t>& p = entry.pixels;
        if (!p.empty() && std::all_of(p.begin(), p.end(), [&](uint32_t texel) { return texel == p.front(); }))
            entry.uniform = p.front();
    }
    if (entry.pixels.empty()) return {};
    // The copy holds the area alone, so its window starts at 0, 0 and not at the area's place in
    // the bitmap.
    return {{entry.pixels.data(), area.width(), area.height(), {0, 0, area.width(), area.height()}, entry.id},
            entry.uniform};
}

void SoftTextureCache::dropReleased() {
    // Entries hold weak pointers, so the cache itself never keeps a bitmap alive.
    std::erase_if(entries_, [](const auto& entry) { return entry.second.bitmap.expired(); });
    std::erase_if(parts_, [](const auto& entry) { return entry.second.bitmap.expired(); });
}

}  // namespace engine
