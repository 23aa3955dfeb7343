#pragma once
// Draws the UI of the active and the persistent scene: every root canvas in sortingOrder (ties
// in scene order), each tree depth-first, so children cover their parent and later siblings the
// earlier ones. Inactive objects, disabled graphics and subtrees faded to zero by a canvas group
// are skipped; masks clip their children.
#include <cstdint>
#include <span>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/render/Types.h"

namespace engine {

class CanvasPainter;
class Engine;
class GameObject;
class Component;
class Graphic;
class Renderer;
class Shadow;

class UIRenderer {
public:
    Color clearColor = Color::black();

    // A whole frame at the screen size: begun, the UI drawn, ended.
    void render(Engine& engine, Renderer& renderer);
    // The UI into the frame being drawn.
    void draw(Engine& engine, Renderer& renderer);

private:
    // What a component is to the drawing: a graphic, a canvas group, a mask, a shadow. Asked of
    // every component of every object each frame, so it is found once per class, not by a cast
    // per question.
    enum Role : uint8_t { kGraphic = 1, kCanvasGroup = 2, kMask = 4, kRectMask = 8, kShadow = 16 };
    uint8_t rolesOf(const Component& component);

    void drawTree(GameObject& object, CanvasPainter& painter, float alpha);
    void paint(Graphic& graphic, std::span<Shadow* const> shadows, CanvasPainter& painter);

    std::unordered_map<const std::type_info*, uint8_t> roles_;
    // The graphics and shadows of the objects being drawn, innermost last.
    std::vector<Graphic*> graphics_;
    std::vector<Shadow*> shadows_;
};

}  // namespace engine
