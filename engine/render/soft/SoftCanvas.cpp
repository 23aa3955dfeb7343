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

// The first pixel whose centre is at or right of v.
int firstCentreFrom(float v) {
    if (std::isnan(v)) return 0;
    return int(std::ceil(std::clamp(double(v) - 0.5, -kCoordinateLimit, kCoordinateLimit)));
}

int64_t floorDiv(int64_t n, int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
int64_t ceilDiv(int64_t n, int64_t d) { return -floorDiv(-n, d); }

// The two texels either side of source position s (texel i has its centre at i + 0.5), kept
// within [lo, hi) so nothing outside the drawn part bleeds in.
SourceStep around(double s, int lo, int hi) {
    s = std::clamp(s - 0.5, double(lo - 1), double(hi));
    double whole = std::floor(s);
    auto weight = uint32_t(std::lround((s - whole) * 256));
    int i = int(whole);
    if (weight == 256) {
        ++i;
        weight = 0;
    }
    return {std::clamp(i, lo, hi - 1), std::clamp(i + 1, lo, hi - 1), weight};
}

// The source of destination pixel `p` on an axis where the source span [lo, hi) is stretched
// over the destination from `start`, `scale` texels a pixel.
SourceStep sourceAt(int lo, int hi, float start, double scale, int p, bool bilinear) {
    double s = lo + (p + 0.5 - start) * scale;
    if (bilinear) return around(s, lo, hi);
    int i = int(std::floor(std::clamp(s, double(lo), double(hi - 1))));
    return {i, i, 0};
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

uint32_t sampleBilinear(const TextureView& t, float u, float v) {
    SourceStep x = around(u, t.area.left, t.area.right);
    SourceStep y = around(v, t.area.top, t.area.bottom);
    const uint32_t* upper = t.pixels + size_t(y.from) * size_t(t.width);
    const uint32_t* lower = t.pixels + size_t(y.to) * size_t(t.width);
    return pixel::lerp(pixel::lerp(upper[x.from], upper[x.to], x.weight),
                       pixel::lerp(lower[x.from], lower[x.to], x.weight), y.weight);
}

// One edge of a triangle as an integer edge function, positive inside:
// E(X, Y) = a * (X - x0) + b * (Y - y0), in subpixels.
struct Edge {
    int64_t a = 0, b = 0, x0 = 0, y0 = 0;

    Edge(int64_t fromX, int64_t fromY, int64_t toX, int64_t toY) : a(fromY - toY), b(toX - fromX), x0(fromX), y0(fromY) {}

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

// An attribute interpolated linearly over the triangle: value = at0 + dx * x + dy * y (pixels).
struct Plane {
    double at0 = 0, dx = 0, dy = 0;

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

PixelBox PixelBox::centresIn(RectF r) {
    if (std::isnan(r.x) || std::isnan(r.y) || std::isnan(r.w) || std::isnan(r.h)) return {};
    return {firstCentreFrom(r.x), firstCentreFrom(r.y), firstCentreFrom(r.right()), firstCentreFrom(r.bottom())};
}

PixelBox PixelBox::intersect(const PixelBox& o) const {
    PixelBox r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    if (r.empty()) return {};
    return r;
}

void SoftCanvas::begin(Size size, uint32_t clear) {
    size_ = size;
    pixels_.assign(size_t(size.width) * size_t(size.height), clear);
    clip_ = {0, 0, size.width, size.height};
}

void SoftCanvas::setClip(PixelBox box) { clip_ = box.intersect({0, 0, size_.width, size_.height}); }

void SoftCanvas::swapPixels(std::vector<uint32_t>& other) { std::swap(pixels_, other); }

void SoftCanvas::fill(RectF dst, uint32_t premultipliedColor) {
    fillBox(PixelBox::centresIn(dst).intersect(clip_), premultipliedColor);
}

void SoftCanvas::fillBox(PixelBox box, uint32_t premultipliedColor) {
    if (box.empty() || pixel::alphaOf(premultipliedColor) == 0) return;
    for (int y = box.top; y < box.bottom; ++y) fillSpan(row(y) + box.left, box.width(), premultipliedColor);
}

void SoftCanvas::drawImage(const TextureView& texture, RectF dst, Modulation tint) {
    PixelBox box = PixelBox::centresIn(dst).intersect(clip_);
    if (box.empty() || tint.invisible() || texture.area.empty() || !texture.pixels) return;
    bool atOwnSize = std::abs(dst.w - float(texture.area.width())) < 1e-3f &&
                     std::abs(dst.h - float(texture.area.height())) < 1e-3f;
    bool tinted = !tint.identity();
    if (atOwnSize) {
        tinted ? copyRows<true>(texture, box, dst, tint) : copyRows<false>(texture, box, dst, tint);
    } else {
        tinted ? stretchRows<true>(texture, box, dst, tint) : stretchRows<false>(texture, box, dst, tint);
    }
}

template <bool kTinted>
void SoftCanvas::copyRows(const TextureView& texture, PixelBox box, RectF dst, Modulation tint) {
    const int count = box.width();
    // One texel a pixel: the source columns of a row are contiguous.
    const int column = sourceAt(texture.area.left, texture.area.right, dst.x, 1, box.left, false).from;
    for (int y = box.top; y < box.bottom; ++y) {
        int sourceRow = sourceAt(texture.area.top, texture.area.bottom, dst.y, 1, y, false).from;
        const uint32_t* in = texture.pixels + size_t(sourceRow) * size_t(texture.width) + column;
        uint32_t* out = row(y) + box.left;
        for (int i = 0; i < count; ++i) {
            if constexpr (kTinted) {
                pixel::put(out[i], tint.apply(in[i]));
            } else {
                pixel::put(out[i], in[i]);
            }
        }
    }
}

template <bool kTinted>
void SoftCanvas::stretchRows(const TextureView& texture, PixelBox box, RectF dst, Modulation tint) {
    const double scaleX = texture.area.width() / double(dst.w), scaleY = texture.area.height() / double(dst.h);
    const auto count = size_t(box.width());
    columns_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        columns_[i] = sourceAt(texture.area.left, texture.area.right, dst.x, scaleX, box.left + int(i), true);
    }
    const SourceStep* columns = columns_.data();
    for (int y = box.top; y < box.bottom; ++y) {
        SourceStep s = sourceAt(texture.area.top, texture.area.bottom, dst.y, scaleY, y, true);
        const uint32_t* upper = texture.pixels + size_t(s.from) * size_t(texture.width);
        const uint32_t* lower = texture.pixels + size_t(s.to) * size_t(texture.width);
        uint32_t* out = row(y) + box.left;
        for (size_t i = 0; i < count; ++i) {
            const SourceStep& c = columns[i];
            uint32_t texel = pixel::lerp(pixel::lerp(upper[c.from], upper[c.to], c.weight),
                                         pixel::lerp(lower[c.from], lower[c.to], c.weight), s.weight);
            if constexpr (kTinted) texel = tint.apply(texel);
            pixel::put(out[i], texel);
        }
    }
}

void SoftCanvas::drawTriangle(const RasterVertex (&corners)[3], const TextureView* texture) {
    int64_t fx[3], fy[3];
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(corners[i].x) || !std::isfinite(corners[i].y)) return;
        fx[i] = std::llround(std::clamp(double(corners[i].x), -kCoordinateLimit, kCoordinateLimit) * kSubpixels);
        fy[i] = std::llround(std::clamp(double(corners[i].y), -kCoordinateLimit, kCoordinateLimit) * kSubpixels);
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
    const Edge edges[3] = {{x[1], y[1], x[2], y[2]}, {x[2], y[2], x[0], y[0]}, {x[0], y[0], x[1], y[1]}};

    auto [minY, maxY] = std::minmax({y[0], y[1], y[2]});
    auto [minX, maxX] = std::minmax({x[0], x[1], x[2]});
    PixelBox bounds{int(ceilDiv(minX - kHalfPixel, kSubpixels)), int(ceilDiv(minY - kHalfPixel, kSubpixels)),
                    int(floorDiv(maxX - kHalfPixel, kSubpixels) + 1),
                    int(floorDiv(maxY - kHalfPixel, kSubpixels) + 1)};
    PixelBox box = bounds.intersect(clip_);
    if (box.empty()) return;

    auto forEachSpan = [&](auto&& shade) {
        for (int py = box.top; py < box.bottom; ++py) {
            int64_t centreY = py * kSubpixels + kHalfPixel;
            int64_t start = box.left, end = box.right;
            for (const Edge& e : edges) e.clipRow(centreY, start, end);
            if (start < end) shade(py, int(start), int(end));
        }
    };

    bool flat = v[0]->color == v[1]->color && v[0]->color == v[2]->color;
    if (flat && !texture) {
        uint32_t color = pixel::premultiplied(v[0]->color);
        if (pixel::alphaOf(color) == 0) return;
        forEachSpan([&](int py, int start, int end) { fillSpan(row(py) + start, end - start, color); });
        return;
    }

    double px[3], pyv[3];
    for (int i = 0; i < 3; ++i) {
        px[i] = double(x[i]) / kSubpixels;
        pyv[i] = double(y[i]) / kSubpixels;
    }
    double area = double(area2) / double(kSubpixels * kSubpixels);
    auto plane = [&](auto value) {
        double values[3] = {double(value(*v[0])), double(value(*v[1])), double(value(*v[2]))};
        return Plane(px, pyv, values, area);
    };
    const Plane u = plane([](const RasterVertex& c) { return c.u; });
    const Plane tv = plane([](const RasterVertex& c) { return c.v; });
    const Plane r = plane([](const RasterVertex& c) { return c.color.r; });
    const Plane g = plane([](const RasterVertex& c) { return c.color.g; });
    const Plane b = plane([](const RasterVertex& c) { return c.color.b; });
    const Plane a = plane([](const RasterVertex& c) { return c.color.a; });
    const Modulation flatTint = Modulation::of(v[0]->color);

    forEachSpan([&](int py, int start, int end) {
        uint32_t* out = row(py);
        double cy = py + 0.5;
        for (int i = start; i < end; ++i) {
            double cx = i + 0.5;
            uint32_t src;
            if (!flat) {
                Color c = clamped(r.at(cx, cy), g.at(cx, cy), b.at(cx, cy), a.at(cx, cy));
                src = texture ? Modulation::of(c).apply(sampleBilinear(*texture, u.at(cx, cy), tv.at(cx, cy)))
                              : pixel::premultiplied(c);
            } else {
                src = flatTint.apply(sampleBilinear(*texture, u.at(cx, cy), tv.at(cx, cy)));
            }
            pixel::put(out[i], src);
        }
    });
}

}  // namespace engine
