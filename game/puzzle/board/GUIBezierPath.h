#pragma once
// The theme boards' swipe line: one smooth curve through the selected keys and the finger. The
// anchors are the keys' positions in path order with the finger point last; every change
// rebuilds the curve, SEGMENT_COUNT points a span. The wheel's line (iskeyxian) follows the
// finger itself and registers as Kthemes::guixian; the help panel's line is driven by hand.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Types.h"
#include "engine/serial/Fields.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/ParticleSystem.h"

class GUIBezierPath : public engine::Component {
    ORVANTA_COMPONENT(GUIBezierPath)
public:
    std::vector<engine::Color> lineMaterial;  // the line looks, one a level in turn
    engine::Handle<engine::ParticleSystem> lineLight;
    bool iskeyxian = false;
    engine::Handle<engine::GameObject> targetRect;  // the space of the points (the keys' space)
    std::vector<engine::Vec2> anchorPointsList;
    std::vector<std::array<engine::Vec2, 2>> controlPointsVectors;
    std::vector<engine::Vec2> anchorBiPoints;
    engine::Handle<engine::LineRenderer> lineRenderer;
    int SEGMENT_COUNT = 50;
    int index = 0;
    float scale = 0.3f;

    void fields(engine::Fields& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // A letter anchor, before the finger point.
    void addAnchorPoint(engine::Vec2 p);
    // The last letter anchor (the one before the finger).
    void removeAnchorPoint();
    // The finger point.
    void updateLastAnchorPoint(engine::Vec2 p);
    void cleanAllAnchorPoints();
    void GenerateCurve();
    void SetLineMaterial();
    void SetLineParticleSystem(bool on);

private:
    engine::Vec2 bisector(size_t i) const;
    void followFinger();
};
