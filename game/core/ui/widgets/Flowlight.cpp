/*
 * Draws a moving band of light from values held in a material. Awake creates the material and
 * SetShader() copies the fields into it; paint() then reads the material, so a field changed later
 * has no effect until SetShader() runs again.
 */
#include "game/core/ui/widgets/Flowlight.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/Image.h"

void Flowlight::fields(engine::Fields& f) {
    f("shader", shader)("flowTex", flowTex)("tintCol", tintCol)("speed", speed)("tiling", tiling)("amScale", amScale)(
        "width", width);
}

void Flowlight::Awake() {
    material_ = std::make_shared<UIMaterial>(shader);
    auto* image = gameObject().GetComponent<engine::Image>();
    // Without a usable bitmap the rates keep their defaults. A sprite 100 wide at x 50 in a
    // texture 200 wide gives widthRate 0.5 and xOffsetRate 0.25.
    if (const auto& sprite = image ? image->sprite() : engine::SpritePtr{}; sprite && sprite->bitmap) {
        const float w = float(sprite->bitmap->width), h = float(sprite->bitmap->height);
        if (w > 0 && h > 0) {
            widthRate = sprite->rect.w / w;
            heightRate = sprite->rect.h / h;
            xOffsetRate = sprite->rect.x / w;
            yOffsetRate = sprite->rect.y / h;
        }
    }
    if (!flowTex.empty()) band_ = engine().resources().loadSprite(flowTex);
    SetShader();
}

void Flowlight::SetShader() {
    if (!material_) return;
    UIMaterial& m = *material_;
    m.SetTexture("_FlowTex", flowTex);
    m.SetColor("_FlowlightColor", tintCol);
    m.SetFloat("_MoveSpeed", speed);
    m.SetVector("_Tiling", tiling);
    m.SetFloat("_AmScale", amScale);
    m.SetFloat("_WidthRate", widthRate);
    m.SetFloat("_HeightRate", heightRate);
    m.SetFloat("_XOffset", xOffsetRate);
    m.SetFloat("_YOffset", yOffsetRate);
    m.SetFloat("_ClipSoftX", 10);
    m.SetFloat("_ClipSoftY", 10);
    m.SetFloat("_Width", width);
}

void Flowlight::paint(engine::CanvasPainter& painter) {
    if (!material_) return;
    const UIMaterial& m = *material_;
    const engine::Rect r = rectTransform().rect();
    const float bandWidth = r.width * m.Get<float>("_Width", width);
    // Written as a negation so that NaN widths are turned away too; past this point `run` is above
    // zero, as fmod needs.
    if (!(bandWidth > 0 && r.width > 0)) return;
    // The band enters at the left edge and leaves past the right one, then starts again.
    const float run = r.width + bandWidth;
    // For an image 200 wide with width 0.25 and speed 0.5, the run is 250 and the band moves 100
    // units a second, so one pass takes 2.5 seconds.
    const float travelled = std::fmod(float(engine().time().unscaledTime) * m.Get<float>("_MoveSpeed", speed) * r.width, run);
    const engine::Rect band{r.x - bandWidth + travelled, r.y, bandWidth, r.height};
    engine::Color c = m.Get<engine::Color>("_FlowlightColor", tintCol) * color;
    c.a *= m.Get<float>("_AmScale", amScale);
    const auto toScreen = painter.localToScreen(rectTransform());
    // The band begins and ends its run outside the image, so without this clip it would show
    // beside it.
    painter.renderer().pushClip(engine::CanvasPainter::screenBounds(toScreen, r));
    engine::RectF src = band_ ? band_->rect : engine::RectF{};
    painter.drawQuad(toScreen, band, band_ ? band_->bitmap : engine::BitmapPtr{}, src, painter.tint(c));
    painter.renderer().popClip();
}
