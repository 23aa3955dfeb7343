#pragma once
// The live segment of the classic swipe line: from the last selected key to the finger. Four
// tiles of a texture strip scroll along it without end.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/serial/Fields.h"

class Xline : public engine::Component {
    ORVANTA_COMPONENT(Xline)
public:
    static constexpr float kHeight = 4;
    static constexpr float kTile = 700;
    static constexpr double kPass = 10;

    std::vector<engine::Handle<engine::GameObject>> rtran;  // the tiles
    engine::Handle<engine::GameObject> cancao;              // the finger marker
    engine::Vec2 position;                                  // the finger's last position
    bool havep = false;

    void fields(engine::Fields& f) override;
    void Start() override;
    void Update() override;

    // Starts the segment at a key's anchored position.
    void setPoint(engine::Vec2 from);
    void move();
    // Stretches the segment to the finger marker.
    void xiuzhen();
    engine::RectTransform& mRec() { return rectTransform(); }

private:
    void pass();
    void placeMarker(engine::Vec2 screen);
};
