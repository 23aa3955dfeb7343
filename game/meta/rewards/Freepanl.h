#pragma once
// The free-coins panel "FreePanl": rate the app for 200 coins, or watch a video for the free
// coins once its cool-down has run out (the countdown shows on the button). Offered when the
// coin shop is closed. `AboutJili` is the free-coins video's cool-down rule.
#include "engine/core/Handle.h"
#include "engine/task/TaskHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

class Freepanl : public tanchuang {
    ORVANTA_COMPONENT(Freepanl)
public:
    enum : int { Rate = 0, RemoveAds = 2, Video = 3 };
    static constexpr int kRateCoins = 200;
    static constexpr int kRateFromLevel = 75;
    static constexpr int kRateShowings = 5;

    // The variant being opened.
    static inline int type = Video;
    // Seconds left of the free-coins cool-down, as the last AboutJili found it.
    static inline int jilitime = 0;

    engine::Handle<engine::Text> title, content, Freet;
    std::vector<engine::Handle<engine::GameObject>> btn;  // rate, remove ads, watch
    engine::Handle<engine::Button> ratebtn, jiliobj, backButton;

    // May a free-coins video be watched now (a cool-down may still run while true).
    static bool AboutJili();
    // The coin shop was closed: the rate-for-coins offer, or the video one.
    static void isRate();
    static void Isshowjili();
    static engine::GameObject* chuangj(int i);

    void fields(engine::Fields& f) override;
    void Start() override;
    void tyback() override { backbtn(); }
    void callback() override;

    void ratebtnClick();
    void jilibtn();
    void backbtn();

    static void ResetStatics() {
        type = Video;
        jilitime = 0;
    }

private:
    engine::Task Countdown(std::string shown);
    bool acted_ = false;
};
