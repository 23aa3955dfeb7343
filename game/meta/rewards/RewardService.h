#pragma once
// What the rest of the game asks of the reward panels: the seven-day login box, the periodic gift,
// the lucky wheel, the coin spin and the free coins.
class RewardService {
public:
    virtual ~RewardService() = default;

    // The login box's due check, the days since it last opened (0: not due; the level-complete
    // panel offers it from 1, the home from 2) and opening it.
    virtual void CheckLoginBoxDue() = 0;
    virtual int LoginBoxType() const = 0;
    virtual void OpenLoginBox() = 0;
    // The home's gift link: opens the gift when its day has come; true when it opened.
    virtual bool OpenGiftIfDue() = 0;
    virtual void OpenLuckyWheel() = 0;
    // A reward video that no panel asked for was watched: the free coins' claim panel.
    virtual void OpenClaimPanel() = 0;
    // The coin shop was closed by its close button: the free-coins offers.
    virtual void ShopClosed() = 0;
    // The classic level-complete panel's pack reward: the coin spin.
    virtual void OpenCoinSpin() = 0;
    // A reward video was watched: the coin spin takes it when its second chance asked for it
    // (then neither the free-coins cool-down nor the day's count applies); true when it did.
    virtual bool CoinSpinTakesReward() = 0;
    // A reward video closed; one that earned nothing ends the coin spin's second chance.
    virtual void RewardVideoClosed(bool rewarded) = 0;
};
