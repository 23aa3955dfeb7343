#include "game/puzzle/map/theme_pageP.h"

#include "game/core/state/ShareClass.h"
#include "game/puzzle/map/ListLayout.h"
#include "game/puzzle/map/ListTexts.h"

void theme_pageP::setNum(int num) {
    if (titleT) titleT->text = ListTexts::PageTitle(num);
    const auto packs = ListLayout::PacksOfPage(num, ShareClass::Packnum());
    for (size_t i = 0; i < pagel.size(); ++i) {
        if (!pagel[i]) continue;
        const bool shown = i < packs.size();
        pagel[i]->gameObject().SetActive(shown);
        if (shown) pagel[i]->init(packs[i]);
    }
}
