#pragma once
// A sprite (or a plain colour without one) drawn over the rect: whole, 9-sliced, or partly
// filled. Fill origins by method: Horizontal Left/Right; Vertical Bottom/Top; Radial90
// BottomLeft/TopLeft/TopRight/BottomRight; Radial180 and Radial360 Bottom/Left/Top/Right for
// 180 and Bottom/Right/Top/Left for 360, as engines of this kind number them.
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteReference.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Image : public Graphic {
    ORVANTA_COMPONENT(Image)
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;  // 0..1
    bool preserveAspect = false;

    // "sprite" names a resource path or a set frame ("UI/Atlas#coin"); the type is "imageType",
    // since "type" names the component.
    void fields(Fields& f) override;
    void Awake() override { sprite(); }

    const SpritePtr& sprite() const;
    void setSprite(SpritePtr sprite);
    // Loads by path; a missing sprite is logged and leaves the image plain.
    void setSprite(std::string_view path);
    // Sizes the rect to the sprite's pixels (at 100 pixels per unit, one pixel is one unit).
    void SetNativeSize();

    void paint(CanvasPainter& painter) override;
    // The rect part drawn for Simple and Filled images (smaller with preserveAspect).
    Rect drawRect() const;

private:
    struct Part {
        Rect local;
        Vec2 from{0, 0}, to{1, 1};  // fractions of the sprite, y-up
    };
    bool fillIsQuad() const { return fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical; }
    Part linearFill(Rect r) const;
    void slicedMesh(UIMesh& mesh) const;
    void radialMesh(UIMesh& mesh, Rect r) const;
    UIVertex vertexAt(Rect r, Vec2 fraction) const;
    RectF sourcePixels(Vec2 from, Vec2 to) const;

    SpriteReference sprite_;
};

void to_json(nlohmann::json& j, const Image::Type& v);
void from_json(const nlohmann::json& j, Image::Type& v);
void to_json(nlohmann::json& j, const Image::FillMethod& v);
void from_json(const nlohmann::json& j, Image::FillMethod& v);

}  // namespace engine
