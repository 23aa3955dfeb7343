#pragma once
// The pay-to-spin lucky wheel "LuckyWheel", opened from the level-complete panel. The prize is
// drawn by the configured strategy before the wheel turns; the wheel stops on that prize's
// sector and the prize is granted and stored right then, so a quit on the prize panel loses
// nothing. Its OK only closes the prize panel, once, and the wheel is back for another spin.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/task/TaskHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

class LuckyWheel : public tanchuang {
    ORVANTA_COMPONENT(LuckyWheel)
public:
    enum : int { ClosedByPlayer = 0, AfterSpin = 1, PrizeShown = 2 };
    static constexpr double kSpinSeconds = 3;
    static constexpr double kBeforePrize = 1;
    static constexpr double kPartSeconds = 0.3;  // a part of the panel pops in or out
    static constexpr double kAfterCoinPrize = 1.5;

    // The player's message of each prize, in the strategy's order.
    static const std::vector<std::string> jilistr;

    engine::Handle<engine::GameObject> zpan, wheeltran, deng, jlpanl;
    engine::Handle<engine::Button> spainbtn, zpGuan, jiangliOk;
    engine::Handle<engine::Text> costText, jltext;
    engine::Handle<engine::Image> jlim;
    std::vector<std::string> jlspr;  // prize pictures: definition, coins, hint, letter hint

    int prize = -1;
    int backtype = ClosedByPlayer;

    static engine::GameObject* Open();

    void fields(engine::Fields& f) override;
    void Start() override;
    void tyback() override;
    void callback() override;

    void Spain();
    void guan();

    bool spinning() const { return spinning_; }

private:
    void zhuanpactive();
    void stopped();
    void grant();
    void initjlpan();
    void closePart(engine::GameObject* part, double delay);
    engine::Task Lights();
    int cost() const;

    bool spinning_ = false;
    bool okPressed_ = false;
    engine::TaskHandle lights_;
};
