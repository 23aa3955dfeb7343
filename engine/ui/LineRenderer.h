#pragma once
// A polyline drawn as triangles: one quad a segment, a fan of cornerVertices + 2 points on the
// outer side of each corner (a bevel with none), and with capVertices > 0 a round fan at each
// end. Points are in the object's local space, or canvas space with useWorldSpace.
#include <algorithm>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class LineRenderer : public Graphic {
    ORVANTA_COMPONENT(LineRenderer)
public:
    LineRenderer() { raycastTarget = false; }

    std::vector<Vec2> points;
    bool useWorldSpace = false;
    float width = 10;
    int cornerVertices = 0;
    int capVertices = 0;

    void fields(Fields& f) override;

    int positionCount() const { return int(points.size()); }
    void setPositionCount(int count) { points.resize(size_t(std::max(0, count))); }
    void SetPosition(int index, Vec2 p);
    Vec2 GetPosition(int index) const;

    // The triangles in the points' own space.
    void buildMesh(UIMesh& mesh) const;
    void paint(CanvasPainter& painter) override;

private:
    void addFan(UIMesh& mesh, Vec2 centre, Vec2 from, float sweepRadians, int inner) const;
};

}  // namespace engine
