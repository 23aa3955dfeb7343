#pragma once
// Triangles a graphic builds in its own space (local or canvas units, y-up) before the painter
// maps them to screen pixels.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Types.h"

namespace engine {

struct UIVertex {
    Vec2 position;
    PointF uv;
    Color color;
};

struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;

    bool empty() const { return indices.empty(); }
    void clear() {
        vertices.clear();
        indices.clear();
    }
    int add(UIVertex v) {
        vertices.push_back(v);
        return int(vertices.size()) - 1;
    }
    void triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void quad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br) {
        int a = add(bl), b = add(tl), c = add(tr), d = add(br);
        triangle(a, b, c);
        triangle(a, c, d);
    }
};

}  // namespace engine
