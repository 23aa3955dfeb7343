#pragma once
// A bitmap whose pixels may still be encoded. Much of what a scene loads is not drawn for a
// while (the key letters, the chapter box, hidden panels), so a PNG sprite keeps its file bytes
// and decodes them the first time its pixels are asked for. Reads like a BitmapPtr; the size is
// known without decoding. Copies share one image, decoded once, from any thread.
//
// A frame of a sprite sheet is a part of its sheet with pixels of its own, cut when first asked
// for: a screen that draws a few frames keeps those, not the whole sheet. The sheet's pixels live
// only while parts are being cut (until releaseSheets lets go of them) and are decoded again from
// the file bytes when a later part needs them.
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

class LazyBitmap {
public:
    LazyBitmap() = default;
    LazyBitmap(std::nullptr_t) {}
    explicit LazyBitmap(BitmapPtr decoded) : ready_(std::move(decoded)) {}
    LazyBitmap& operator=(BitmapPtr decoded);

    // PNG bytes to decode on first use, sized by their header; nullopt when they are not a
    // whole PNG file (the caller then decodes at once and reports what is wrong).
    static std::optional<LazyBitmap> png(std::string bytes, std::string source);
    // An SVG whose root element gives its size in whole pixels; nullopt for any other.
    static std::optional<LazyBitmap> svg(std::string bytes, std::string source);

    struct Size {
        int width = 0, height = 0;
    };
    // The size a PNG's header gives, when the bytes are a whole PNG file.
    static std::optional<Size> pngSize(std::string_view bytes);
    // The width and height attributes of an SVG's root element, when both are plain whole numbers
    // (pixels): the size the rasteriser gives it. Nullopt for anything else.
    static std::optional<Size> svgSize(std::string_view bytes);

    // The pixels, decoded on the first call; null when there is no image or it does not decode
    // (logged once).
    const BitmapPtr& ptr() const;
    operator const BitmapPtr&() const { return ptr(); }
    const Bitmap* get() const { return ptr().get(); }
    const Bitmap* operator->() const { return get(); }
    const Bitmap& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // The pixels of `area` (inside this image) as an image of their own, cut on first use. Null
    // when this image is.
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };
    LazyBitmap part(Area area) const;
    // For a part not cut yet: cuts it now and keeps it as a PNG of its own, so its first use later
    // decodes only the part, not its sheet again. Made for workers, ahead of a screen's need.
    void encodeOnItsOwn() const;
    // Lets go of the decoded sheets no part was cut from for `idle`; true when one was let go.
    static bool releaseSheets(std::chrono::steady_clock::duration idle);
    // How many sheets hold their pixels for parts now.
    static size_t sheetsHeld();

    // Without decoding (a PNG's from its header); 0 when there is no image.
    int width() const;
    int height() const;
    bool decoded() const;

private:
    struct Pending;
    static LazyBitmap pending(std::string bytes, std::string source, Size size);
    BitmapPtr ready_;
    std::shared_ptr<Pending> pending_;
};

}  // namespace engine
