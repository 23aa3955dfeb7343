#pragma once
// One fixed segment of the classic swipe line, from one selected key to the next. Its pivot sits
// at the segment's start; it glows briefly when placed.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Image.h"

class sline : public engine::Component {
    ORVANTA_COMPONENT(sline)
public:
    static constexpr float kHeight = 200;
    static constexpr double kGlow = 0.4;

    engine::Handle<engine::Image> yin;  // the glow

    void fields(engine::Fields& f) override;

    void setPosition(engine::Vec2 from, engine::Vec2 to);
    engine::RectTransform& mRec() { return rectTransform(); }
};
