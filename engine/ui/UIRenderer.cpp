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
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : canvases) {
        canvas->fit();  // the screen may have changed since LateUpdate
        CanvasPainter painter(renderer, engine.screenSize(), canvas->scaleFactor());
        drawTree(canvas->gameObject(), painter, 1);
    }
}

void UIRenderer::drawTree(GameObject& object, CanvasPainter& painter, float alpha) {
    if (!object.activeSelf() || object.destroying()) return;
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled())
        alpha = (group->ignoreParentGroups ? 1 : alpha) * group->alpha;
    // Faded out, but a group below may ignore this one: only the own graphics are skipped.
    auto* mask = object.GetComponent<Mask>();
    if (alpha > 0 && (!mask || !mask->enabled() || mask->showMaskGraphic)) {
        painter.groupAlpha = alpha;
        for (Graphic* graphic : object.GetComponents<Graphic>())
            if (graphic->isActiveAndEnabled()) paint(*graphic, painter);
    }
    bool clip = clipsChildren(object);
    if (clip) {
        const RectTransform& t = object.rectTransform();
        painter.renderer().pushClip(CanvasPainter::screenBounds(painter.localToScreen(t), t.rect()));
    }
    for (size_t i = 0; i < object.childCount(); ++i) drawTree(*object.child(i), painter, alpha);
    if (clip) painter.renderer().popClip();
}

void UIRenderer::paint(Graphic& graphic, CanvasPainter& painter) {
    painter.widgetTint = graphic.tint;
    try {
        for (Shadow* effect : graphic.gameObject().GetComponents<Shadow>()) {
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
        Log::error(kTag, std::string("drawing ") + graphic.typeName() + " on '" + graphic.gameObject().name() +
                             "' failed: " + e.what());
    }
}

}  // namespace engine
