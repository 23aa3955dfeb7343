#pragma once
// Draws the UI of the active and the persistent scene: every root canvas in sortingOrder (ties
// in scene order), each tree depth-first, so children cover their parent and later siblings the
// earlier ones. Inactive objects, disabled graphics and subtrees faded to zero by a canvas group
// are skipped; masks clip their children.
#include "engine/render/Types.h"

namespace engine {

class CanvasPainter;
class Engine;
class GameObject;
class Graphic;
class Renderer;

class UIRenderer {
public:
    Color clearColor = Color::black();

    // A whole frame at the screen size: begun, the UI drawn, ended.
    void render(Engine& engine, Renderer& renderer);
    // The UI into the frame being drawn.
    void draw(Engine& engine, Renderer& renderer);

private:
    void drawTree(GameObject& object, CanvasPainter& painter, float alpha);
    void paint(Graphic& graphic, CanvasPainter& painter);
};

}  // namespace engine
