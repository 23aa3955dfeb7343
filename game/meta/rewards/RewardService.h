#pragma once
// What the rest of the game asks of the reward panels: the seven-day login box and the lucky wheel.
class RewardService {
public:
    virtual ~RewardService() = default;

    // The login box's due check, its kind (0: none due) and opening it.
    virtual void CheckLoginBoxDue() = 0;
    virtual int LoginBoxType() const = 0;
    virtual void OpenLoginBox() = 0;
    virtual void OpenLuckyWheel() = 0;
};
