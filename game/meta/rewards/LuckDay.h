#pragma once
// The daily lucky wheel "LuckDay": six coin sectors, the sector drawn when the panel opens; one
// spin turns the wheel onto it, the coins fly from that sector into the wallet and the panel
// closes by itself, then offers the special sale while its clock runs. `Theme_LuckDay` is the
// theme skin's look of the same wheel (glowing spin button, rays and a ring flash while it turns).
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/task/TaskHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

class Spesale;

class LuckDay : public tanchuang {
    ORVANTA_COMPONENT(LuckDay)
public:
    struct Sector {
        int index;
        int coins;
    };
    static constexpr double kSpinSeconds = 3;
    static constexpr double kPayDelay = 3;
    static constexpr double kCloseAfter = 4.6;
    static constexpr float kOverlayAlpha = 0.8f;
    static constexpr float kOverlayRestAlpha = 0.4f;
    static constexpr std::array<int, 6> kSectorCoins = {150, 30, 90, 120, 50, 75};

    // The sector a draw r (0..999) lands on.
    static Sector SectorFor(int r);
    // The wheel's end rotation for sector n with the jitter j (-25..24).
    static float EndAngle(int n, int j) { return float(n * 60 + 1800 + j); }
    // Draws a random integer in [lo, hi]; tests replace it to choose the sector and the jitter.
    static inline std::function<int(int, int)> random;

    // Opens the wheel on the overlay; `sale` is the offer whose button opened it (may be none).
    static engine::GameObject* chuangj(Spesale* sale);

    engine::Handle<engine::GameObject> wheeltran, deng, titleim;
    engine::Handle<engine::Button> spainbtn, guanbtn;
    engine::Handle<engine::Text> titleText, spinText;
    std::vector<engine::Handle<engine::GameObject>> jinbis;
    engine::Handle<engine::Image> zhepanl;
    int n = 0;
    float sudu = 1;

    void fields(engine::Fields& f) override;
    void Start() override;
    void tyback() override;
    void callback() override;

    virtual void initim();
    virtual void zhuanpactive();
    virtual void Spainaction();

    void Spain();
    void guanbi();

    bool spun() const { return spun_; }
    int prize() const { return kSectorCoins[size_t(n)]; }

protected:
    engine::TaskHandle lights_;

private:
    engine::Task Lights();
    bool spun_ = false;
};

class Theme_LuckDay : public LuckDay {
    ORVANTA_COMPONENT(Theme_LuckDay)
public:
    engine::Handle<engine::Image> spinim, quan;
    engine::Handle<engine::GameObject> guangxiao;

    void fields(engine::Fields& f) override;
    void OnDestroy() override;
    void zhuanpactive() override;
    void Spainaction() override;

private:
    engine::TweenHandle glow_, pulse_;
};
