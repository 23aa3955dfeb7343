#pragma once
// The coin wallet on a screen's coin counter: owns the balance, shows it, and carries out every
// change of it. Each change writes "Totalcoin" and saves the store before the upload is asked
// for or anything else reads it; the cached `jb` is only what the counter shows. The most recent
// wallet is `scjinbi::single`.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class scjinbi : public engine::Component {
    ORVANTA_COMPONENT(scjinbi)
public:
    static constexpr int kMaxFlyingCoins = 10;
    static constexpr double kFlightSeconds = 0.5;
    static constexpr double kCoinGap = 0.1;
    static constexpr double kSkipWindowSeconds = 5;

    int jb = -1;
    engine::Handle<engine::Text> jinbitext;
    engine::Handle<engine::CanvasGroup> canv;
    engine::Handle<engine::GameObject> jibiArc;
    engine::Handle<engine::GameObject> jibitran;
    engine::Handle<engine::GameObject> jinbiyun;
    std::vector<engine::Handle<engine::Image>> jibiyunarr;
    int subinparent = 0;
    bool Issub = false;
    bool hasBeginAnim = false;
    bool isSkipAnim = false;

    static inline engine::Handle<scjinbi> single;

    void fields(engine::Fields& f) override {
        f("jinbitext", jinbitext)("canv", canv)("jibiArc", jibiArc)("jibitran", jibitran)("jinbiyun",
                                                                                          jinbiyun);
    }
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    int jinbinum() const { return jb; }
    // Shows `value` as the balance and asks for the upload; the caller has stored it already.
    void jinbinum(int value);
    int coin() const { return jb; }

    // With a live wallet its instant change; without one straight into the store.
    static void bucAddcoin(int n);
    // Instant change by n (a spend when negative); 0 reloads the balance from the store.
    void addcoin(int n);
    void addcoin(int num, engine::GameObject* from, float delay, bool _Issub, bool unrealAnimation);
    void addcoin(int num, engine::Vec2 fromWorldPosition, float delay, bool _Issub, bool unrealAnimation);
    void addcoinWithoutAnim(int num);
    void AddCoinSkipAnim(int coin);
    void tuxian();
    void fuwei();
    void scbtn();

    static int GetFlyCoinCount(int rewardCoin);
    static float GetFlyCoinUsingTime(int rewardCoin);

    // The values the coins of a grant carry, in flight order; nullopt for a decorative coin.
    // The balance after a change by n: never below zero (nullopt: refused, logged), never past the
    // largest int.
    static std::optional<int> Changed(int balance, int n);
    static std::vector<std::optional<int>> FlightValues(int oldBalance, int num, bool unrealAnimation);

private:
    engine::Subscription click_;  // the counter's own button opens the shop
    // Writes the balance and coins granted to the store, saves it, then shows and uploads.
    void store(int balance, int granted = 0);
    void show(int value);
    engine::Task flight(engine::Vec2 from, double delay, std::optional<int> value);
    engine::Task settle(double after);
    engine::Task skipWindow();
    void glow();
};
