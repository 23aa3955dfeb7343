#pragma once
// What both looks of a pack-list page do first: the page title, then one card per pack of the
// page, each set to its pack, and the cards the page does not need hidden.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/core/state/ShareClass.h"
#include "game/puzzle/map/ListLayout.h"
#include "game/puzzle/map/ListTexts.h"

// Returns the packs of the page.
template <class Card>
std::vector<int> FillPackPage(int page, const engine::Handle<engine::Text>& title,
                              const std::vector<engine::Handle<Card>>& cards) {
    if (title) title->text = ListTexts::PageTitle(page);
    auto packs = ListLayout::PacksOfPage(page, ShareClass::Packnum());
    for (size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i]) continue;
        const bool shown = i < packs.size();
        cards[i]->gameObject().SetActive(shown);
        if (shown) cards[i]->init(packs[i]);
    }
    return packs;
}
