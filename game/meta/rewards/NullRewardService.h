#pragma once
// The reward panels until they are built: no login box is ever due.
#include "game/core/util/NullService.h"
#include "game/meta/rewards/RewardService.h"

class NullRewardService : public RewardService, public NullService {
public:
    NullRewardService() : NullService("Rewards") {}
    void CheckLoginBoxDue() override { Called("CheckLoginBoxDue"); }
    int LoginBoxType() const override { return Called("LoginBoxType"), 0; }
    void OpenLoginBox() override { Called("OpenLoginBox"); }
    void OpenLuckyWheel() override { Called("OpenLuckyWheel"); }
};
