#include "engine/render/soft/SoftCanvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

using pixel::Modulation;

// Far enough outside any frame that clamping there changes nothing visible, near enough that
// the fixed-point edge arithmetic below cannot overflow.
constexpr double kCoordinateLimit = 1 << 20;
// Triangle corners are snapped to 1/256 pixel, so edge tests are exact integer arithmetic.
constexpr int64_t kSubpixels = 256;
constexpr int64_t kHalfPixel = kSubpixels / 2;
// The size of the rows drawn together, well inside a core's cache (30 rows of a 1080-pixel frame).
constexpr int kBandBytes = 128 * 1024;
// Stretched images kept at their drawn size: each at most 512 KB, all of them at most 2 MB.
constexpr size_t kMaxScaledPixels = 128 * 1024;
constexpr size_t kScaledBudgetPixels = 512 * 1024;
constexpr size_t kMaxScaled = 64;

// The first pixel whose centre is at or right of v.
int firstCentreFrom(float v) {
    if (std::isnan(v)) return 0;
    return int(std::ceil(std::clamp(double(v) - 0.5, -kCoordinateLimit, kCoordinateLimit)));
}

int64_t floorDiv(int64_t n, int64_t d) {
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}
int64_t ceilDiv(int64_t n, int64_t d) {
    return -floorDiv(-n, d);
}

void fillSpan(uint32_t* out, int count, uint32_t src) {
    uint32_t a = pixel::alphaOf(src);
    if (a == 255) {
        std::fill_n(out, count, src);
    } else if (a != 0) {
        uint32_t inverse = 255 - a;
        for (int i = 0; i < count; ++i) out[i] = src + pixel::scale(out[i], inverse);
    }
}

// One edge of a triangle as an integer edge function, positive inside:
// E(X, Y) = a * (X - x0) + b * (Y - y0), in subpixels.
struct Edge {
    int64_t a = 0, b = 0, x0 = 0, y0 = 0;

    Edge() = default;
    Edge(int64_t fromX, int64_t fromY, int64_t toX, int64_t toY)
        : a(fromY - toY), b(toX - fromX), x0(fromX), y0(fromY) {}

    // Narrows [start, end) of pixel columns to those whose centres on the row at subpixel Y pass
    // this edge; centres exactly on it count for left and top edges only.
    void clipRow(int64_t y, int64_t& start, int64_t& end) const {
        int64_t k = b * (y - y0);
        if (a > 0) {  // a left edge: inside where X - x0 >= -k / a
            int64_t from = x0 + ceilDiv(-k, a);
            start = std::max(start, ceilDiv(from - kHalfPixel, kSubpixels));
        } else if (a < 0) {  // a right edge: inside where X - x0 < k / -a
            int64_t last = x0 + ceilDiv(k, -a) - 1;
            end = std::min(end, floorDiv(last - kHalfPixel, kSubpixels) + 1);
        } else if (!(k > 0 || (k == 0 && b > 0))) {  // horizontal; b > 0 makes it a top edge
            end = start;
        }
    }
};

// An attribute interpolated linearly over a triangle: value = at0 + dx * x + dy * y (pixels).
struct Plane {
    double at0 = 0, dx = 0, dy = 0;

    Plane() = default;
    Plane(const double (&x)[3], const double (&y)[3], const double (&value)[3], double area2) {
        double d1 = value[1] - value[0], d2 = value[2] - value[0];
        dx = (d1 * (y[2] - y[0]) - d2 * (y[1] - y[0])) / area2;
        dy = (d2 * (x[1] - x[0]) - d1 * (x[2] - x[0])) / area2;
        at0 = value[0] - dx * x[0] - dy * y[0];
    }
    float at(double px, double py) const { return float(at0 + dx * px + dy * py); }
};

Color clamped(float r, float g, float b, float a) {
    auto unit = [](float v) { return std::clamp(v, 0.f, 1.f); };
    return {unit(r), unit(g), unit(b), unit(a)};
}

}  // namespace

// Where one destination pixel samples its source along one axis.
struct SoftCanvas::SourceStep {
    int from = 0, to = 0;
    uint32_t weight = 0;  // of `to`, 0..255 of 256

    // The two texels either side of source position s (texel i has its centre at i + 0.5), kept
    // within [lo, hi) so nothing outside the drawn part bleeds in.
    static SourceStep around(double s, int lo, int hi) {
        if (std::isnan(s)) s = lo;
        s = std::clamp(s - 0.5, double(lo - 1), double(hi));
        double whole = std::floor(s);
        // s - whole is in [0, 1): adding a half and truncating rounds as lround would, without
        // the library call this costs for every pixel of a turned image.
        auto weight = uint32_t((s - whole) * 256 + 0.5);
        int i = int(whole);
        if (weight == 256) {
            ++i;
            weight = 0;
        }
        return {std::clamp(i, lo, hi - 1), std::clamp(i + 1, lo, hi - 1), weight};
    }
    // The source of destination pixel `p` on an axis where the source span [lo, hi) is
    // stretched over the destination from `start`, `scale` texels a pixel.
    static SourceStep at(int lo, int hi, float start, double scale, int p, bool bilinear) {
        double s = lo + (p + 0.5 - start) * scale;
        if (bilinear) return around(s, lo, hi);
        if (std::isnan(s)) s = lo;
        int i = int(std::floor(std::clamp(s, double(lo), double(hi - 1))));
        return {i, i, 0};
    }
};

struct SoftCanvas::Command {
    enum class Kind : uint8_t { Fill, Copy, Stretch, Triangle };
    Kind kind = Kind::Fill;
    bool tinted = false;
    PixelBox box{};  // the pixels it may touch, clip applied
    uint32_t color = 0;
    RectF dst{};
    TextureView texture{};
    Modulation tint{};
    size_t first = 0;  // its columns (Stretch), its triangle (Triangle)
};

// A stretched image drawn again over the same pixels (a backdrop under a glowing button, the
// button itself) is scaled once: the texels its box shows at that size and position, untinted,
// are kept while every frame draws it and copied like an image at its own size. It is kept only
// when a second frame asks for the same, so an image that moves costs nothing more. The copy
// gives the bytes scaling again would: each pixel samples where the stretch samples it.
struct SoftCanvas::Scaled {
    uint64_t texture = 0;
    PixelBox area;  // of the texture
    RectF dst;
    PixelBox box;  // the pixels kept, or asked for last
    uint64_t lastFrame = 0;
    std::vector<uint32_t> texels;  // empty until kept
};

// A triangle set up once for every band it crosses.
struct SoftCanvas::Triangle {
    Edge edges[3];
    bool flat = false;  // one colour at every corner
    uint32_t color = 0;
    Modulation tint{};
    bool textured = false;
    TextureView texture{};
    Plane u, v, r, g, b, a;

    uint32_t sampleBilinear(float su, float sv) const {
        SourceStep x = SourceStep::around(su, texture.area.left, texture.area.right);
        SourceStep y = SourceStep::around(sv, texture.area.top, texture.area.bottom);
        const uint32_t* upper = texture.pixels + size_t(y.from) * size_t(texture.width);
        const uint32_t* lower = texture.pixels + size_t(y.to) * size_t(texture.width);
        return pixel::lerp(pixel::lerp(upper[x.from], upper[x.to], x.weight),
                           pixel::lerp(lower[x.from], lower[x.to], x.weight), y.weight);
    }
    uint32_t shade(double cx, double cy) const {
        if (flat) return tint.apply(sampleBilinear(u.at(cx, cy), v.at(cx, cy)));
        Color c = clamped(r.at(cx, cy), g.at(cx, cy), b.at(cx, cy), a.at(cx, cy));
        if (!textured) return pixel::premultiplied(c);
        return Modulation::of(c).apply(sampleBilinear(u.at(cx, cy), v.at(cx, cy)));
    }
};

SoftCanvas::SoftCanvas() = default;
SoftCanvas::~SoftCanvas() = default;

PixelBox PixelBox::centresIn(RectF r) {
    if (std::isnan(r.x) || std::isnan(r.y) || std::isnan(r.w) || std::isnan(r.h)) return {};
    return {firstCentreFrom(r.x), firstCentreFrom(r.y), firstCentreFrom(r.right()),
            firstCentreFrom(r.bottom())};
}

PixelBox PixelBox::intersect(const PixelBox& o) const {
    PixelBox r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
               std::min(bottom, o.bottom)};
    if (r.empty()) return {};
    return r;
}

void SoftCanvas::begin(Size size, uint32_t clear) {
    size_ = size;
    clear_ = clear;
    // Allocates now, so running out of memory shows here rather than when the frame ends.
    pixels_.reserve(size_t(size.width) * size_t(size.height));
    clip_ = limit_ = {0, 0, size.width, size.height};
    commands_.clear();
    triangles_.clear();
    columns_.clear();
}

void SoftCanvas::setClip(PixelBox box) {
    clip_ = box.intersect(limit_);
}

void SoftCanvas::limitTo(PixelBox area) {
    limit_ = area.intersect({0, 0, size_.width, size_.height});
    clip_ = clip_.intersect(limit_);
}

bool SoftCanvas::reaches(RectF bounds) const {
    if (!(bounds.w >= 0 && bounds.h >= 0)) return true;  // NaN: the drawing call sorts it out
    auto edge = [](float v) { return int(std::clamp(double(v), -kCoordinateLimit, kCoordinateLimit)); };
    PixelBox around{edge(std::floor(bounds.x)), edge(std::floor(bounds.y)),
                    edge(std::ceil(bounds.right())) + 1, edge(std::ceil(bounds.bottom())) + 1};
    return !around.intersect(limit_).empty();
}

void SoftCanvas::fill(RectF dst, uint32_t premultipliedColor) {
    PixelBox box = PixelBox::centresIn(dst).intersect(clip_);
    if (box.empty() || pixel::alphaOf(premultipliedColor) == 0) return;
    commands_.push_back({.kind = Command::Kind::Fill, .box = box, .color = premultipliedColor});
}

void SoftCanvas::drawImage(const TextureView& texture, RectF dst, Modulation tint) {
    PixelBox box = PixelBox::centresIn(dst).intersect(clip_);
    if (box.empty() || tint.invisible() || texture.area.empty() || !texture.pixels) return;
    bool atOwnSize = std::abs(dst.w - float(texture.area.width())) < 1e-3f &&
                     std::abs(dst.h - float(texture.area.height())) < 1e-3f;
    Command c{.kind = atOwnSize ? Command::Kind::Copy : Command::Kind::Stretch,
              .tinted = !tint.identity(),
              .box = box,
              .dst = dst,
              .texture = texture,
              .tint = tint,
              .first = columns_.size()};
    if (!atOwnSize) {
        double scale = texture.area.width() / double(dst.w);
        for (int x = box.left; x < box.right; ++x) {
            columns_.push_back(SourceStep::at(texture.area.left, texture.area.right, dst.x, scale, x, true));
        }
        if (const Scaled* kept = keptScaled(c)) {
            columns_.resize(c.first);
            c.kind = Command::Kind::Copy;
            c.texture = {kept->texels.data(),
                         kept->box.width(),
                         kept->box.height(),
                         {0, 0, kept->box.width(), kept->box.height()}};
            c.dst = {float(kept->box.left), float(kept->box.top), float(kept->box.width()),
                     float(kept->box.height())};
        }
    }
    commands_.push_back(c);
}

size_t SoftCanvas::scaledImageCount() const {
    return size_t(
        std::count_if(scaled_.begin(), scaled_.end(), [](const Scaled& s) { return !s.texels.empty(); }));
}

const SoftCanvas::Scaled* SoftCanvas::keptScaled(const Command& c) {
    const size_t pixels = size_t(c.box.width()) * size_t(c.box.height());
    if (c.texture.id == 0 || pixels > kMaxScaledPixels) return nullptr;
    auto found = std::find_if(scaled_.begin(), scaled_.end(), [&](const Scaled& s) {
        return s.texture == c.texture.id && s.area == c.texture.area && s.dst == c.dst;
    });
    if (found == scaled_.end()) {
        if (scaled_.size() < kMaxScaled)
            scaled_.push_back({c.texture.id, c.texture.area, c.dst, c.box, frameNumber_, {}});
        return nullptr;
    }
    Scaled& s = *found;
    const bool askedBefore = s.lastFrame + 1 >= frameNumber_;
    s.lastFrame = frameNumber_;
    if (!s.texels.empty() && c.box.intersect(s.box) == c.box) return &s;
    size_t kept = 0;
    for (const Scaled& other : scaled_) kept += other.texels.size();
    if (!askedBefore || s.box != c.box || kept + pixels > kScaledBudgetPixels) {
        s.box = c.box;
        s.texels = {};
        return nullptr;
    }
    s.texels.resize(pixels);
    const auto width = size_t(c.box.width());
    forEachStretchedRow(c, c.box, [&](int y, const uint32_t* texels) {
        std::copy_n(texels, width, s.texels.data() + size_t(y - c.box.top) * width);
    });
    return &s;
}

void SoftCanvas::drawTriangle(const RasterVertex (&corners)[3], const TextureView* texture) {
    int64_t fx[3], fy[3];
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(corners[i].x) || !std::isfinite(corners[i].y)) return;
        fx[i] =
            std::llround(std::clamp(double(corners[i].x), -kCoordinateLimit, kCoordinateLimit) * kSubpixels);
        fy[i] =
            std::llround(std::clamp(double(corners[i].y), -kCoordinateLimit, kCoordinateLimit) * kSubpixels);
    }
    int64_t area2 = (fx[1] - fx[0]) * (fy[2] - fy[0]) - (fx[2] - fx[0]) * (fy[1] - fy[0]);
    if (area2 == 0) return;
    // Wound the other way: swap two corners so every edge function is positive inside.
    int order[3] = {0, 1, 2};
    if (area2 < 0) {
        std::swap(order[1], order[2]);
        area2 = -area2;
    }
    const RasterVertex* v[3] = {&corners[order[0]], &corners[order[1]], &corners[order[2]]};
    int64_t x[3] = {fx[order[0]], fx[order[1]], fx[order[2]]};
    int64_t y[3] = {fy[order[0]], fy[order[1]], fy[order[2]]};

    auto [minY, maxY] = std::minmax({y[0], y[1], y[2]});
    auto [minX, maxX] = std::minmax({x[0], x[1], x[2]});
    PixelBox bounds{int(ceilDiv(minX - kHalfPixel, kSubpixels)), int(ceilDiv(minY - kHalfPixel, kSubpixels)),
                    int(floorDiv(maxX - kHalfPixel, kSubpixels) + 1),
                    int(floorDiv(maxY - kHalfPixel, kSubpixels) + 1)};
    PixelBox box = bounds.intersect(clip_);
    if (box.empty()) return;

    Triangle t;
    t.edges[0] = {x[1], y[1], x[2], y[2]};
    t.edges[1] = {x[2], y[2], x[0], y[0]};
    t.edges[2] = {x[0], y[0], x[1], y[1]};
    t.flat = v[0]->color == v[1]->color && v[0]->color == v[2]->color;
    t.textured = texture != nullptr;
    if (texture) t.texture = *texture;
    t.color = pixel::premultiplied(v[0]->color);
    t.tint = Modulation::of(v[0]->color);
    if (t.flat && (t.textured ? t.tint.invisible() : pixel::alphaOf(t.color) == 0)) return;
    if (!t.flat || t.textured) {
        double px[3], py[3];
        for (int i = 0; i < 3; ++i) {
            px[i] = double(x[i]) / kSubpixels;
            py[i] = double(y[i]) / kSubpixels;
        }
        double area = double(area2) / double(kSubpixels * kSubpixels);
        auto plane = [&](auto value) {
            double values[3] = {double(value(*v[0])), double(value(*v[1])), double(value(*v[2]))};
            return Plane(px, py, values, area);
        };
        t.u = plane([](const RasterVertex& c) { return c.u; });
        t.v = plane([](const RasterVertex& c) { return c.v; });
        t.r = plane([](const RasterVertex& c) { return c.color.r; });
        t.g = plane([](const RasterVertex& c) { return c.color.g; });
        t.b = plane([](const RasterVertex& c) { return c.color.b; });
        t.a = plane([](const RasterVertex& c) { return c.color.a; });
    }
    commands_.push_back({.kind = Command::Kind::Triangle, .box = box, .first = triangles_.size()});
    triangles_.push_back(t);
}

void SoftCanvas::finish() {
    const PixelBox whole{0, 0, size_.width, size_.height};
    (void)finish(std::span(&whole, 1));
}

std::vector<PixelBox> SoftCanvas::finish(std::span<const PixelBox> areas) {
    std::vector<PixelBox> drawn;
    if (size_.width > 0 && size_.height > 0) {
        PixelBox whole{0, 0, size_.width, size_.height};
        if (finishedSize_ == size_) {
            for (const PixelBox& area : areas)
                if (PixelBox inside = area.intersect(whole); !inside.empty()) drawn.push_back(inside);
        } else {
            drawn.push_back(whole);
        }
        pixels_.resize(size_t(size_.width) * size_t(size_.height));
        finishedSize_ = size_;
        if (!drawn.empty()) drawBands(std::max(1, kBandBytes / (size_.width * int(sizeof(uint32_t)))), drawn);
    }
    commands_.clear();
    triangles_.clear();
    columns_.clear();
    // What this frame did not draw is let go: it may never come back.
    std::erase_if(scaled_, [&](const Scaled& s) { return s.lastFrame != frameNumber_; });
    ++frameNumber_;
    return drawn;
}

void SoftCanvas::drawBands(int bandRows, std::span<const PixelBox> areas) {
    // Each band's commands in drawing order, so a band visits only what touches it.
    const auto bands = size_t((size_.height + bandRows - 1) / bandRows);
    auto bandsOf = [&](const Command& c) {
        return std::pair(size_t(c.box.top / bandRows), size_t((c.box.bottom - 1) / bandRows));
    };
    bandStart_.assign(bands + 1, 0);
    for (const Command& c : commands_) {
        auto [first, last] = bandsOf(c);
        for (size_t b = first; b <= last; ++b) ++bandStart_[b + 1];
    }
    for (size_t b = 0; b < bands; ++b) bandStart_[b + 1] += bandStart_[b];
    bandCommands_.resize(bandStart_[bands]);
    bandFill_.assign(bandStart_.begin(), bandStart_.end() - 1);
    for (size_t i = 0; i < commands_.size(); ++i) {
        auto [first, last] = bandsOf(commands_[i]);
        for (size_t b = first; b <= last; ++b) bandCommands_[bandFill_[b]++] = i;
    }

    // Areas may overlap: one drawn over another gives the same pixels again.
    for (const PixelBox& area : areas) {
        for (size_t b = size_t(area.top / bandRows); b < bands && int(b) * bandRows < area.bottom; ++b) {
            int top = int(b) * bandRows;
            PixelBox band =
                PixelBox{0, top, size_.width, std::min(top + bandRows, size_.height)}.intersect(area);
            if (band.width() == size_.width) {
                std::fill(row(band.top), row(band.bottom), clear_);
            } else {
                for (int y = band.top; y < band.bottom; ++y)
                    std::fill(row(y) + band.left, row(y) + band.right, clear_);
            }
            for (size_t i = bandStart_[b]; i < bandStart_[b + 1]; ++i) {
                const Command& c = commands_[bandCommands_[i]];
                if (PixelBox box = c.box.intersect(band); !box.empty()) draw(c, box);
            }
        }
    }
}

void SoftCanvas::draw(const Command& c, PixelBox box) {
    switch (c.kind) {
        case Command::Kind::Fill:
            for (int y = box.top; y < box.bottom; ++y) fillSpan(row(y) + box.left, box.width(), c.color);
            break;
        case Command::Kind::Copy:
            copyRows(c, box);
            break;
        case Command::Kind::Stretch:
            stretchRows(c, box);
            break;
        case Command::Kind::Triangle:
            rasterise(triangles_[c.first], box);
            break;
    }
}

void SoftCanvas::copyRows(const Command& c, PixelBox box) {
    const TextureView& texture = c.texture;
    const int count = box.width();
    if (c.tinted) tintedRow_.resize(size_t(count));
    // One texel a pixel: the source columns of a row are contiguous.
    const int column =
        SourceStep::at(texture.area.left, texture.area.right, c.dst.x, 1, box.left, false).from;
    for (int y = box.top; y < box.bottom; ++y) {
        int sourceRow = SourceStep::at(texture.area.top, texture.area.bottom, c.dst.y, 1, y, false).from;
        const uint32_t* in = texture.pixels + size_t(sourceRow) * size_t(texture.width) + column;
        if (c.tinted) {
            c.tint.applySpan(tintedRow_.data(), in, count);
            in = tintedRow_.data();
        }
        pixel::putSpan(row(y) + box.left, in, count);
    }
}

void SoftCanvas::stretchRows(const Command& c, PixelBox box) {
    const int count = box.width();
    if (c.tinted) tintedRow_.resize(size_t(count));
    forEachStretchedRow(c, box, [&](int y, const uint32_t* texels) {
        if (c.tinted) {
            c.tint.applySpan(tintedRow_.data(), texels, count);
            texels = tintedRow_.data();
        }
        pixel::putSpan(row(y) + box.left, texels, count);
    });
}

template <class Emit>
void SoftCanvas::forEachStretchedRow(const Command& c, PixelBox box, Emit emit) {
    const TextureView& texture = c.texture;
    const double scale = texture.area.height() / double(c.dst.h);
    const auto count = size_t(box.width());
    const SourceStep* columns = columns_.data() + c.first + size_t(box.left - c.box.left);
    // Each source row blended across once: an image stretched taller samples the same two rows
    // for several rows of pixels, and the lower row of one is mostly the upper of the next.
    int blendedSource[2] = {-1, -1};
    for (std::vector<uint32_t>& blended : blendedRows_) blended.resize(count);
    stretchedRow_.resize(count);
    auto blendedRow = [&](int sourceRow, int keep) -> const uint32_t* {
        for (int slot = 0; slot < 2; ++slot)
            if (blendedSource[slot] == sourceRow) return blendedRows_[slot].data();
        const int slot = blendedSource[0] == keep ? 1 : 0;
        const uint32_t* in = texture.pixels + size_t(sourceRow) * size_t(texture.width);
        uint32_t* out = blendedRows_[slot].data();
        for (size_t i = 0; i < count; ++i)
            out[i] = pixel::lerp(in[columns[i].from], in[columns[i].to], columns[i].weight);
        blendedSource[slot] = sourceRow;
        return out;
    };
    for (int y = box.top; y < box.bottom; ++y) {
        SourceStep s = SourceStep::at(texture.area.top, texture.area.bottom, c.dst.y, scale, y, true);
        const uint32_t* upper = blendedRow(s.from, s.to);
        if (s.weight == 0) {
            emit(y, upper);
            continue;
        }
        const uint32_t* lower = blendedRow(s.to, s.from);
        pixel::lerpSpan(stretchedRow_.data(), upper, lower, int(count), s.weight);
        emit(y, static_cast<const uint32_t*>(stretchedRow_.data()));
    }
}

void SoftCanvas::rasterise(const Triangle& t, PixelBox box) {
    for (int py = box.top; py < box.bottom; ++py) {
        int64_t centreY = py * kSubpixels + kHalfPixel;
        int64_t start = box.left, end = box.right;
        for (const Edge& e : t.edges) e.clipRow(centreY, start, end);
        if (start >= end) continue;
        uint32_t* out = row(py);
        if (t.flat && !t.textured) {
            fillSpan(out + start, int(end - start), t.color);
            continue;
        }
        for (auto px = int(start); px < int(end); ++px) pixel::put(out[px], t.shade(px + 0.5, py + 0.5));
    }
}

}  // namespace engine
