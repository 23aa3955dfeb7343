#pragma once
// The theme shop's tall background in the default skin: a base piece (its top and bottom caps,
// 750 units together) stretched to the panel, with fixed-height middle pieces between the caps,
// 200 units ("big") and 70 units ("small"), as many as the height above 750 holds.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"

class mianbsz : public engine::Component {
    ORVANTA_COMPONENT(mianbsz)
public:
    static constexpr int kBaseHeight = 750;
    static constexpr int kBigHeight = 200;
    static constexpr int kSmallHeight = 70;
    // Where the first middle piece begins, under the top cap.
    static constexpr float kFirstPieceY = -430;

    std::string baseTemplate = "templates/mianb", bigTemplate = "templates/big",
                smallTemplate = "templates/small";
    engine::Handle<engine::GameObject> ban;                // the base piece
    std::vector<engine::Handle<engine::GameObject>> garr;  // the middle pieces

    struct Pieces {
        int big = 0, small = 0;
        int height() const { return kBaseHeight + kBigHeight * big + kSmallHeight * small; }
    };
    // The pieces a background `height` units high is built of.
    static Pieces PiecesFor(int height);

    void fields(engine::Fields& f) override {
        f("baseTemplate", baseTemplate)("bigTemplate", bigTemplate)("smallTemplate", smallTemplate);
    }
    // Rebuilds the middle pieces for the current height, then sets the height they make.
    void sc();
};
