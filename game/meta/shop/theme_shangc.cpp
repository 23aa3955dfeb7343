/*
 * Sizes the shop panel, has the current skin's background built to match, and pops the rows in.
 * layoutChosen copies the chosen layout's rows into tranArr, which OnEnable then animates; while
 * tranArr is empty, nothing pops in. offerShown and timerunend each hand resize a pair of heights,
 * the second of which counts only in skin 1.
 */
#include "game/meta/shop/theme_shangc.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/UITweens.h"
#include "game/core/ui/ThemeManager.h"

namespace {
constexpr float kWidth = 940;
// Where the title stands on the skin-1 dialog.
constexpr engine::Vec2 kTitleOnDialog{0, 20};
}  // namespace

void theme_shangc::fields(engine::Fields& f) {
    shangcParent::fields(f);
    f("mianb", mianb)("panelCreator", panelCreator)("panelRect_New", panelRect_New)("titleRect", titleRect);
}

void theme_shangc::layoutChosen(bool) {
    tranArr = layout() ? layout()->rows : std::vector<engine::Handle<engine::GameObject>>{};
}

void theme_shangc::OnEnable() {
    shangcParent::OnEnable();
    if (ThemeManager::themeIndex == 1 && titleRect && panelRect_New) {
        titleRect->setParent(panelRect_New.get());
        titleRect->SetAsLastSibling();
        titleRect->rectTransform().anchoredPosition = kTitleOnDialog;
    }
    std::vector<engine::RectTransform*> rows;
    // Hidden rows are dropped before counting, so they leave no gap in the stagger.
    for (auto& row : tranArr)
        if (row && row->activeSelf()) rows.push_back(&row->rectTransform());
    const int count = int(rows.size());
    for (int i = 0; i < count; ++i) {
        engine::RectTransform& row = *rows[size_t(i)];
        // The row is flattened now because its tween may start later; until then it would stand at
        // full size.
        row.localScale = {0, 0};
        // With three rows the delays are 0.1, 0.05 and 0 seconds, so the bottom row leads.
        engine().tweens().play(engine::tweenScale(row, 1.f, 0.4)
                                   .SetEase(engine::Ease::OutBack)
                                   .SetDelay(RowDelay(i, count))
                                   .SetTarget(&row, row.gameObject().life()));
    }
}

void theme_shangc::resize(float height, float newSkinHeight) {
    rectTransform().sizeDelta = {kWidth, height};
    if (ThemeManager::themeIndex == 1) {
        if (!panelRect_New || !panelCreator) {
            engine::Log::warning("Shop", "the skin-1 shop has no dialog to build; it shows without one");
            return;
        }
        // The size is set before the build, since the background is built to the panel's height.
        panelRect_New->rectTransform().sizeDelta = {kWidth, newSkinHeight};
        panelCreator->CreatePanel();
    } else if (mianb) {
        mianb->rectTransform().setSize({kWidth, height});
        mianb->sc();
    } else {
        engine::Log::warning("Shop", "the shop has no background builder; it shows without one");
    }
}

void theme_shangc::offerShown() {
    resize(1550, 1565);
}

void theme_shangc::timerunend() {
    shangcParent::timerunend();
    resize(1420, 1450);
}
