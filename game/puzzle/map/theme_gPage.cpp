/*
 * Builds one part of the level list by cloning the cell template once per level. With start 40 and
 * num 3 the cells get levels 40, 41 and 42, placed by their index within the part.
 */
#include "game/puzzle/map/theme_gPage.h"

#include <array>
#include <string_view>

#include "engine/Engine.h"
#include "game/puzzle/map/ListLayout.h"
#include "game/puzzle/map/ListTexts.h"
#include "game/puzzle/map/theme_gL.h"

namespace {
constexpr std::array<std::string_view, 4> kPartLetters{" A", " B", " C", " D"};
}

void theme_gPage::init(int start, int num, int Part) {
    if (title && Part >= 0 && size_t(Part) < kPartLetters.size())
        title->text = ListTexts::Text("Part", "Part") + std::string(kPartLetters[size_t(Part)]);
    // The height grows by one row per level, with a fixed 270 on top.
    rectTransform().sizeDelta = {ListLayout::kListWidth, num * ListLayout::kThemeRow + 270};
    if (!gl) return;
    // The template is hidden so it does not show as an extra cell; each clone is switched on
    // itself.
    gl->SetActive(false);
    engine::GameObject* parent = rect ? rect.get() : &gameObject();
    theme_gL* last = nullptr;
    for (int i = 0; i < num; ++i) {
        engine::GameObject* copy = engine().Instantiate(*gl, parent);
        if (!copy) continue;
        copy->SetActive(true);
        copy->rectTransform().anchoredPosition = {0, ListLayout::ThemeCellY(i)};
        if (auto* cell = copy->GetComponent<theme_gL>()) {
            cell->init(start + i);
            last = cell;
        }
    }
    // The last cell made goes without its xian object.
    if (last && last->xian) last->xian->SetActive(false);
}
