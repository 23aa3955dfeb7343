/*
 * Stretches a segment from a fixed point to the finger while a strip of tiles runs along it.
 * setPoint fixes the start and shows the segment; Update then moves the marker cancao to the touch
 * and has xiuzhen fit length and angle to it, until the touch ends and hides the segment. The
 * strip runs apart from this, each pass starting the next.
 */
#include "game/puzzle/board/Xline.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UITweens.h"

namespace {
// Degrees in one radian: atan2 gives radians, localRotation takes degrees.
constexpr float kDegrees = 57.29577951f;
}

void Xline::fields(engine::Fields& f) {
    f("rtran", rtran)("cancao", cancao);
}

void Xline::Start() {
    move();
}

void Xline::move() {
    // The first tile waits one width left of the origin, so three tiles start at -kTile, 0 and
    // kTile.
    for (size_t i = 0; i < rtran.size(); ++i)
        if (rtran[i]) rtran[i]->rectTransform().anchoredPosition = {kTile * (float(i) - 1), 0};
    pass();
}

// One pass moves every tile a tile's width right; the last one then wraps round to the front.
void Xline::pass() {
    // The callback rotates the list and reads its front, so an empty list must not get that far.
    if (rtran.empty()) return;
    auto sequence = engine::Tween::Sequence();
    for (auto& tile : rtran)
        if (tile) {
            auto& r = tile->rectTransform();
            sequence.Join(engine::tweenAnchorPosX(r, r.anchoredPosition.x + kTile, kPass)
                              .SetEase(engine::Ease::Linear));
        }
    engine::Handle<Xline> self = this;
    sequence.AppendCallback([self] {
        if (!self) return;
        auto& tiles = self->rtran;
        // Moves the last tile to the front: A, B, C becomes C, A, B. C then takes the place A had
        // before the pass.
        std::rotate(tiles.rbegin(), tiles.rbegin() + 1, tiles.rend());
        if (tiles.front()) tiles.front()->rectTransform().anchoredPosition = {-kTile, 0};
        self->pass();
    });
    sequence.SetTarget(this, life());
    engine().tweens().play(std::move(sequence));
}

void Xline::setPoint(engine::Vec2 from) {
    mRec().anchoredPosition = from;
    gameObject().SetActive(true);
    havep = true;
}

void Xline::Update() {
    auto& input = engine().input();
    // With two or more fingers down the segment stays as it was.
    if (input.touchCount() != 1) return;
    engine::Touch touch = input.GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Moved) {
        placeMarker(touch.position);
    } else if (touch.phase == engine::TouchPhase::Ended) {
        gameObject().SetActive(false);
        havep = false;
        return;
    }
    // Stretched on moves too, so the segment keeps up with the finger.
    if (havep) xiuzhen();
}

void Xline::placeMarker(engine::Vec2 screen) {
    if (!cancao) return;
    engine::GameObject* space = cancao->parent();
    if (!space) return;
    // anchoredPosition is measured in the parent's space, so the screen point is converted to
    // that; if this fails, the marker keeps its place.
    auto local = engine::RectTransformUtility::screenPointToLocal(space->rectTransform(), screen);
    if (!local) return;
    cancao->rectTransform().anchoredPosition = *local;
    position = cancao->rectTransform().position();
}

// From (0, 0) to (30, 40) the segment is 50 long and turned by about 53 degrees.
void Xline::xiuzhen() {
    if (!cancao) return;
    engine::Vec2 from = mRec().anchoredPosition, to = cancao->rectTransform().anchoredPosition;
    mRec().sizeDelta = {engine::distance(from, to), kHeight};
    mRec().localRotation = std::atan2(to.y - from.y, to.x - from.x) * kDegrees;
}
