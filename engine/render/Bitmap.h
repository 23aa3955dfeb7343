#pragma once
// A CPU image: RGBA8, straight (not premultiplied) alpha, rows top to bottom without padding.
// Bitmaps are shared as std::shared_ptr<const Bitmap> and never changed once shared; a renderer
// keeps one texture per bitmap, found by id(), and drops it when the last owner lets go.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Types.h"

namespace engine {

class Bitmap {
public:
    Bitmap() = default;
    // A width x height image filled with `fill`.
    Bitmap(int width, int height, Color fill = Color::transparent());
    // Takes width * height * 4 bytes of RGBA; a wrong size leaves an empty bitmap (and logs).
    Bitmap(int width, int height, std::vector<uint8_t> rgba);

    // A copy is a new image with an identity of its own; a move hands the identity over and
    // leaves the source empty with a fresh one, so no two bitmaps ever share an id.
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    // Unique for the life of the process; copies get a fresh one.
    uint64_t id() const { return id_; }
    // The pixel at (x, y); transparent outside the image.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color c);

private:
    static uint64_t nextId();
    uint64_t id_ = nextId();
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

// Decodes PNG, JPEG or SVG (SVG at its own size); null and a log line when the bytes are not an image.
BitmapPtr loadBitmap(std::span<const std::byte> bytes);
BitmapPtr loadBitmap(std::string_view bytes);
// Rasterises an SVG document at width x height pixels; null and a log line when it is not one.
BitmapPtr rasteriseSvg(std::string_view svg, int width, int height);
// Reads and decodes a file; a missing or unreadable file logs one line naming it and gives null.
BitmapPtr loadBitmapFile(const std::filesystem::path& file);

// Encoded image bytes; nullopt (logged) on failure. JPEG has no alpha: it is dropped.
std::optional<std::string> encodePng(const Bitmap& bitmap);
std::optional<std::string> encodeJpeg(const Bitmap& bitmap, int quality);
// Writes the file atomically; false (logged) on failure.
bool savePng(const Bitmap& bitmap, const std::filesystem::path& file);
bool saveJpeg(const Bitmap& bitmap, const std::filesystem::path& file, int quality);

}  // namespace engine
