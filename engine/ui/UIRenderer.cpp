/*
 * Collects the enabled canvases of both scenes, sorts them and walks each canvas's object tree
 * with a CanvasPainter of its own. Group alpha goes down the walk by value, while clip rectangles
 * go through the renderer's push and pop. The painter carries state between calls: drawTree sets
 * its groupAlpha, and paint its widgetTint and effect, before a Graphic draws with it. draw
 * expects a frame already begun, as render arranges.
 */
#include "engine/ui/UIRenderer.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Shadow.h"

namespace engine {
namespace {
constexpr std::string_view kTag = "UI";

// Root canvases (nested ones draw as part of their parent's tree), in tree order.
void collectCanvases(GameObject& object, std::vector<Canvas*>& out) {
    if (!object.activeSelf() || object.destroying()) return;
    // An enabled canvas ends the descent, or the canvases nested in it would be drawn twice. A
    // disabled one does not: the search goes on below it, so an enabled canvas under it is
    // collected as a root.
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled()) {
        out.push_back(canvas);
        return;
    }
    for (size_t i = 0; i < object.childCount(); ++i) collectCanvases(*object.child(i), out);
}
}  // namespace

void UIRenderer::render(Engine& engine, Renderer& renderer) {
    Vec2 screen = engine.screenSize();
    renderer.beginFrame(int(std::lround(screen.x)), int(std::lround(screen.y)), clearColor);
    draw(engine, renderer);
    renderer.endFrame();
}

void UIRenderer::draw(Engine& engine, Renderer& renderer) {
    std::vector<Canvas*> canvases;
    for (Scene* scene : {engine.scenes().activeScene(), &engine.scenes().persistentScene()}) {
        if (!scene) continue;
        for (auto& root : scene->roots()) collectCanvases(*root, canvases);
    }
    // The persistent scene is collected last, so on equal sortingOrder its canvases cover those of
    // the active scene. Orders 0 and 1 in the active scene and 0 in the persistent one draw as
    // active 0, persistent 0, active 1.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : canvases) {
        canvas->fit();  // the screen may have changed since LateUpdate
        CanvasPainter painter(renderer, engine.screenSize(), canvas->scaleFactor());
        drawTree(canvas->gameObject(), painter, 1);
    }
}

uint8_t UIRenderer::rolesOf(const Component& component) {
    // typeid gives the object's actual class, as the reference is polymorphic. A class without any
    // role is cached as 0 too, so its casts are not repeated.
    auto [found, added] = roles_.try_emplace(&typeid(component), uint8_t(0));
    if (added) {
        found->second = uint8_t((dynamic_cast<const Graphic*>(&component) ? kGraphic : 0) |
                                (dynamic_cast<const CanvasGroup*>(&component) ? kCanvasGroup : 0) |
                                (dynamic_cast<const Mask*>(&component) ? kMask : 0) |
                                (dynamic_cast<const RectMask2D*>(&component) ? kRectMask : 0) |
                                (dynamic_cast<const Shadow*>(&component) ? kShadow : 0));
    }
    return found->second;
}

void UIRenderer::drawTree(GameObject& object, CanvasPainter& painter, float alpha) {
    if (!object.activeSelf() || object.destroying()) return;
    // The first canvas group, mask and rect mask count, as GetComponent would find them.
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    const size_t graphicsFrom = graphics_.size(), shadowsFrom = shadows_.size();
    for (const auto& component : object.components()) {
        const uint8_t roles = rolesOf(*component);
        if (roles == 0) continue;
        Component* c = component.get();
        // The static casts hold because the role bits came from dynamic_casts on an object of the
        // same class.
        if (roles & kGraphic) graphics_.push_back(static_cast<Graphic*>(c));
        if (roles & kShadow) shadows_.push_back(static_cast<Shadow*>(c));
        if ((roles & kCanvasGroup) && !group) group = static_cast<CanvasGroup*>(c);
        if ((roles & kMask) && !mask) mask = static_cast<Mask*>(c);
        if ((roles & kRectMask) && !rectMask) rectMask = static_cast<RectMask2D*>(c);
    }
    // Under a parent alpha of 0.5 a group of 0.4 gives 0.2, or 0.4 if it ignores parent groups. A
    // disabled group passes the parent's alpha on.
    if (group && group->enabled()) alpha = (group->ignoreParentGroups ? 1 : alpha) * group->alpha;
    // Faded out, but a group below may ignore this one: only the own graphics are skipped.
    if (alpha > 0 && (!mask || !mask->enabled() || mask->showMaskGraphic)) {
        painter.groupAlpha = alpha;
        // Taken only after the loop above, since a push_back may move the vector's storage.
        const std::span<Shadow* const> shadows(shadows_.data() + shadowsFrom, shadows_.size() - shadowsFrom);
        for (size_t i = graphicsFrom; i < graphics_.size(); ++i)
            if (graphics_[i]->isActiveAndEnabled()) paint(*graphics_[i], shadows, painter);
    }
    // Trimmed before the children are visited, so they reuse the same storage.
    graphics_.resize(graphicsFrom);
    shadows_.resize(shadowsFrom);
    const bool clip = (mask && mask->enabled()) || (rectMask && rectMask->enabled());
    // Pushed after the object's own graphics, so these are not cut by their own mask. Two enabled
    // masks still make one push, matched by the one pop.
    if (clip) {
        const RectTransform& t = object.rectTransform();
        painter.renderer().pushClip(CanvasPainter::screenBounds(painter.localToScreen(t), t.rect()));
    }
    for (size_t i = 0; i < object.childCount(); ++i) drawTree(*object.child(i), painter, alpha);
    if (clip) painter.renderer().popClip();
}

// Shadow copies are painted first so that the graphic itself ends up on top: one effect with four
// offsets means five paint calls. A std::exception from one graphic is logged and the walk goes on
// with the next.
void UIRenderer::paint(Graphic& graphic, std::span<Shadow* const> shadows, CanvasPainter& painter) {
    painter.widgetTint = graphic.tint;
    try {
        for (Shadow* effect : shadows) {
            if (!effect->enabled()) continue;
            for (Vec2 offset : effect->offsets()) {
                painter.effect = CanvasPainter::Effect{offset, effect->effectColor};
                graphic.paint(painter);
            }
        }
        painter.effect.reset();
        graphic.paint(painter);
    } catch (const std::exception& e) {
        painter.effect.reset();
        Log::error(kTag, std::string("drawing ") + graphic.typeName() + " on '" +
                             graphic.gameObject().name() + "' failed: " + e.what());
    }
}

}  // namespace engine
