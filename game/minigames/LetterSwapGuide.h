#pragma once
// The letter swap's first-time tutorial: the tiles are lifted above its dimming and pulsing rings
// point at the tile to tap, first tile 0, then tile 4; the swap ends it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Image.h"

class LetterSwapBtn;

class LetterSwapGuide : public engine::Component {
    ORVANTA_COMPONENT(LetterSwapGuide)
public:
    engine::Handle<engine::GameObject> Content;  // the pointer: three rings
    std::vector<engine::Handle<engine::Image>> Loops;
    engine::Handle<engine::GameObject> KeyPanel;  // the tiles' parent while the tutorial runs
    engine::Handle<engine::GameObject> oriParent;
    int oriSibling = 0;

    void fields(engine::Fields& f) override { f("Content", Content)("Loops", Loops)("KeyPanel", KeyPanel); }

    // Lifts `tiles` (their parent) above the dimming and points at the first tile.
    void Guide(engine::GameObject& tilesParent, LetterSwapBtn& first);
    // The rings onto this tile.
    void SetPos(LetterSwapBtn& tile);
    // Puts the tiles' parent back and removes the tutorial.
    void Over();

private:
    void Pulse();
    engine::Handle<engine::GameObject> tiles_;
};
