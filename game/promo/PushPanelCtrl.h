#pragma once
// The strip of one scene: a grid of tiles under the scene's canvas, sized by the number of tiles
// (one tile keeps the tile's width; two to four share a growing part of the canvas width; more
// fill the whole width).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/promo/PushManager.h"

namespace PushUtil {

class PushPanelCtrl : public engine::Component {
    ORVANTA_COMPONENT(PushPanelCtrl)
public:
    static constexpr std::string_view kContentList = "ContentList";

    engine::Handle<engine::GridLayoutGroup> contentList;
    int childCount = 0;  // the tile count of the last layout
    engine::Handle<engine::GameObject> canvas;
    PanelSettingData psd;

    void fields(engine::Fields& f) override;
    void Start() override;

    // The tile list, made when the template has none.
    engine::GridLayoutGroup& ContentList();
    // Shows the strip, laid out again when the tile count changed.
    void Show(int tiles);
    void Hide();
    // The strip's size and spacing for `tiles` tiles on a canvas `canvasWidth` wide.
    static void Layout(int tiles, float canvasWidth, const PanelSettingData& psd, engine::Vec2& stripSize,
                       engine::Vec2& cellSize, engine::Vec2& spacing);

private:
    void LayoutNow();
};

}  // namespace PushUtil
