/*
 * Decodes images on demand and shares the result between threads. The factories read a size out of
 * PNG or SVG bytes and store both in a Pending; the first ptr() runs decode(), which fills the
 * bitmap under the mutex and publishes it through done. A part instead gets its sheet's pixels
 * from sheetPixels(), crops its area and lets go of the sheet. Sheets decoded for parts enter a
 * global list, which releaseSheets() walks to drop pixels gone idle. Locks are taken in the order
 * part, sheet, heldSheetsMutex.
 */
#include "engine/render/LazyBitmap.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// Larger images are decoded at once, so a hostile header cannot promise what never comes.
constexpr uint32_t kMaxSide = 16384;
constexpr size_t kSvgLookahead = 4096;

// The caller makes sure four bytes exist at `at`. The cast to unsigned char stops bytes from 0x80
// up being sign-extended into the higher bits; 00 00 01 00 gives 256.
uint32_t bigEndian32(std::string_view bytes, size_t at) {
    auto b = [&](size_t i) { return uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

}  // namespace

// What is not decoded yet: file bytes to decode, or a part to cut from a sheet. The same Pending
// serves as the sheet of its parts.
struct LazyBitmap::Pending : std::enable_shared_from_this<Pending> {
    int width = 0;
    int height = 0;
    std::string source;
    std::mutex mutex;
    // Once this is true, bitmap is never written again, so readers that load it with acquire may
    // use bitmap without the mutex. A failed decode sets it too, with bitmap left null.
    std::atomic<bool> done{false};
    std::string encoded;  // dropped once decoded whole
    BitmapPtr bitmap;

    // As a part: the sheet it is cut from (let go once cut) and where.
    std::shared_ptr<Pending> sheet;
    Area area;

    // As a sheet: its pixels while parts are being cut (see releaseSheets).
    std::weak_ptr<const Bitmap> shared;
    // held is the owning reference that keeps the pixels alive between cuts; shared only finds
    // them again, even after held was reset, while somebody else still uses them.
    BitmapPtr held;
    std::chrono::steady_clock::time_point lastCut;
    bool failed = false;  // logged once; neither the sheet nor its parts try again

    const BitmapPtr& decode();
    BitmapPtr sheetPixels();
    BitmapPtr cutFromSheet();
    BitmapPtr decodeEncoded();

    // The sheets holding pixels for their parts. Lock order: a Pending's mutex, then this one.
    static std::mutex heldSheetsMutex;
    static std::vector<std::weak_ptr<Pending>>& heldSheets() {
        static std::vector<std::weak_ptr<Pending>> sheets;
        return sheets;
    }
};

std::mutex LazyBitmap::Pending::heldSheetsMutex;

namespace {

BitmapPtr crop(const Bitmap& sheet, const LazyBitmap::Area& area, const std::string& source) {
    // The area was not checked when the part was made, and the decoded image may differ from the
    // size its header gave. The last test makes sure there are four bytes for each pixel before
    // the row copies rely on it.
    if (area.x < 0 || area.y < 0 || area.width <= 0 || area.height <= 0 ||
        area.x + area.width > sheet.width || area.y + area.height > sheet.height ||
        sheet.pixels.size() != size_t(sheet.width) * size_t(sheet.height) * 4) {
        Log::warning("Bitmap", "a part of " + source + " lies outside its decoded image; drawn without it");
        return nullptr;
    }
    std::vector<uint8_t> rgba(size_t(area.width) * size_t(area.height) * 4);
    const size_t rowBytes = size_t(area.width) * 4;
    // Rows are copied one by one because the sheet's rows are longer than the part's. For an area
    // at x 2, y 1, 3 wide, in a sheet 10 wide, the first row starts at byte (1 * 10 + 2) * 4 = 48
    // and takes 12 bytes.
    for (int y = 0; y < area.height; ++y)
        std::memcpy(rgba.data() + size_t(y) * rowBytes,
                    sheet.pixels.data() + (size_t(area.y + y) * size_t(sheet.width) + size_t(area.x)) * 4,
                    rowBytes);
    return std::make_shared<const Bitmap>(area.width, area.height, std::move(rgba));
}
}  // namespace

BitmapPtr LazyBitmap::Pending::decodeEncoded() {
    // Called with the mutex held. A sheet still holding its pixels for parts is not decoded twice.
    if (failed) return nullptr;
    if (BitmapPtr pixels = shared.lock()) return pixels;
    BitmapPtr pixels = loadBitmap(encoded);
    if (!pixels) {
        failed = true;
        Log::warning("Bitmap", "the image of " + source + " cannot be decoded; drawn without it");
    }
    return pixels;
}

BitmapPtr LazyBitmap::Pending::cutFromSheet() {
    // Called with the mutex held; the sheet's own mutex comes next (parts never nest).
    BitmapPtr pixels = sheet->sheetPixels();
    BitmapPtr cut = pixels ? crop(*pixels, area, sheet->source) : nullptr;
    // The part needs its sheet no more, whether the cut worked or not. Callers must therefore
    // leave the part with a bitmap, encoded bytes or done set, as a second cut is impossible.
    sheet.reset();
    return cut;
}

const BitmapPtr& LazyBitmap::Pending::decode() {
    // The fast path for pixels already there takes no lock. The second test under the mutex
    // catches a thread that waited while another one decoded.
    if (done.load(std::memory_order_acquire)) return bitmap;
    std::lock_guard lock(mutex);
    if (!done.load(std::memory_order_relaxed)) {
        if (sheet) {
            bitmap = cutFromSheet();
        } else {
            bitmap = decodeEncoded();
            // Swapping with a temporary gives the memory back, where clear() could keep the
            // capacity.
            std::string().swap(encoded);
            held.reset();
        }
        // Stored last, with release, so that a thread seeing true also sees the finished bitmap.
        done.store(true, std::memory_order_release);
    }
    return bitmap;
}

BitmapPtr LazyBitmap::Pending::sheetPixels() {
    // A sheet that was also asked for as a whole image keeps its pixels in bitmap for good, so it
    // needs no entry in the list.
    if (done.load(std::memory_order_acquire)) return bitmap;
    std::lock_guard lock(mutex);
    if (done.load(std::memory_order_relaxed)) return bitmap;
    lastCut = std::chrono::steady_clock::now();
    BitmapPtr pixels = decodeEncoded();
    // An empty held means the sheet is not registered for release. That is so on the first cut and
    // again after releaseSheets() let go, even when shared still found the old pixels.
    if (pixels && !held) {
        held = pixels;
        shared = pixels;
        std::lock_guard sheets(Pending::heldSheetsMutex);
        heldSheets().push_back(weak_from_this());
    }
    return pixels;
}

bool LazyBitmap::releaseSheets(std::chrono::steady_clock::duration idle) {
    std::vector<std::weak_ptr<Pending>> sheets;
    {
        std::lock_guard lock(Pending::heldSheetsMutex);
        // Taking the whole list lets the loop lock each sheet without heldSheetsMutex, which must
        // come after a Pending's mutex. Sheets still in use are put back one by one.
        sheets.swap(Pending::heldSheets());
    }
    const auto now = std::chrono::steady_clock::now();
    bool released = false;
    for (auto& weak : sheets) {
        auto sheet = weak.lock();
        if (!sheet) continue;
        std::lock_guard lock(sheet->mutex);
        // A sheet decoded whole in the meantime has dropped held already; it just falls out of the
        // list, as do sheets that no longer exist.
        if (!sheet->held) continue;
        if (now - sheet->lastCut >= idle) {
            sheet->held.reset();
            released = true;
        } else {
            std::lock_guard again(Pending::heldSheetsMutex);
            Pending::heldSheets().push_back(weak);
        }
    }
    return released;
}

size_t LazyBitmap::sheetsHeld() {
    std::vector<std::weak_ptr<Pending>> sheets;
    {
        // The list is copied for the same lock order: no sheet's mutex may be taken while this one
        // is held.
        std::lock_guard lock(Pending::heldSheetsMutex);
        sheets = Pending::heldSheets();
    }
    size_t held = 0;
    for (auto& weak : sheets) {
        if (auto sheet = weak.lock()) {
            std::lock_guard lock(sheet->mutex);
            held += sheet->held != nullptr;
        }
    }
    return held;
}

// Nothing is decoded or checked here; an area outside the image shows up only when it is cut, as a
// null bitmap. An empty LazyBitmap gives an empty part.
LazyBitmap LazyBitmap::part(Area area) const {
    if (!pending_ && !ready_) return {};
    LazyBitmap lazy;
    lazy.pending_ = std::make_shared<Pending>();
    lazy.pending_->width = area.width;
    lazy.pending_->height = area.height;
    lazy.pending_->area = area;
    if (pending_) {
        lazy.pending_->sheet = pending_;
        lazy.pending_->source = pending_->source;
    } else {
        // An image decoded already is a sheet whose pixels are always there.
        auto sheet = std::make_shared<Pending>();
        sheet->width = ready_->width;
        sheet->height = ready_->height;
        sheet->source = "an image";
        sheet->bitmap = ready_;
        // With done set from the start, sheetPixels() returns the bitmap at once and never tries
        // the empty encoded bytes.
        sheet->done.store(true);
        lazy.pending_->sheet = std::move(sheet);
        lazy.pending_->source = "an image";
    }
    return lazy;
}

void LazyBitmap::encodeOnItsOwn() const {
    if (!pending_ || pending_->done.load(std::memory_order_acquire)) return;
    std::lock_guard lock(pending_->mutex);
    // Tested again under the mutex, since another thread may have decoded the part meanwhile. No
    // sheet means a whole image, or a part already encoded on its own.
    if (pending_->done.load(std::memory_order_relaxed) || !pending_->sheet) return;
    BitmapPtr cut = pending_->cutFromSheet();
    std::optional<std::string> png = cut ? encodePng(*cut) : std::nullopt;
    if (png) {
        // done stays false: with the sheet gone, the next decode() takes the encoded branch and
        // reads these bytes like any whole image.
        pending_->encoded = std::move(*png);
    } else {
        // Nothing to keep apart: the part is what was cut (or nothing, logged).
        pending_->bitmap = std::move(cut);
        pending_->done.store(true, std::memory_order_release);
    }
}

std::optional<LazyBitmap::Size> LazyBitmap::pngSize(std::string_view bytes) {
    // The signature, an IHDR chunk first, and whole chunks up to IEND: a cut-off file is no PNG.
    if (!bytes.starts_with(kPngSignature)) return std::nullopt;
    size_t at = kPngSignature.size();
    std::optional<Size> size;
    // Each chunk has 12 bytes around its data: length, type and checksum. This condition also
    // keeps the subtraction below from wrapping. An IHDR at 8 with 13 bytes of data puts the next
    // chunk at 8 + 12 + 13 = 33. Checksums are not compared.
    while (at + 12 <= bytes.size()) {
        const uint32_t length = bigEndian32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - 12) return std::nullopt;
        if (!size) {
            if (type != "IHDR" || length != 13) return std::nullopt;
            const uint32_t w = bigEndian32(bytes, at + 8), h = bigEndian32(bytes, at + 12);
            if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
            size = Size{int(w), int(h)};
        }
        if (type == "IEND") return size;
        at += 12 + length;
    }
    return std::nullopt;
}

LazyBitmap LazyBitmap::pending(std::string bytes, std::string source, Size size) {
    LazyBitmap lazy;
    lazy.pending_ = std::make_shared<Pending>();
    lazy.pending_->width = size.width;
    lazy.pending_->height = size.height;
    lazy.pending_->source = std::move(source);
    lazy.pending_->encoded = std::move(bytes);
    return lazy;
}

std::optional<LazyBitmap::Size> LazyBitmap::svgSize(std::string_view bytes) {
    // Where the image library looks for the root element.
    const size_t open = bytes.substr(0, kSvgLookahead).find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    // The tag may end beyond the lookahead; only its start has to lie within it.
    const size_t close = bytes.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = bytes.substr(open, close - open);
    auto side = [&](std::string_view name) -> int {
        for (char quote : {'"', '\''}) {
            // The leading space keeps "width" from matching inside "stroke-width". An attribute
            // after a tab or line break is not found, and the SVG then counts as one without a
            // size.
            const std::string attribute = " " + std::string(name) + "=" + quote;
            const size_t at = tag.find(attribute);
            if (at == std::string_view::npos) continue;
            const size_t from = at + attribute.size(), to = tag.find(quote, from);
            if (to == std::string_view::npos) return 0;
            std::string_view digits = tag.substr(from, to - from);
            if (digits.ends_with("px")) digits.remove_suffix(2);
            // At most five digits keeps stoi from overflowing. "120px" gives 120, while "50%",
            // "1.5" and "" give 0, which stands for no usable size.
            if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != digits.npos)
                return 0;
            const int value = std::stoi(std::string(digits));
            return value > 0 && uint32_t(value) <= kMaxSide ? value : 0;
        }
        return 0;
    };
    const int width = side("width"), height = side("height");
    if (width == 0 || height == 0) return std::nullopt;
    return Size{width, height};
}

std::optional<LazyBitmap> LazyBitmap::png(std::string bytes, std::string source) {
    auto size = pngSize(bytes);
    if (!size) return std::nullopt;
    return pending(std::move(bytes), std::move(source), *size);
}

std::optional<LazyBitmap> LazyBitmap::svg(std::string bytes, std::string source) {
    auto size = svgSize(bytes);
    if (!size) return std::nullopt;
    return pending(std::move(bytes), std::move(source), *size);
}

LazyBitmap& LazyBitmap::operator=(BitmapPtr decoded) {
    ready_ = std::move(decoded);
    // ptr() and the size getters prefer pending_, so it has to go for the new bitmap to show.
    // Copies made earlier keep their own reference to the old image.
    pending_.reset();
    return *this;
}

const BitmapPtr& LazyBitmap::ptr() const {
    return pending_ ? pending_->decode() : ready_;
}

int LazyBitmap::width() const {
    // Fixed before the Pending is shared, so it is read without a lock, and it stays the same if
    // decoding fails.
    if (pending_) return pending_->width;
    return ready_ ? ready_->width : 0;
}

int LazyBitmap::height() const {
    if (pending_) return pending_->height;
    return ready_ ? ready_->height : 0;
}

bool LazyBitmap::decoded() const {
    // True also for an empty LazyBitmap and after a failed decode: it tells that ptr() will not
    // have to work, not that there are pixels.
    return !pending_ || pending_->done.load(std::memory_order_acquire);
}

}  // namespace engine
