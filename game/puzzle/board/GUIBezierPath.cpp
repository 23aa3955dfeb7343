/*
 * Turns the anchor points into a smooth line. Adding, moving or removing a point ends in
 * GenerateCurve, which finds a bend point for each anchor, derives two control points a span and
 * samples the cubic curve into the line renderer. For the wheel's line, Update also moves the last
 * point with the finger and stops the particles on release.
 */
#include "game/puzzle/board/GUIBezierPath.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/GameServices.h"
#include "game/core/state/ShareClass.h"
#include "game/puzzle/board/KeyParent.h"

namespace {
using engine::Vec2;

Vec2 midpoint(Vec2 a, Vec2 b) {
    return (a + b) * 0.5f;
}

// Starts at p0 for t = 0 and ends at p1 for t = 1; q1 and q2 only pull the curve. At t = 0.5 the
// weights are 1/8, 3/8, 3/8 and 1/8.
Vec2 cubic(Vec2 p0, Vec2 q1, Vec2 q2, Vec2 p1, float t) {
    float u = 1 - t;
    return p0 * (u * u * u) + q1 * (3 * u * u * t) + q2 * (3 * u * t * t) + p1 * (t * t * t);
}
}  // namespace

void GUIBezierPath::fields(engine::Fields& f) {
    f("lineMaterial", lineMaterial)("lineLight", lineLight)("iskeyxian", iskeyxian)("targetRect", targetRect)(
        "lineRenderer", lineRenderer)("scale", scale);
}

void GUIBezierPath::Start() {
    if (lineLight) lineLight->Stop(true);
    if (!lineRenderer) lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
    if (iskeyxian) Kthemes::guixian = this;
}

void GUIBezierPath::OnDestroy() {
    // Another line may have registered since, so only its own entry is cleared.
    if (Kthemes::guixian.get() == this) Kthemes::guixian.reset();
}

void GUIBezierPath::OnApplicationPause(bool paused) {
    if (paused) SetLineParticleSystem(false);
}

void GUIBezierPath::Update() {
    if (!iskeyxian) return;
    // The board switches the particles off at every release.
    if (engine().input().GetMouseButtonUp(0)) SetLineParticleSystem(false);
    followFinger();
}

void GUIBezierPath::followFinger() {
    auto& input = engine().input();
    if (GameServices::current().ads->IsLoadingShow() || !input.GetMouseButton(0) || input.touchCount() >= 2)
        return;
    engine::RectTransform& space = targetRect ? targetRect->rectTransform() : rectTransform();
    auto local = engine::RectTransformUtility::screenPointToLocal(space, input.mousePosition());
    if (!local) return;
    // Does nothing while there are no anchors, so a finger that has not reached a key draws no
    // line.
    updateLastAnchorPoint(*local);
    if (!KeyParent::press || !lineLight) return;
    // The particles' parent is moved, and in world space, because the point is local to the keys'
    // space.
    if (engine::GameObject* holder = lineLight->gameObject().parent())
        holder->rectTransform().setPosition(space.localToWorld().apply(*local));
}

void GUIBezierPath::addAnchorPoint(Vec2 p) {
    // The last point follows the finger. A second key reached before the finger was first
    // followed (press and move in one frame) comes with that point, starting on the key.
    if (anchorPointsList.empty()) {
        anchorPointsList.push_back(p);
    } else if (anchorPointsList.size() == 1) {
        anchorPointsList.push_back(p);
        anchorPointsList.push_back(p);
    } else {
        // With keys A, B and finger F, adding C turns A, B, F into A, B, C, F.
        anchorPointsList.insert(anchorPointsList.end() - 1, p);
    }
    GenerateCurve();
}

void GUIBezierPath::removeAnchorPoint() {
    // A, B, F becomes A, F. With fewer than three points there is no key before the finger point
    // to drop back to, so the line is emptied.
    if (anchorPointsList.size() < 3)
        anchorPointsList.clear();
    else
        anchorPointsList.erase(anchorPointsList.end() - 2);
    GenerateCurve();
}

void GUIBezierPath::updateLastAnchorPoint(Vec2 p) {
    if (anchorPointsList.empty()) return;
    if (anchorPointsList.size() == 1)
        anchorPointsList.push_back(p);
    else
        anchorPointsList.back() = p;
    GenerateCurve();
}

void GUIBezierPath::cleanAllAnchorPoints() {
    anchorPointsList.clear();
    GenerateCurve();
}

// The point that bends the curve at anchor i: on the segment between the midpoints of its two
// neighbouring spans, nearer the midpoint of the shorter span.
Vec2 GUIBezierPath::bisector(size_t i) const {
    // The neighbours wrap around, so the first and last anchors use each other. That does not
    // reach the curve, since GenerateCurve replaces the control points at both ends.
    size_t n = anchorPointsList.size();
    Vec2 p = anchorPointsList[i], next = anchorPointsList[(i + 1) % n],
         previous = anchorPointsList[(i + n - 1) % n];
    Vec2 m1 = midpoint(p, next), m2 = midpoint(p, previous);
    float d1 = engine::distance(p, next), d2 = engine::distance(p, previous);
    // With the next anchor 10 away and the previous one 30, the ratio is 0.25: a quarter of the
    // way from m1 to m2. The check avoids dividing by zero when all three points coincide.
    float ratio = d1 + d2 > 0 ? std::min(d1 / (d1 + d2), 1.f) : 0.f;
    return m1 + (m2 - m1) * ratio;
}

void GUIBezierPath::GenerateCurve() {
    const auto& p = anchorPointsList;
    size_t n = p.size();
    anchorBiPoints.clear();
    controlPointsVectors.clear();
    if (lineRenderer) lineRenderer->setPositionCount(0);
    if (n < 2) return;
    for (size_t i = 0; i < n; ++i) anchorBiPoints.push_back(bisector(i));
    float s = std::clamp(scale, 0.f, 1.f);
    const int count = std::max(1, SEGMENT_COUNT);
    for (size_t i = 0; i + 1 < n; ++i) {
        Vec2 m = midpoint(p[i], p[i + 1]);
        // Shifting the midpoints by the same offset puts the control points on either side of an
        // anchor on one straight line through it, so the spans join without a corner. For (0,0),
        // (10,0), (10,10) they are (7.5,-2.5) and (12.5,2.5) around the middle anchor.
        Vec2 q1 = m + (p[i] - anchorBiPoints[i]);
        Vec2 q2 = m + (p[i + 1] - anchorBiPoints[i + 1]);
        // Pulls the control points towards their anchors: 0 keeps the full bend, 1 makes the spans
        // straight, and 0.3 moves (7.5,-2.5) to (8.25,-1.75) for the anchor (10,0).
        q1 = q1 + (p[i] - q1) * s;
        q2 = q2 + (p[i + 1] - q2) * s;
        // The open ends have no real second neighbour, so their control points sit on the anchors;
        // two anchors alone give a straight line.
        if (i == 0) q1 = p[0];
        if (i + 2 == n) q2 = p[n - 1];
        controlPointsVectors.push_back({q1, q2});
        if (!lineRenderer) continue;
        // Starts at 1 because the previous span already ended on this anchor. With 50 points a
        // span, the second span fills 50 to 99.
        for (int k = 1; k <= count; ++k) {
            int at = int(i) * count + k - 1;
            lineRenderer->setPositionCount(at + 1);
            lineRenderer->SetPosition(at, cubic(p[i], q1, q2, p[i + 1], float(k) / float(count)));
        }
    }
}

void GUIBezierPath::SetLineMaterial() {
    if (lineMaterial.empty()) return;
    // Moves on before use: from index 0, three colours come as 1, 2, 0.
    index = index + 1 >= int(lineMaterial.size()) ? 0 : index + 1;
    if (lineRenderer) lineRenderer->color = lineMaterial[size_t(index)];
}

void GUIBezierPath::SetLineParticleSystem(bool on) {
    if (!lineLight) return;
    if (!on) {
        lineLight->Stop();
        return;
    }
    // The particles are not started while this object is showing; switching them off works
    // regardless.
    if (ShareClass::zhepanl && ShareClass::zhepanl->activeSelf()) return;
    if (!lineLight->isPlaying()) lineLight->Play();
}
