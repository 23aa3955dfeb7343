#include "game/meta/shop/theme_shangc.h"

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"

void theme_shangc::fields(engine::Fields& f) {
    shangcParent::fields(f);
    f("tranArr", tranArr);
}

void theme_shangc::OnEnable() {
    shangcParent::OnEnable();
    std::vector<engine::RectTransform*> rows;
    for (auto& row : tranArr)
        if (row && row->activeSelf()) rows.push_back(&row->rectTransform());
    const int count = int(rows.size());
    for (int i = 0; i < count; ++i) {
        engine::RectTransform& row = *rows[size_t(i)];
        row.localScale = {0, 0};
        engine().tweens().play(engine::tweenScale(row, 1.f, 0.4)
                                   .SetEase(engine::Ease::OutBack)
                                   .SetDelay(RowDelay(i, count))
                                   .SetTarget(&row, row.gameObject().life()));
    }
}

void theme_shangc::offerShown() {
    rectTransform().sizeDelta = {940, 1550};
}

void theme_shangc::timerunend() {
    shangcParent::timerunend();
    rectTransform().sizeDelta = {940, 1420};
}
