/*
 * Lays the level's words out as a horizontal strip of pages and slides that strip to turn them.
 * Start fills the word list, then copies the pages, which read their word back through Instance.
 * Arrow clicks and swipes both end in changePage, which moves type, the strip and the arrows
 * together. The static f links the buttons with Update, so that a press on a button is not also
 * read as a swipe.
 */
#include "game/puzzle/dictionary/LevelDictionary.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/board/GameScene.h"
#include "game/puzzle/dictionary/DictionaryItem.h"
#include "game/puzzle/dictionary/MeaningBlocks.h"
#include "game/puzzle/finish/finishparent.h"

void LevelDictionary::fields(engine::Fields& fl) {
    tanchuang::fields(fl);
    fl("DicPanel", DicPanel)("DicContent", DicContent)("dicItem", dicItem)("indexPage", indexPage)(
        "leftbtns", leftbtns)("rightbtns", rightbtns)("closeBtn", closeBtn);
}

void LevelDictionary::Open() {
    SkinnedLoads::Open(PanelOpen::LevelDictionary);
}

engine::GameObject* LevelDictionary::arrow(
    const std::vector<engine::Handle<engine::GameObject>>& arrows) const {
    return arrows.empty() ? nullptr : arrows[MeaningBlocks::SkinEntry(arrows.size())].get();
}

void LevelDictionary::Start() {
    // Set before the pages are made, since each page's Start looks its word up through it.
    Instance = engine::Handle<LevelDictionary>(this);
    f = false;
    engine::Handle<LevelDictionary> self(this);
    if (closeBtn)
        closeBtn->onClick.add([self] {
            if (self) self->guan();
        });
    for (auto* arrows : {&leftbtns, &rightbtns})
        for (auto& object : *arrows)
            if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr)
                button->onClick.add([self, step = arrows == &leftbtns ? -1 : 1] {
                    if (self) self->Buttonadd(step);
                });
    if (GameScene::single) words_ = GameScene::single->GetLevelWord();
    wordlistlength = int(words_.size());
    if (DicContent && dicItem)
        for (int i = 0; i < wordlistlength; ++i) {
            engine::GameObject* page = engine().Instantiate(*dicItem, DicContent.get());
            page->rectTransform().anchoredPosition = {kPageWidth * float(i), 0};
            page->rectTransform().localScale = {1, 1};
            // The index has to be in place before the page's Start runs, as it selects the word
            // there.
            if (auto* item = page->GetComponent<DictionaryItem>()) item->index = i;
            page->SetActive(true);
        }
    type = 0;
    showArrows();
    if (DicPanel) appearAction(DicPanel->rectTransform(), 0);
}

void LevelDictionary::OnDestroy() {
    // A newer pager may have taken Instance over already; then it is left alone.
    if (Instance.get() == this) Instance.reset();
}

void LevelDictionary::Update() {
    if (closing()) return;
    auto& input = engine().input();
    if (input.GetMouseButtonDown(0)) {
        sposx = input.mousePosition().x;
        sposy = input.mousePosition().y;
    }
    if (!input.GetMouseButtonUp(0)) return;
    // The flag is used up by one release, so the next swipe counts again.
    if (f) {
        f = false;
        return;
    }
    jposx = input.mousePosition().x;
    jposy = input.mousePosition().y;
    // A drag from (100, 200) to (300, 250) moves 200 sideways and 50 up or down, so it turns back
    // one page. A tap without movement compares 0 with 0 and turns nothing.
    if (std::abs(jposx - sposx) > std::abs(jposy - sposy)) changePage(jposx > sposx ? -1 : 1);
}

void LevelDictionary::Buttonadd(int n) {
    changePage(n);
    f = true;
    PlaySound::Play(SoundEffect::Click);
}

void LevelDictionary::changePage(int n) {
    type += n;
    if (type < 0 || type > wordlistlength - 1) {
        // With no words the last index would be -1; the inner max keeps the upper bound at 0,
        // because std::clamp needs a low bound no greater than the high one. With 5 pages, a step
        // on from page 4 gives 5 and is set back to 4.
        type = std::clamp(type, 0, std::max(wordlistlength - 1, 0));
        return;
    }
    // The strip moves opposite to the page: page 2 sits at x 1600, so the strip slides to -1600.
    if (DicContent)
        engine().tweens().play(
            engine::tweenAnchorPosX(DicContent->rectTransform(), float(type) * -kPageWidth, kTurnSeconds)
                .SetTarget(&DicContent->rectTransform(), DicContent->life()));
    showArrows();
}

void LevelDictionary::showArrows() {
    // A single page has nowhere to turn.
    for (auto& a : rightbtns)
        if (a) a->SetActive(false);
    for (auto& a : leftbtns)
        if (a) a->SetActive(false);
    // All skins' arrows were switched off above, so just the current skin's can come back, and
    // neither does at its own end of the list.
    if (auto* right = arrow(rightbtns)) right->SetActive(type < wordlistlength - 1);
    if (auto* left = arrow(leftbtns)) left->SetActive(type > 0);
    if (indexPage)
        indexPage->text =
            std::to_string(wordlistlength > 0 ? type + 1 : 0) + "/" + std::to_string(wordlistlength);
}

void LevelDictionary::guan() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    // The backdrop turns transparent at once instead of staying through the close.
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->color = {0, 0, 0, 0};
    backAction(0);
}

void LevelDictionary::callback() {
    // The level-complete panel stays open under the pager, and with it the overlay.
    gameObject().SetActive(false);
    auto* panel =
        dynamic_cast<finishparent*>(tanchuang::getfotName(SkinnedLoads::PanelName(PanelOpen::finishpanl)));
    // The search may find no panel, or one of another type, and the cast gives null for both.
    if (!panel) return;
    if (auto& root = panel->ribbonParticleRoot) {
        root->SetActive(true);
        if (root->childCount() > 0) root->child(0)->SetActive(false);
    }
    if (panel->successlizi1) panel->successlizi1->SetActive(true);
}
