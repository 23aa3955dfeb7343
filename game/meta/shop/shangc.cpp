#include "game/meta/shop/shangc.h"

#include "game/core/state/ShareClass.h"

void shangc::fields(engine::Fields& f) {
    shangcParent::fields(f);
    f("limit", limit);
}

void shangc::offerShown() {
    rectTransform().sizeDelta = {960, 1580};
    rectTransform().anchoredPosition = {0, 55};
    if (limit) limit->SetActive(ShareClass::languenow == 0);
}

void shangc::timerunend() {
    shangcParent::timerunend();
    rectTransform().sizeDelta = {960, 1410};
    rectTransform().anchoredPosition = {0, 0};
}
