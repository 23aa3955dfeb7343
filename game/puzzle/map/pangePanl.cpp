#include "game/puzzle/map/pangePanl.h"

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/state/ShareClass.h"
#include "game/puzzle/map/ListLayout.h"
#include "game/puzzle/map/ListTexts.h"

void pangePanl::fields(engine::Fields& f) {
    f("titleT", titleT)("pagel", pagel)("szx", szx)("szxSp", szxSp);
}

void pangePanl::setNum(int num) {
    if (titleT) titleT->text = ListTexts::PageTitle(num);
    const auto packs = ListLayout::PacksOfPage(num, ShareClass::Packnum());
    for (size_t i = 0; i < pagel.size(); ++i) {
        if (!pagel[i]) continue;
        const bool shown = i < packs.size();
        pagel[i]->gameObject().SetActive(shown);
        if (shown) pagel[i]->init(packs[i]);
    }
    auto& rect = rectTransform();
    rect.sizeDelta = {ListLayout::kClassicPageWidth, ListLayout::ClassicPageHeight(int(packs.size()))};
    if (packs.empty()) return;
    const int current = ShareClass::Pack;
    const bool holdsCurrent = packs.front() <= current && current <= packs.back();
    if (holdsCurrent || packs.back() < current)
        if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) group->alpha = 1;
    if (!holdsCurrent) return;
    for (size_t i = 0; i < szx.size() && i < szxSp.size(); ++i)
        if (szx[i] && !szxSp[i].empty())
            if (auto sprite = engine().resources().loadSprite(szxSp[i])) szx[i]->setSprite(sprite);
}
