/*
 * Decides whether a look-up goes straight to the meaning popup or through an offer first, and
 * takes the payment for it. Open stores the word and its hidden positions in statics before the
 * panel is loaded, because Start reads them to build the title and the price. Buying, refusing and
 * running short of coins all go through guan, which records a result code and starts the close.
 * callback then acts on that code, so the popup or the shop opens from there and not from the tap.
 */
#include "game/puzzle/dictionary/DictionaryBuy.h"

#include "engine/core/Log.h"
#include "game/GameServices.h"
#include "game/core/config/NewCelue.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/dictionary/DictionaryPanl.h"
#include "game/puzzle/dictionary/MeaningBlocks.h"

namespace {

engine::Text* forSkin(const std::vector<engine::Handle<engine::Text>>& labels) {
    return labels.empty() ? nullptr : labels[MeaningBlocks::SkinEntry(labels.size())].get();
}

void show(engine::Text* label, bool shown) {
    if (label) label->gameObject().SetActive(shown);
}

}  // namespace

void DictionaryBuy::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("coin", coin)("luck", luck)("titleMsg", titleMsg)("buyBtn", buyBtn)("closeBtn", closeBtn);
}

void DictionaryBuy::Open(const std::string& word, const std::optional<std::vector<int>>& hidden) {
    if (!hidden) {
        // The tutorial runs before any offer, so the stored positions are still the empty ones.
        DictionaryPanl::Open(word, finishnum);
        MeaningBlocks::Unlock(word);
        return;
    }
    // An unlocked word skips the offer, but its popup title is still masked with the positions
    // passed in now.
    if (MeaningBlocks::IsUnlocked(word)) {
        DictionaryPanl::Open(word, *hidden);
        return;
    }
    // Qualified because the parameter hides the static of the same name.
    DictionaryBuy::word = word;
    finishnum = *hidden;
    SkinnedLoads::Open(PanelOpen::DictionaryBuy);
}

std::string DictionaryBuy::GetTitleMsg(const std::string& word, const std::vector<int>& hidden) {
    return "Do you want to know the word \"" + MeaningBlocks::Masked(word, hidden) + "\" definition?";
}

void DictionaryBuy::Start() {
    engine::Handle<DictionaryBuy> self(this);
    if (buyBtn)
        buyBtn->onClick.add([self] {
            if (self) self->buy();
        });
    if (closeBtn)
        closeBtn->onClick.add([self] {
            if (self) self->guan(0);
        });
    if (titleMsg) titleMsg->text = GetTitleMsg(word, finishnum);
    PrefKeys::havedicyd.SetInt(1);
    PrefKeys::huacipand4_3.SetInt(PrefKeys::huacipand4_3.GetInt() + 1);
    const int n = int(finishnum.size());
    cost = NewCelue::single ? NewCelue::single->GetDefinition(n) : 0;
    if (!NewCelue::single) engine::Log::warning("Dictionary", "no configuration; the meaning costs nothing");
    freeDefinitions_ = PrefKeys::luckdefine4_4.GetInt();
    // A free definition applies only when no letter is hidden: with 2 free and 3 hidden letters
    // the price shows, with 2 free and none hidden the free label does. buy makes the same choice
    // through type.
    const bool paid = n > 0 || freeDefinitions_ <= 0;
    show(forSkin(coin), paid);
    show(forSkin(luck), !paid);
    if (paid) {
        if (auto* price = forSkin(coin)) price->text = std::to_string(cost);
    } else if (auto* free = forSkin(luck)) {
        free->text = "x 1";
    }
    type = n > 0;
}

void DictionaryBuy::buy() {
    // The first tap decides; the offer takes no more once it begins to close.
    if (closing()) return;
    const bool paysCoins = freeDefinitions_ <= 0 || type;
    if (MeaningBlocks::Balance() < cost && paysCoins) {
        guan(2);
        return;
    }
    // A word without an entry closes the offer before anything is unlocked or taken.
    if (!MeaningBlocks::HasEntry(word)) {
        guan(0);
        return;
    }
    MeaningBlocks::Unlock(word);
    guan(1);
    // The free count is written back from the value Start read, so 2 becomes 1.
    if (paysCoins)
        MeaningBlocks::Spend(cost);
    else
        PrefKeys::luckdefine4_4.SetInt(freeDefinitions_ - 1);
}

void DictionaryBuy::guan(int n) {
    // The first result stands: a later call would overwrite backtype, which callback still has to
    // read.
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    backtype = n;
    backAction(0);
}

void DictionaryBuy::callback() {
    ShareClass::zhepanlset(false);
    if (backtype == 1) DictionaryPanl::Open(word, finishnum);
    if (backtype == 2) GameServices::current().shop->OpenShop();
}
