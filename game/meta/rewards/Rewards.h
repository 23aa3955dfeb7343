/*
 * Declares the RewardService implementation that forwards to the real panels. The class holds no
 * data of its own, so whatever lasts between calls lives elsewhere, and the two static
 * registration functions need no instance.
 */
#pragma once
// The reward panels as the rest of the game reaches them.
#include "engine/serial/ComponentRegistry.h"
#include "game/meta/rewards/RewardService.h"

class Rewards : public RewardService {
public:
    void CheckLoginBoxDue() override;
    int LoginBoxType() const override;
    void OpenLoginBox() override;
    bool OpenGiftIfDue() override;
    void OpenLuckyWheel() override;
    void OpenClaimPanel() override;
    void ShopClosed() override;
    void OpenCoinSpin() override;
    bool CoinSpinTakesReward() override;
    void RewardVideoClosed(bool rewarded) override;

    static void RegisterComponents(engine::ComponentRegistry& r);
    static void RegisterResets();
};
