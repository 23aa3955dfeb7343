/*
 * Sets up one classic page of the pack list. FillPackPage returns the page's packs, and the
 * height, brightness and decorations follow from them.
 */
#include "game/puzzle/map/pangePanl.h"

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/state/ShareClass.h"
#include "game/puzzle/map/ListLayout.h"
#include "game/puzzle/map/PackPage.h"

void pangePanl::fields(engine::Fields& f) {
    f("titleT", titleT)("pagel", pagel)("szx", szx)("szxSp", szxSp);
}

void pangePanl::setNum(int num) {
    const auto packs = FillPackPage(num, titleT, pagel);
    auto& rect = rectTransform();
    rect.sizeDelta = {ListLayout::kClassicPageWidth, ListLayout::ClassicPageHeight(int(packs.size()))};
    // front() and back() below need at least one pack.
    if (packs.empty()) return;
    const int current = ShareClass::Pack;
    // For packs 2 to 5, current 4 brightens the page and lights its decorations, 7 only brightens
    // it, and 1 changes neither.
    const bool holdsCurrent = packs.front() <= current && current <= packs.back();
    if (holdsCurrent || packs.back() < current)
        if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) group->alpha = 1;
    if (!holdsCurrent) return;
    for (size_t i = 0; i < szx.size() && i < szxSp.size(); ++i)
        if (szx[i] && !szxSp[i].empty())
            if (auto sprite = engine().resources().loadSprite(szxSp[i])) szx[i]->setSprite(sprite);
}
