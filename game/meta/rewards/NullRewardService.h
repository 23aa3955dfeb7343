/*
 * Answers the RewardService interface with no panel behind it. Each call hands its own name to
 * Called, and the queries then return 0 or false through the comma operator, so callers go on as
 * if nothing were due or opened.
 */
#pragma once
// The reward panels until they are built: no login box or gift is ever due.
#include "game/core/util/NullService.h"
#include "game/meta/rewards/RewardService.h"

class NullRewardService : public RewardService, public NullService {
public:
    NullRewardService() : NullService("Rewards") {}
    void CheckLoginBoxDue() override { Called("CheckLoginBoxDue"); }
    int LoginBoxType() const override { return Called("LoginBoxType"), 0; }
    void OpenLoginBox() override { Called("OpenLoginBox"); }
    bool OpenGiftIfDue() override { return Called("OpenGiftIfDue"), false; }
    void OpenLuckyWheel() override { Called("OpenLuckyWheel"); }
    void OpenClaimPanel() override { Called("OpenClaimPanel"); }
    void ShopClosed() override { Called("ShopClosed"); }
    void OpenCoinSpin() override { Called("OpenCoinSpin"); }
    // False means the spin claims no watched video, so the reward stays with the caller.
    bool CoinSpinTakesReward() override { return Called("CoinSpinTakesReward"), false; }
    void RewardVideoClosed(bool) override { Called("RewardVideoClosed"); }
};
