/*
 * Lays a rope between two points from pooled pieces. Init stretches the object over the distance,
 * splits its width with PiecesFor and places the pieces side by side; Hide returns them to the
 * pool for the next Init.
 */
#include "game/minigames/RepeatRope.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "game/minigames/LigatureControl.h"

// A distance of 125 leaves 105 after kEnds: 3 whole pieces and 15 over, a fill of 0.5. At kEnds or
// less there are no pieces and the fill is 0.
RepeatRope::Pieces RepeatRope::PiecesFor(float distance) {
    const float length = distance - kEnds;
    if (length <= 0) return {};
    const int whole = int(length) / int(kPiece);
    return {whole, std::fmod(length, kPiece) / kPiece};
}

void RepeatRope::Awake() {
    if (MidTemplate) MidTemplate->SetActive(false);
}

engine::GameObject* RepeatRope::GetMid() {
    while (!MidPoor.empty()) {
        auto piece = MidPoor.back();
        // Pooled handles can outlive their objects, so empty ones are dropped on the way to a live
        // piece.
        MidPoor.pop_back();
        if (piece) return piece.get();
    }
    return MidTemplate ? engine().Instantiate(*MidTemplate, &gameObject()) : nullptr;
}

void RepeatRope::Init(engine::Vec2 from, engine::Vec2 to) {
    // Frees an earlier rope's pieces for reuse; it also deactivates the object, so SetActive must
    // follow.
    Hide();
    gameObject().SetActive(true);
    auto& rect = rectTransform();
    LigatureControl::Stretch(rect, from, to, rect.sizeDelta.y);
    // Read after Stretch has set the rect. Three whole pieces sit at 10, 40 and 70, the last one
    // at 100.
    const auto pieces = PiecesFor(rect.sizeDelta.x);
    for (int i = 0; i < pieces.whole; ++i) {
        auto* piece = GetMid();
        if (!piece) break;
        piece->SetActive(true);
        piece->rectTransform().anchoredPosition = {kPiece * float(i) + kFirstAt, 0};
        MidList.emplace_back(piece);
    }
    if (LastMid) {
        LastMid->rectTransform().anchoredPosition = {kPiece * float(pieces.whole) + kFirstAt, 0};
        LastMid->fillAmount = pieces.lastFill;
        LastMid->gameObject().SetAsLastSibling();
    }
}

void RepeatRope::Hide() {
    for (auto& piece : MidList)
        if (piece) {
            piece->SetActive(false);
            MidPoor.push_back(piece);
        }
    MidList.clear();
    gameObject().SetActive(false);
}
