/*
 * Runs one page of the level dictionary, which shows either a purchase button or the meaning of
 * its word. Start takes the word from the pager by index and reveals it at once if it was unlocked
 * earlier; otherwise Purchase does so after payment. Both routes hide the purchase controls first
 * and then run showMeaning, which fills the page and grows the scroll view.
 */
#include "game/puzzle/dictionary/DictionaryItem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITweens.h"
#include "game/GameServices.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/dictionary/LevelDictionary.h"
#include "game/puzzle/dictionary/MeaningBlocks.h"

void DictionaryItem::OnEnable() {
    // Once unlocked, enabling the page again must not bring the purchase button back.
    if (unlocked_ || purchaseBtn.empty()) return;
    const size_t skin = MeaningBlocks::SkinEntry(purchaseBtn.size());
    for (size_t i = 0; i < purchaseBtn.size(); ++i)
        if (purchaseBtn[i]) purchaseBtn[i]->SetActive(i == skin);
}

void DictionaryItem::Start() {
    engine::Handle<DictionaryItem> self(this);
    for (auto& object : purchaseBtn)
        if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr)
            button->onClick.add([self] {
                if (self) self->Purchase();
            });
    if (LevelDictionary::Instance) {
        const auto& words = LevelDictionary::Instance->words();
        // The pager sets index after copying the page, and an index outside its list leaves
        // finishword as it was.
        if (index >= 0 && size_t(index) < words.size()) finishword = words[size_t(index)];
    }
    if (word) word->text = finishword;
    if (!MeaningBlocks::IsUnlocked(finishword)) return;
    unlocked_ = true;
    hidePurchase();
    StartCoroutine(showMeaning(0.5));
}

void DictionaryItem::Purchase() {
    if (unlocked_) return;
    PlaySound::Play(SoundEffect::Click);
    // The shop opens over the pager, which stays; nothing is taken.
    if (MeaningBlocks::Balance() < kPrice) {
        GameServices::current().shop->OpenShop();
        return;
    }
    if (!MeaningBlocks::HasEntry(finishword)) return;
    // Set before the coins are taken, so a further tap returns at the top and cannot pay twice.
    unlocked_ = true;
    MeaningBlocks::Spend(kPrice);
    hidePurchase();
    MeaningBlocks::Unlock(finishword);
    StartCoroutine(showMeaning(0));
}

void DictionaryItem::hidePurchase() {
    if (purchaseText) purchaseText->SetActive(false);
    for (auto& button : purchaseBtn)
        if (button) button->SetActive(false);
    // Shrunk to nothing so that the tween in showMeaning has a scale of 0 to grow from.
    if (scr) scr->rectTransform().localScale = {0, 0};
}

engine::Task DictionaryItem::showMeaning(double delay) {
    if (delay > 0) co_await engine::WaitSeconds{delay};
    if (content && wordtran) MeaningBlocks::Build(*content, *wordtran, finishword);
    if (!scr) co_return;
    scr->setEnabled(false);
    scr->gameObject().SetActive(true);
    auto& view = scr->rectTransform();
    engine().tweens().play(engine::tweenScale(view, 1.f, 0.2).SetTarget(&view, scr->gameObject().life()));
    if (scrollBar) scrollBar->SetActive(true);
    // Outlasts the 0.2 second growth, so dragging starts on a view at full size. The handle is
    // tested again because the view may be gone after the wait.
    co_await engine::WaitSeconds{0.3};
    if (scr) scr->setEnabled(true);
}
