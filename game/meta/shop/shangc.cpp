/*
 * Adds the classic look's panel sizes and sixth-pack picture to the shared shop. The parent calls
 * layoutChosen first, which picks the image that offerShown and timerunend then switch between its
 * two sprites.
 */
#include "game/meta/shop/shangc.h"

#include "game/core/state/ShareClass.h"

void shangc::fields(engine::Fields& f) {
    shangcParent::fields(f);
    f("limit", limit)("imgbtn6", imgbtn6)("imnew", imnew)("spr", spr);
}

void shangc::layoutChosen(bool big) {
    // Falls back to the ordinary picture when the big spender's layout has none.
    sixth_ = big && imnew ? imnew.get() : imgbtn6.get();
}

void shangc::sixthPicture(size_t sprite) {
    if (sixth_ && sprite < spr.size()) sixth_->setSprite(std::string_view(spr[sprite]));
}

void shangc::offerShown() {
    rectTransform().sizeDelta = {960, 1580};
    rectTransform().anchoredPosition = {0, 55};
    if (limit) limit->SetActive(ShareClass::languenow == 0);
    sixthPicture(1);
}

void shangc::timerunend() {
    // Also runs when the shop opens without an offer, so it sets the plain size in that case too.
    shangcParent::timerunend();
    rectTransform().sizeDelta = {960, 1410};
    rectTransform().anchoredPosition = {0, 0};
    sixthPicture(0);
}
