#pragma once
// The language picker: one button per language in a scrolling grid; closing it switches the game
// (texts, sprites and levels) to the language selected, when it differs.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ui/tanchuang.h"

class Changelange : public tanchuang {
    ORVANTA_COMPONENT(Changelange)
public:
    static constexpr float kMaxScroll = 2284;

    std::vector<engine::Handle<engine::GameObject>> kuang;  // selection frames, by language
    std::vector<engine::Handle<engine::Image>> langIm;      // buttons, by language
    std::vector<std::string> btnspr;                        // 0 normal, 1 selected
    std::vector<engine::Handle<engine::Button>> langBtns;
    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::GameObject> Grid;
    engine::Handle<engine::GridLayoutGroup> gridLayoutGroup;
    engine::Handle<engine::ScrollRect> scrRect;
    int selected = 0;  // the language chosen here ("type")

    static engine::GameObject* openbtn();
    // The first of the five buttons that pop in, for language c.
    static int FirstPopIn(int c);
    // The grid's scroll that puts language c's row third from the top: never past kMaxScroll, nor
    // past `range` (how far the grid can scroll at all; nothing when it fits the view).
    static float GridPosition(int c, float cellHeight, float spacing, int columns, float range);

    void fields(engine::Fields& f) override;
    void Start() override;
    void tyback() override { guan(); }
    void callback() override;

    void slect(int language);
    void guan();

private:
    void mark(int language, bool on);
    std::vector<engine::Subscription> clicks_;
};
