#include "game/meta/rewards/Rewards.h"

#include "engine/core/Log.h"
#include "game/core/config/chelue.h"
#include "game/core/util/StaticResets.h"
#include "game/meta/rewards/Daily.h"
#include "game/meta/rewards/Freepanl.h"
#include "game/meta/rewards/LuckyWheel.h"
#include "game/meta/rewards/RewardPanel.h"
#include "game/meta/rewards/box7day.h"
#include "game/meta/rewards/giftPanl.h"
#include "game/meta/rewards/jilijiangli.h"

void Rewards::CheckLoginBoxDue() {
    Daily::isdadly();
}

int Rewards::LoginBoxType() const {
    return Daily::dailytype;
}

void Rewards::OpenLoginBox() {
    Daily::Open();
}

bool Rewards::OpenGiftIfDue() {
    return giftPanl::giftday();
}

void Rewards::OpenLuckyWheel() {
    if (!LuckyWheel::Open()) engine::Log::error("LuckyWheel", "the lucky wheel did not open");
}

void Rewards::OpenClaimPanel() {
    // Without its panel the watched video still pays.
    if (!jilijiangli::Open()) RewardPanel::pay(chelue::freecoin, nullptr, 0);
}

void Rewards::ShopClosed() {
    Freepanl::isRate();
}

void Rewards::RegisterComponents(engine::ComponentRegistry& r) {
    r.add<box7day>();
    r.add<giftPanl>();
    r.add<LuckyWheel>();
    r.add<jilijiangli>();
    r.add<Freepanl>();
}

void Rewards::RegisterResets() {
    StaticResets::Add("rewards", [] {
        Daily::ResetStatics();
        giftPanl::ResetStatics();
        Freepanl::ResetStatics();
    });
}
