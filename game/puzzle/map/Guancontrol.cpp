/*
 * Builds the level rows of one classic pack and scrolls to the newest level. build limits the pack
 * number to the existing range, places one cell per level and hands each its global level and its
 * number in the pack.
 */
#include "game/puzzle/map/Guancontrol.h"

#include <algorithm>

#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/finish/ReadChapter.h"
#include "game/puzzle/map/Guanlevel.h"
#include "game/puzzle/map/ListLayout.h"
#include "game/puzzle/map/ListTexts.h"

void Guancontrol::Awake() {
    ListScreen::Awake();
    ShareClass::scen("Guan");
    ListTexts::LoadSceneSprites("yuan");
}

void Guancontrol::build() {
    // Past the last pack (every level done) the list shows the last pack.
    const int pack = std::clamp(ShareClass::Pack, 0, std::max(ShareClass::Packnum() - 1, 0));
    if (title) title->text = ListTexts::PackTitle(pack);
    auto [first, size] = ReadChapter::packValue(pack);
    // With first 40, row 3 sits at -690 and shows level 43 as number 4.
    for (int i = 0; i < size; ++i)
        if (auto* copy = place(-ListLayout::kClassicRow * i))
            if (auto* cell = copy->GetComponent<Guanlevel>()) cell->set(first + i, i + 1);
    setContentHeight(size * ListLayout::kClassicRow);
    // Newest minus first is the index inside the pack. If it falls outside 0 to size - 1, the list
    // stays at the top.
    scrollTo(ListLayout::ClassicLevelScroll(size, ListTexts::Newest() - first, viewportHeight()));
}

void Guancontrol::back() {
    PlaySound::Play(SoundEffect::Click);
    backKey();
}

void Guancontrol::backKey() {
    load(SkinnedLoads::SceneName(SceneLoad::PageFromLevelList));
}
