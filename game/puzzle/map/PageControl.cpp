/*
 * Builds the classic pack list by placing a copy of the template for each page, numbering it, and
 * then sizing and scrolling the content. ListLayout supplies the positions for the kClassic style,
 * while ListScreen calls build() from its Start, after Awake has set the scene name and sprites.
 */
#include "game/puzzle/map/PageControl.h"

#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/finish/ReadChapter.h"
#include "game/puzzle/map/ListLayout.h"
#include "game/puzzle/map/ListTexts.h"
#include "game/puzzle/map/pangePanl.h"

void PageControl::Awake() {
    ListScreen::Awake();
    ReadChapter::packNow(-1);
    ShareClass::scen("Page");
    ListTexts::LoadSceneSprites("Slect");
}

void PageControl::build() {
    const int packs = ShareClass::Packnum();
    const auto& style = ListLayout::kClassic;
    for (int n = 0; n < ListLayout::PageCount(packs); ++n)
        if (auto* copy = place(ListLayout::PageY(style, n)))
            if (auto* page = copy->GetComponent<pangePanl>()) page->setNum(n);
    // One height serves both the content and the scroll offset, so the two agree on where the list
    // ends.
    const float height = ListLayout::ContentHeight(style, packs);
    setContentHeight(height);
    scrollTo(ListLayout::PackScroll(style, ShareClass::Pack, height, viewportHeight()));
}

// The button adds the click to the back key's action; the key itself stays silent.
void PageControl::back() {
    PlaySound::Play(SoundEffect::Click);
    backKey();
}

void PageControl::backKey() {
    load(SkinnedLoads::SceneName(SceneLoad::StartFromPackList));
}
