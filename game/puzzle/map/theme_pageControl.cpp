/*
 * Builds the theme pack list as a column of pages and scrolls it to the current pack. Awake loads
 * the finished stamp into theme_pL::finspr, shared by all cells, and OnDestroy lets it go. The
 * stamp has to be there before the pages are filled, because theme_pL::init reads it only once.
 */
#include "game/puzzle/map/theme_pageControl.h"

#include "engine/text/Format.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/finish/ReadChapter.h"
#include "game/puzzle/map/ListLayout.h"
#include "game/puzzle/map/theme_pL.h"
#include "game/puzzle/map/theme_pageP.h"

void theme_pageControl::Awake() {
    ListScreen::Awake();
    ReadChapter::packNow(-1);
    ShareClass::scen("Page2");
    theme_pL::finspr =
        MySprite::GetLanguesprite(engine::format("game-pagefinish-{0}", ShareClass::languenow));
}

void theme_pageControl::OnDestroy() {
    theme_pL::finspr.reset();
}

void theme_pageControl::build() {
    const int packs = ShareClass::Packnum();
    const auto& style = ListLayout::kTheme;
    for (int n = 0; n < ListLayout::PageCount(packs); ++n)
        if (auto* copy = place(ListLayout::PageY(style, n)))
            if (auto* page = copy->GetComponent<theme_pageP>()) page->setNum(n);
    // The same height sizes the content and feeds the scroll calculation, so the two must stay in
    // step.
    const float height = ListLayout::ContentHeight(style, packs);
    setContentHeight(height);
    scrollTo(ListLayout::PackScroll(style, ShareClass::Pack, height, viewportHeight()));
}

void theme_pageControl::back() {
    PlaySound::Play(SoundEffect::Click);
    load(SkinnedLoads::SceneName(SceneLoad::Start2FromPackList));
}
