#pragma once
// A shimmer over an image: a band of light (the flow texture, tinted) that runs across the
// image again and again, drawn over it and clipped to it. Put it after the image on the same
// object; its material carries the shimmer's values under their shader names.
#include <memory>
#include <string>

#include "engine/serial/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "game/core/ui/widgets/UIMaterial.h"

class Flowlight : public engine::Graphic {
    ORVANTA_COMPONENT(Flowlight)
public:
    std::string shader = "UI/Flowlight";
    std::string flowTex;  // sprite path of the band; a plain band without one
    engine::Color tintCol{1, 1, 1, 0.6f};
    float speed = 0.5f;  // image widths per second
    engine::Vec2 tiling{1, 1};
    float amScale = 1;
    float width = 0.25f;  // the band's width, as a fraction of the image's

    // Where the image's sprite sits in its texture, as fractions of the texture size.
    float widthRate = 1, heightRate = 1, xOffsetRate = 0, yOffsetRate = 0;

    void fields(engine::Fields& f) override;
    void Awake() override;
    // Hands the values to the material.
    void SetShader();
    const std::shared_ptr<UIMaterial>& material() const { return material_; }

    void paint(engine::CanvasPainter& painter) override;
    // Only shows; touches go to the image below.
    bool raycast(engine::Vec2) const override { return false; }

private:
    std::shared_ptr<UIMaterial> material_;
    engine::SpritePtr band_;
};
