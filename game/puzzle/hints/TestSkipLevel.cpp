/*
 * Sells a skip of the current level for coins. Start fills in the texts and price and wires the
 * buttons; OnSkipLevelClick charges the player, tells the board and closes the popup. IsSkipPlay
 * carries the outcome to callback, which treats a purchase and a plain close differently.
 */
#include "game/puzzle/hints/TestSkipLevel.h"

#include "engine/Engine.h"
#include "game/GameServices.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/board/GameScene.h"
#include "game/puzzle/finish/scjinbi.h"
#include "game/puzzle/hints/GuideLift.h"

void TestSkipLevel::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("textCoin", textCoin)("buyButton", buyButton)("closeButton", closeButton);
}

bool TestSkipLevel::Open() {
    return SkinnedLoads::Open(PanelOpen::TestSkiplevel) != nullptr;
}

void TestSkipLevel::Start() {
    GuideLift::showText(gameObject(), "Title", "SkipLevelTitle");
    GuideLift::showText(gameObject(), "Text", "SkipLevelContent");
    // A negative theme index becomes 0, and an index past the end takes the last label: skin 3
    // with two labels uses label 1.
    const size_t skin = size_t(std::max(ThemeManager::themeIndex, 0));
    const int price = GameServices::current().strategies->SkipLevelCoin();
    if (!textCoin.empty()) {
        auto& label = textCoin[std::min(skin, textCoin.size() - 1)];
        if (label) label->text = std::to_string(price);
    }
    engine::Handle<TestSkipLevel> self(this);
    if (buyButton)
        buyButton->onClick.add([self] {
            if (self) self->OnSkipLevelClick();
        });
    if (closeButton)
        closeButton->onClick.add([self] {
            if (self) self->Close();
        });
}

void TestSkipLevel::OnSkipLevelClick() {
    // One purchase per popup: a second tap while it closes charges nothing.
    if (IsSkipPlay || closing()) return;
    PlaySound::Play(SoundEffect::Click);
    auto& services = GameServices::current();
    // The price is asked for again, so the charge follows the strategy's value at the tap.
    const int price = services.strategies->SkipLevelCoin();
    // IsSkipPlay stays false here, so the player can try again after visiting the shop.
    if (PrefKeys::Totalcoin.GetInt() < price) {
        services.shop->OpenShop();
        return;
    }
    scjinbi::bucAddcoin(-price);
    // Must be set before Close, since callback reads it.
    IsSkipPlay = true;
    if (GameScene::single) GameScene::single->OnSkipLevelPlay();
    Close();
}

void TestSkipLevel::Close() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    backAction(0);
}

void TestSkipLevel::callback() {
    if (IsSkipPlay)
        gameObject().SetActive(false);
    else
        ShareClass::zhepanlset(false);
}
