/*
 * Converts colours to and from JSON, and answers where a graphic can be hit and what colour it
 * ends up with, using the canvas, masks and groups above it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace engine {

void to_json(nlohmann::json& j, const Color& c) {
    auto v = c.toRgba8();
    // Holds the hash sign, eight hex digits and the terminating null.
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", v[0], v[1], v[2], v[3]);
    j = text;
}

void from_json(const nlohmann::json& j, Color& c) {
    if (j.is_string()) {
        // A string that does not parse falls through to the throw, leaving c unchanged.
        if (auto parsed = Color::fromHex(j.get<std::string>())) {
            c = *parsed;
            return;
        }
    } else if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        c = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.f};
        return;
    }
    throw nlohmann::json::type_error::create(302, "expected a colour \"#rrggbb[aa]\" or [r, g, b, a]", &j);
}

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool Graphic::raycast(Vec2 screenPoint) const {
    Canvas* c = canvas();
    if (!c) return false;
    // The point goes from screen to canvas to local space, so turned or scaled graphics are tested
    // against their plain rect.
    Vec2 local = rectTransform().worldToLocal().apply(c->screenToCanvas(screenPoint));
    return rectTransform().rect().contains(local) && !Mask::hides(gameObject(), screenPoint);
}

Color Graphic::effectiveColor() const {
    Color out = color * tint;
    out.a *= CanvasGroup::effectOn(gameObject()).alpha;
    return out;
}

}  // namespace engine
