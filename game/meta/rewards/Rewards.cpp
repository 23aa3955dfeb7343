/*
 * Connects the RewardService calls to the static functions of the panel classes, so callers need
 * not know the panels. Two failed openings are handled here: the wheel's is logged, the claim
 * panel's is made good with a payment. Registration is separate: RegisterComponents names the
 * component types to the registry, and RegisterResets hands over one function that clears the
 * classes' statics.
 */
#include "game/meta/rewards/Rewards.h"

#include "engine/core/Log.h"
#include "game/core/config/chelue.h"
#include "game/core/util/StaticResets.h"
#include "game/meta/rewards/Adbtn.h"
#include "game/meta/rewards/Daily.h"
#include "game/meta/rewards/Diamondbtn.h"
#include "game/meta/rewards/Freepanl.h"
#include "game/meta/rewards/LuckDay.h"
#include "game/meta/rewards/LuckyWheel.h"
#include "game/meta/rewards/RewardPanel.h"
#include "game/meta/rewards/SlotDay.h"
#include "game/meta/rewards/box7day.h"
#include "game/meta/rewards/choujiang.h"
#include "game/meta/rewards/dailyjibi.h"
#include "game/meta/rewards/giftPanl.h"
#include "game/meta/rewards/jilijiangli.h"
#include "game/meta/rewards/jilitishi.h"

void Rewards::CheckLoginBoxDue() {
    Daily::isdadly();
}

int Rewards::LoginBoxType() const {
    // Reads the stored value only; CheckLoginBoxDue is the call that runs Daily's check.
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

void Rewards::OpenCoinSpin() {
    choujiang::Open();
}

bool Rewards::CoinSpinTakesReward() {
    return choujiang::TakeReward();
}

void Rewards::RewardVideoClosed(bool rewarded) {
    choujiang::VideoClosed(rewarded);
}

void Rewards::RegisterComponents(engine::ComponentRegistry& r) {
    r.add<box7day>();
    r.add<giftPanl>();
    r.add<LuckyWheel>();
    r.add<jilijiangli>();
    r.add<Freepanl>();
    r.add<choujiang>();
    r.add<dailyjibi>();
    r.add<SlotDay>();
    r.add<LuckDay>();
    r.add<Theme_LuckDay>();
    r.add<Adbtn>();
    r.add<Diamondbtn>();
    r.add<jilitishi>();
}

void Rewards::RegisterResets() {
    // Statics outlive the panels. For choujiang the reset drops the open panel's handle and any
    // prize still waiting for its video, so neither carries over.
    StaticResets::Add("rewards", [] {
        Daily::ResetStatics();
        giftPanl::ResetStatics();
        Freepanl::ResetStatics();
        choujiang::ResetStatics();
        dailyjibi::ResetStatics();
        jilitishi::ResetStatics();
    });
}
