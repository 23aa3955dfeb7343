#include "engine/render/LazyBitmap.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// Larger images are decoded at once, so a hostile header cannot promise what never comes.
constexpr uint32_t kMaxSide = 16384;
constexpr size_t kSvgLookahead = 4096;

uint32_t bigEndian32(std::string_view bytes, size_t at) {
    auto b = [&](size_t i) { return uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

}  // namespace

struct LazyBitmap::Pending {
    int width = 0;
    int height = 0;
    std::string source;
    std::mutex mutex;
    std::atomic<bool> done{false};
    std::string encoded;  // dropped once decoded
    BitmapPtr bitmap;

    const BitmapPtr& decode() {
        if (done.load(std::memory_order_acquire)) return bitmap;
        std::lock_guard lock(mutex);
        if (!done.load(std::memory_order_relaxed)) {
            bitmap = loadBitmap(encoded);
            if (!bitmap)
                Log::warning("Bitmap", "the image of " + source + " cannot be decoded; drawn without it");
            std::string().swap(encoded);
            done.store(true, std::memory_order_release);
        }
        return bitmap;
    }
};

std::optional<LazyBitmap::Size> LazyBitmap::pngSize(std::string_view bytes) {
    // The signature, an IHDR chunk first, and whole chunks up to IEND: a cut-off file is no PNG.
    if (!bytes.starts_with(kPngSignature)) return std::nullopt;
    size_t at = kPngSignature.size();
    std::optional<Size> size;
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
    const size_t close = bytes.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = bytes.substr(open, close - open);
    auto side = [&](std::string_view name) -> int {
        for (char quote : {'"', '\''}) {
            const std::string attribute = " " + std::string(name) + "=" + quote;
            const size_t at = tag.find(attribute);
            if (at == std::string_view::npos) continue;
            const size_t from = at + attribute.size(), to = tag.find(quote, from);
            if (to == std::string_view::npos) return 0;
            std::string_view digits = tag.substr(from, to - from);
            if (digits.ends_with("px")) digits.remove_suffix(2);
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
    pending_.reset();
    return *this;
}

const BitmapPtr& LazyBitmap::ptr() const {
    return pending_ ? pending_->decode() : ready_;
}

int LazyBitmap::width() const {
    if (pending_) return pending_->width;
    return ready_ ? ready_->width : 0;
}

int LazyBitmap::height() const {
    if (pending_) return pending_->height;
    return ready_ ? ready_->height : 0;
}

bool LazyBitmap::decoded() const {
    return !pending_ || pending_->done.load(std::memory_order_acquire);
}

}  // namespace engine
