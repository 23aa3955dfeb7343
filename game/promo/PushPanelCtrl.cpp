/*
 * Sizes, shows and hides the strip that holds the promotion tiles. The manager instantiates tiles
 * under ContentList and then calls Show with their number; a changed number leads to LayoutNow,
 * which takes the manager's static panel data, lets Layout compute the sizes and writes them to
 * the strip and its grid.
 */
#include "game/promo/PushPanelCtrl.h"

#include <algorithm>

#include "engine/Engine.h"

namespace PushUtil {
namespace {
// Twice, three and four times the tile width the two- to four-tile rules leave room for.
constexpr float kTwoTiles = 440, kThreeTiles = 660, kFourTiles = 880;
}  // namespace

void PushPanelCtrl::fields(engine::Fields& f) {
    f("contentList", contentList);
}

void PushPanelCtrl::Start() {
    ContentList();
    if (auto* manager = PushManager::Instance()) canvas = manager->GetCanvas();
    const float screenHeight = engine().screenSize().y;
    // Moves the strip up by a quarter of the height beyond 1920: 120 on a 2400-high screen, 0 at
    // 1920 or below.
    rectTransform().anchoredPosition = {0, std::max(0.f, (screenHeight - 1920) * 0.25f)};
}

// Finds or builds the grid on demand and remembers it, so PushOne can add tiles without relying on
// Start having run.
engine::GridLayoutGroup& PushPanelCtrl::ContentList() {
    if (contentList) return *contentList;
    engine::GameObject* list = gameObject().find(kContentList);
    if (!list) {
        list = engine().createObject(std::string(kContentList), &gameObject());
        list->rectTransform().stretchToParent();
    }
    contentList = list->GetComponent<engine::GridLayoutGroup>();
    if (!contentList) contentList = list->AddComponent<engine::GridLayoutGroup>();
    return *contentList;
}

void PushPanelCtrl::Show(int tiles) {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    // Showing the same number again skips the layout, even if the panel data has changed since.
    if (tiles == childCount) return;
    childCount = tiles;
    LayoutNow();
}

void PushPanelCtrl::Hide() {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

// One to four tiles have fixed rules; other counts follow sizeMode. The width left after 220 per
// tile is shared among the gaps: with W 1080, two tiles get a strip of 712.8 and a gap of 272.8,
// three get 842.4 and 91.2, four get 1080 and 66. A single tile leaves spacing untouched.
void PushPanelCtrl::Layout(int tiles, float W, const PanelSettingData& psd, engine::Vec2& stripSize,
                           engine::Vec2& cellSize, engine::Vec2& spacing) {
    cellSize = psd.DesignSize;
    const float H = psd.PanelSize.y;
    switch (tiles) {
        case 1:
            stripSize = {psd.DesignSize.x, H};
            return;
        case 2:
            stripSize = {0.66f * W, H};
            spacing = {0.66f * W - kTwoTiles, psd.CellSpacing.y};
            return;
        case 3:
            stripSize = {0.78f * W, H};
            spacing = {(0.78f * W - kThreeTiles) * 0.5f, psd.CellSpacing.y};
            return;
        case 4:
            stripSize = {W, H};
            spacing = {(W - kFourTiles) * 0.33f, psd.CellSpacing.y};
            return;
        default:
            break;
    }
    if (psd.sizeMode == SizeMode::Custom || psd.sizeMode == SizeMode::Server) {
        stripSize = {W, H};
        spacing = psd.CellSpacing;
    } else {
        stripSize = {W, psd.PanelHeight};
        spacing = {0.1f * psd.PanelHeight, 0.1f * psd.PanelHeight};
    }
}

void PushPanelCtrl::LayoutNow() {
    psd = PushManager::GetPanelSettingData();
    auto& grid = ContentList();
    const float W = canvas ? canvas->rectTransform().size().x : engine().screenSize().x;
    // spacing starts from the grid's present value because Layout does not set it for one tile.
    engine::Vec2 stripSize, cellSize, spacing = grid.spacing;
    Layout(childCount, W, psd, stripSize, cellSize, spacing);
    rectTransform().setSize(stripSize);
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    grid.layoutNow();
}

}  // namespace PushUtil
