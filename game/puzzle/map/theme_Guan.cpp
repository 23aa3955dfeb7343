/*
 * Builds the level list of one pack from up to four parts. Awake sets the title and loads the
 * passed stamp into theme_gL::passspr, which the cells share; build places the parts, and each
 * part creates its own cells. Both take the pack from shownPack, so title and levels agree.
 */
#include "game/puzzle/map/theme_Guan.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/finish/ReadChapter.h"
#include "game/puzzle/map/ListLayout.h"
#include "game/puzzle/map/ListTexts.h"
#include "game/puzzle/map/theme_gL.h"
#include "game/puzzle/map/theme_gPage.h"

namespace {
// Past the last pack (every level done) the list shows the last pack.
int shownPack() {
    // With 12 packs, a Pack of 12 gives 11. The inner max keeps the upper bound at 0 when there
    // are no packs, as clamp needs.
    return std::clamp(ShareClass::Pack, 0, std::max(ShareClass::Packnum() - 1, 0));
}
}  // namespace

void theme_Guan::Awake() {
    ListScreen::Awake();
    ShareClass::scen("Guan2");
    if (title) title->text = ListTexts::PackTitle(shownPack());
    theme_gL::passspr =
        MySprite::GetLanguesprite(engine::format("game-guanFinish-{0}", ShareClass::languenow));
}

void theme_Guan::OnDestroy() {
    theme_gL::passspr.reset();
}

void theme_Guan::build() {
    // The newest level is the selection until a tapped cell stores its own.
    ShareClass::guan = ListTexts::Newest();
    auto [first, size] = ReadChapter::packValue(shownPack());
    const auto parts = ListLayout::ThemeParts(size);
    // A part's first is an offset within the pack: with the pack starting at 40, offset 20 begins
    // at level 60.
    for (size_t k = 0; k < parts.size(); ++k)
        if (auto* copy = place(parts[k].y))
            if (auto* part = copy->GetComponent<theme_gPage>())
                part->init(first + parts[k].first, parts[k].count, int(k));
    setContentHeight(ListLayout::ThemeContentHeight(size));
    scrollTo(ListLayout::ThemeLevelScroll(size, ListTexts::Newest() - first, viewportHeight()));
}

void theme_Guan::back() {
    PlaySound::Play(SoundEffect::Click);
    load(SkinnedLoads::SceneName(SceneLoad::Page2FromLevelList));
}
