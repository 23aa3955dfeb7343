/*
 * Turns encoded images into RGBA bitmaps and back, using SDL and SDL_image. Loading runs from
 * bytes through an SDL surface to fromSurface, which puts the pixels into the one layout Bitmap
 * uses; the result is shared as const. Saving goes the other way: a surface is laid over the
 * bitmap's pixels and the encoder writes into a string, which reaches the disk only when encoding
 * succeeded. Failures are logged and come back as null, nullopt or false. Each bitmap also carries
 * an id from a process-wide counter, which copying and moving must keep unique.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "Bitmap";

// Runs before each decode or encode, from whichever thread comes first; call_once makes the others
// wait until the setup is done.
void initImageLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A surface that reads the bitmap's own pixels (SDL only reads them when saving).
SurfacePtr wrapPixels(const Bitmap& bitmap) {
    void* pixels = const_cast<uint8_t*>(bitmap.pixels.data());
    // The surface borrows the pixels and freeing it leaves them alone, so the bitmap must outlive
    // it and keep its vector unchanged meanwhile.
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                                         SDL_PIXELFORMAT_RGBA32));
}

// One copy of the rows: decoders mostly give RGBA32 already, and the pixels are not cleared first.
Bitmap fromSurface(SDL_Surface* source) {
    SurfacePtr converted;
    SDL_Surface* rgba = source;
    if (source->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) return {};
        rgba = converted.get();
    }
    // Widened before multiplying, so large sizes are not computed in int.
    const size_t rowBytes = size_t(rgba->w) * 4;
    std::vector<uint8_t> pixels;
    pixels.reserve(rowBytes * size_t(rgba->h));
    // SDL requires the lock before the pixels of some surfaces, such as RLE-encoded ones, may be
    // read.
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are pitch bytes apart, which may exceed their pixel data: at width 3 and pitch 16,
        // row 2 starts at byte 32 and only 12 bytes are copied, dropping the padding.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
        pixels.insert(pixels.end(), row, row + rowBytes);
    }
    SDL_UnlockSurface(rgba);
    return Bitmap(rgba->w, rgba->h, std::move(pixels));
}

// An SDL_RWops that appends what is written to a string, so encoders can write to memory.
struct StringSink {
    std::string bytes;
    size_t position = 0;

    static StringSink& of(SDL_RWops* rw) { return *static_cast<StringSink*>(rw->hidden.unknown.data1); }
    static Sint64 size(SDL_RWops* rw) { return Sint64(of(rw).bytes.size()); }
    // Moves the position without touching the bytes, even past the end; a target before the start
    // is refused and the position stays.
    static Sint64 seek(SDL_RWops* rw, Sint64 offset, int whence) {
        StringSink& s = of(rw);
        Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(s.position) : Sint64(s.bytes.size());
        if (base + offset < 0) return -1;
        s.position = size_t(base + offset);
        return Sint64(s.position);
    }
    static size_t read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static size_t write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
        StringSink& s = of(rw);
        size_t n = size * count;
        // Grows only when the write passes the end, so an encoder can seek back and patch earlier
        // bytes. With 10 bytes held and position 12, writing 4 resizes to 16 and leaves bytes 10
        // and 11 zero.
        if (s.bytes.size() < s.position + n) s.bytes.resize(s.position + n);
        std::memcpy(s.bytes.data() + s.position, data, n);
        s.position += n;
        // SDL expects the number of objects written, not bytes.
        return count;
    }
    // Frees only the stream; the string stays with the sink, so encode can take it after the
    // encoder has closed.
    static int close(SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    }
    // The stream keeps a plain pointer to this sink, which must stay in place until the stream is
    // closed.
    SDL_RWops* open() {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->size = &StringSink::size;
        rw->seek = &StringSink::seek;
        rw->read = &StringSink::read;
        rw->write = &StringSink::write;
        rw->close = &StringSink::close;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = this;
        return rw;
    }
};

template <class Save>
std::optional<std::string> encode(const Bitmap& bitmap, std::string_view format, Save save) {
    initImageLibrary();
    if (bitmap.empty()) {
        Log::warning(kTag, std::string("cannot encode an empty image as ") + std::string(format));
        return std::nullopt;
    }
    SurfacePtr surface = wrapPixels(bitmap);
    StringSink sink;
    // Opened only once the surface exists, so a failed surface leaves no stream to close.
    SDL_RWops* rw = surface ? sink.open() : nullptr;
    // The save functions close the stream themselves (freedst = 1).
    if (!rw || save(surface.get(), rw) != 0) {
        Log::warning(kTag, std::string(format) + " encoding failed: " + SDL_GetError());
        return std::nullopt;
    }
    // Hands the encoded bytes to the optional without copying them.
    return std::move(sink.bytes);
}

BitmapPtr decodeImage(std::span<const std::byte> bytes, std::string_view source) {
    initImageLibrary();
    // SDL takes the length as an int, so a larger buffer is refused before the cast.
    bool usable = !bytes.empty() && bytes.size() <= size_t(std::numeric_limits<int>::max());
    SDL_RWops* rw = usable ? SDL_RWFromConstMem(bytes.data(), int(bytes.size())) : nullptr;
    // The 1 makes SDL_image close the stream, also when decoding fails.
    SurfacePtr surface(rw ? IMG_Load_RW(rw, 1) : nullptr);
    Bitmap bitmap = surface ? fromSurface(surface.get()) : Bitmap{};
    if (bitmap.empty()) {
        Log::warning(kTag, "cannot decode image " + std::string(source) + ": " +
                               (bytes.empty() ? std::string("no data") : std::string(IMG_GetError())));
        return nullptr;
    }
    return std::make_shared<const Bitmap>(std::move(bitmap));
}

bool writeEncoded(const std::optional<std::string>& bytes, const std::filesystem::path& file) {
    // Without bytes the existing file is not touched; encode has already logged why.
    return bytes && writeFileAtomic(file, *bytes);
}

}  // namespace

// Atomic, so bitmaps made on different threads get different ids. The first is 1; 0 is not handed
// out.
uint64_t Bitmap::nextId() {
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}

Bitmap::Bitmap(int w, int h, Color fill) {
    // Returning early keeps both sizes 0 and the pixels empty, so the sizes and the buffer agree.
    if (w <= 0 || h <= 0) return;
    width = w;
    height = h;
    auto c = fill.toRgba8();
    pixels.resize(size_t(w) * size_t(h) * 4);
    // One pixel is 4 bytes: a 2x2 image has 16, filled at offsets 0, 4, 8 and 12.
    for (size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], c.data(), 4);
}

Bitmap::Bitmap(int w, int h, std::vector<uint8_t> rgba) {
    if (w <= 0 || h <= 0 || rgba.size() != size_t(w) * size_t(h) * 4) {
        Log::warning(kTag, "pixel data does not match the image size; image left empty");
        return;
    }
    width = w;
    height = h;
    pixels = std::move(rgba);
}

// Leaves id_ out, so its default initialiser draws a new id for the copy.
Bitmap::Bitmap(const Bitmap& other) : width(other.width), height(other.height), pixels(other.pixels) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this != &other) {
        width = other.width;
        height = other.height;
        pixels = other.pixels;
        // The pixels are new, so keeping the old id would let a texture cached under it stand for
        // the wrong image.
        id_ = nextId();
    }
    return *this;
}

// Naming id_ here replaces its default initialiser, so nextId() runs once, for the source: if that
// held 7, this takes 7 and the source gets the next number.
Bitmap::Bitmap(Bitmap&& other) noexcept
    : width(std::exchange(other.width, 0)),
      height(std::exchange(other.height, 0)),
      pixels(std::move(other.pixels)),
      id_(std::exchange(other.id_, nextId())) {
    other.pixels.clear();
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this != &other) {
        width = std::exchange(other.width, 0);
        height = std::exchange(other.height, 0);
        pixels = std::move(other.pixels);
        other.pixels.clear();
        id_ = std::exchange(other.id_, nextId());
    }
    return *this;
}

Color Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::transparent();
    // Rows follow each other without gaps: in an image 4 wide, pixel (2, 1) starts at (1 * 4 + 2)
    // * 4 = 24.
    const uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
    return Color::rgba8(p[0], p[1], p[2], p[3]);
}

// Writes outside the image are ignored. The id stays the same, so set pixels before sharing the
// bitmap or drawing it.
void Bitmap::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    auto v = c.toRgba8();
    std::memcpy(&pixels[(size_t(y) * width + x) * 4], v.data(), 4);
}

BitmapPtr loadBitmap(std::span<const std::byte> bytes) { return decodeImage(bytes, "in memory"); }

BitmapPtr loadBitmap(std::string_view bytes) {
    return loadBitmap(std::as_bytes(std::span(bytes.data(), bytes.size())));
}

BitmapPtr rasteriseSvg(std::string_view svg, int width, int height) {
    initImageLibrary();
    bool usable =
        !svg.empty() && svg.size() <= size_t(std::numeric_limits<int>::max()) && width > 0 && height > 0;
    SDL_RWops* rw = usable ? SDL_RWFromConstMem(svg.data(), int(svg.size())) : nullptr;
    SurfacePtr surface(rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr);
    // IMG_LoadSizedSVG_RW leaves the stream open, unlike IMG_Load_RW above, so it is closed here
    // whether or not it succeeded.
    if (rw) SDL_RWclose(rw);
    Bitmap bitmap = surface ? fromSurface(surface.get()) : Bitmap{};
    if (bitmap.empty()) {
        Log::warning(kTag, "cannot rasterise an SVG at " + std::to_string(width) + "x" +
                               std::to_string(height) + ": " +
                               std::string(usable ? IMG_GetError() : "no data or no size"));
        return nullptr;
    }
    return std::make_shared<const Bitmap>(std::move(bitmap));
}

BitmapPtr loadBitmapFile(const std::filesystem::path& file) {
    std::optional<std::string> bytes = readFile(file);
    if (!bytes) {
        Log::warning(kTag, "missing image file: " + file.string());
        return nullptr;
    }
    return decodeImage(std::as_bytes(std::span(bytes->data(), bytes->size())), file.string());
}

std::optional<std::string> encodePng(const Bitmap& bitmap) {
    return encode(bitmap, "PNG", [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 1); });
}

std::optional<std::string> encodeJpeg(const Bitmap& bitmap, int quality) {
    // Out-of-range values are pulled in: 0 becomes 1 and 250 becomes 100.
    quality = std::clamp(quality, 1, 100);
    return encode(bitmap, "JPEG",
                  [quality](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 1, quality); });
}

bool savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    return writeEncoded(encodePng(bitmap), file);
}

bool saveJpeg(const Bitmap& bitmap, const std::filesystem::path& file, int quality) {
    return writeEncoded(encodeJpeg(bitmap, quality), file);
}

}  // namespace engine
