#pragma once
// The coin spin "Choujiang", the classic level-complete panel's reward for a finished pack: three
// digit reels roll to a prize drawn before they start, and the prize is paid as they stop. Once,
// when a reward video can be offered, a second chance follows: in the first four packs a video
// doubles the prize, later it buys one more spin for a new prize.
//
// Every grant acts once: a spin, the video's ask, its reward (even reported twice), the close.
// A video watched for the second chance pays even when the panel was closed while it played.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"
#include "game/meta/rewards/DigitReels.h"

class choujiang : public tanchuang {
    ORVANTA_COMPONENT(choujiang)
public:
    // Coins fly this long after the spin starts, as the last reel comes to rest.
    static constexpr double kPayDelay = 4;
    static constexpr double kAfterSpin = 5.5;
    static constexpr double kAfterDoubling = 1.5;
    // The second chance doubles the prize in the packs below this one, and buys a spin from it on.
    static constexpr int kExtraSpinPack = 4;

    // The open coin spin, read when a reward video comes back.
    static inline engine::Handle<choujiang> cj;

    std::vector<engine::Handle<engine::GameObject>> btn;  // reel tiles: 0..2 shown, 3..5 above
    std::vector<engine::Handle<engine::Text>> text;
    engine::Handle<engine::Button> spinobj, guanbtn;
    engine::Handle<engine::Text> spinText, shipText;
    engine::Handle<engine::GameObject> shipim;
    std::string spspr;  // the badge's picture for the doubling

    int n = 0;          // the prize of the next spin or doubling
    int choujtype = 0;  // spins done (2 once the second chance is used)

    static engine::GameObject* Open();
    // A second-chance video came back watched: the open panel takes it, or one closed while the
    // video played is paid its prize. True when the video was the coin spin's.
    static bool TakeReward();
    // A reward video closed; without a reward the second chance is over.
    static void VideoClosed(bool rewarded);
    // A new prize for a spin: 25..35 in the India test, else the configuration's pack reward.
    static int DrawPrize();
    static void ResetStatics();

    void fields(engine::Fields& f) override;
    void Start() override;
    void tyback() override;
    void callback() override;

    void spin();
    void adafter();
    void guanb();
    void guan();

    bool videoAsked() const { return videoAsked_; }

private:
    void runSpin();
    void AfterSpan();
    void after(double seconds, void (choujiang::*step)());

    bool spinning_ = false;
    bool videoAsked_ = false;
    bool videoPaid_ = false;
};
