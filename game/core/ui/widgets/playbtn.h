#pragma once
// Two ripple rings that grow out of a play button and fade, one after the other, while shown.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"

class playbtn : public engine::Component {
    ORVANTA_COMPONENT(playbtn)
public:
    engine::Handle<engine::Image> img1, img2;

    void fields(engine::Fields& f) override { f("img1", img1)("img2", img2); }
    void Awake() override;
    void OnEnable() override;

private:
    engine::Task rippling();
    void ripple(engine::Image* ring, engine::Vec2 full, float alpha);

    engine::Vec2 full1_{1, 1}, full2_{1, 1};  // the rings' own scales, where they grow to
};
