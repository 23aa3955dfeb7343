/*
 * Turns a list of points into a flat-coloured triangle mesh and hands it to the painter. buildMesh
 * finds one unit direction per segment, lays a quad along each, then uses addFan to fill the wedge
 * at each bend and to round the ends. The mesh is rebuilt on every paint, so changed points show
 * at the next one.
 */
#include "engine/ui/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/CanvasPainter.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 leftNormal(Vec2 d) { return {-d.y, d.x}; }
Vec2 rotate(Vec2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

void LineRenderer::fields(Fields& f) {
    Graphic::fields(f);
    f("points", points)("useWorldSpace", useWorldSpace)("width", width)("cornerVertices", cornerVertices)(
        "capVertices", capVertices);
}

// An index outside the list is ignored and does not grow it, so setPositionCount has to make room
// first.
void LineRenderer::SetPosition(int index, Vec2 p) {
    if (index >= 0 && size_t(index) < points.size()) points[size_t(index)] = p;
}

Vec2 LineRenderer::GetPosition(int index) const {
    return index >= 0 && size_t(index) < points.size() ? points[size_t(index)] : Vec2{};
}

// A fan around `centre` from `centre + from`, turning by the sweep, with `inner` points between.
void LineRenderer::addFan(UIMesh& mesh, Vec2 centre, Vec2 from, float sweep, int inner) const {
    // Makes inner + 1 triangles sharing one hub; a negative sweep turns clockwise.
    int hub = mesh.add({centre, {}, color});
    int previous = mesh.add({centre + from, {}, color});
    for (int i = 1; i <= inner + 1; ++i) {
        int next = mesh.add({centre + rotate(from, sweep * float(i) / float(inner + 1)), {}, color});
        mesh.triangle(hub, previous, next);
        previous = next;
    }
}

void LineRenderer::buildMesh(UIMesh& mesh) const {
    if (points.size() < 2) return;
    float half = std::max(0.f, width) / 2;
    int corner = std::max(0, cornerVertices), cap = std::max(0, capVertices);
    // Segment directions; a segment of no length takes the one before it, or at the start the
    // first one that has a length.
    std::vector<Vec2> dirs(points.size() - 1);
    std::vector<bool> real(dirs.size());
    for (size_t i = 0; i < dirs.size(); ++i) {
        Vec2 d = points[i + 1] - points[i];
        real[i] = d.length() > 1e-6f;
        if (real[i]) dirs[i] = d / d.length();
    }
    auto first = std::find(real.begin(), real.end(), true);
    // If no segment has a length, +x stands in: the quads then have no area, but the two caps
    // still form a full disc.
    Vec2 carried = first == real.end() ? Vec2{1, 0} : dirs[size_t(first - real.begin())];
    for (size_t i = 0; i < dirs.size(); ++i) {
        if (real[i])
            carried = dirs[i];
        else
            dirs[i] = carried;
    }
    for (size_t i = 0; i < dirs.size(); ++i) {
        Vec2 n = leftNormal(dirs[i]) * half;
        Vec2 a = points[i], b = points[i + 1];
        mesh.quad({a - n, {}, color}, {a + n, {}, color}, {b + n, {}, color}, {b - n, {}, color});
    }
    for (size_t k = 1; k + 1 < points.size(); ++k) {
        Vec2 in = dirs[k - 1], out = dirs[k];
        // The gap opens on the outer side of the turn.
        float side = cross(in, out) > 0 ? -1.f : 1.f;
        Vec2 from = leftNormal(in) * (half * side);
        // The signed turn. For in (1, 0) and out (0, 1) the cross is 1, so from is (0, -half);
        // turned by +90 degrees it becomes (half, 0), the outer edge of the next quad.
        float sweep = std::atan2(cross(in, out), dot(in, out));
        addFan(mesh, points[k], from, sweep, corner);
    }
    if (cap > 0) {
        // Both caps sweep counter-clockwise, so the first starts at the left edge to pass behind
        // the line and the last at the right edge to pass ahead of it.
        addFan(mesh, points.front(), leftNormal(dirs.front()) * half, kPi, cap);
        addFan(mesh, points.back(), leftNormal(dirs.back()) * -half, kPi, cap);
    }
}

void LineRenderer::paint(CanvasPainter& painter) {
    UIMesh mesh;
    buildMesh(mesh);
    painter.drawMesh(useWorldSpace ? painter.worldToScreen() : painter.localToScreen(rectTransform()), mesh, nullptr);
}

}  // namespace engine
