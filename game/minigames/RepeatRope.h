#pragma once
// The rope between two linked cards: repeated 30-unit pieces along its length (pooled) and a
// last piece filled to what is left.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Image.h"

class RepeatRope : public engine::Component {
    ORVANTA_COMPONENT(RepeatRope)
public:
    static constexpr float kPiece = 30, kEnds = 20, kFirstAt = 10;

    engine::Handle<engine::Image> LastMid;
    engine::Handle<engine::GameObject> MidTemplate;
    std::vector<engine::Handle<engine::GameObject>> MidList, MidPoor;

    struct Pieces {
        int whole = 0;
        float lastFill = 0;
    };
    // The pieces of a rope `distance` long: whole pieces, then the fill of the last one.
    static Pieces PiecesFor(float distance);

    void fields(engine::Fields& f) override { f("LastMid", LastMid)("MidTemplate", MidTemplate); }
    void Awake() override;

    // Shown from `from` to `to` (canvas-root coordinates).
    void Init(engine::Vec2 from, engine::Vec2 to);
    // Hidden, its pieces back in the pool.
    void Hide();
    engine::GameObject* GetMid();
};
