/*
 * Moves the coins in random hops. Start lists the coin and begins an endless idle loop; dong stops
 * that loop on each live coin and starts a bounce that ends by itself. Both loops draw a height,
 * skip odd ones with a short pause, derive the hop's time from the height and share one hop
 * routine.
 */
#include "game/meta/rewards/dailyjibi.h"

#include "engine/Engine.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/UITweens.h"
#include "game/meta/rewards/RewardPanel.h"

// The cast cuts to whole steps of 0.02 s: height 178 with divisor 500 gives 17.8, cut to 17, so
// 0.34 s; with 1000 it gives 8 steps, 0.16 s.
double dailyjibi::HopSeconds(int height, int divisor) {
    // In single precision, as the hops were tuned.
    return 0.02 * double(int(float(height) / float(divisor) * 50.f));
}

void dailyjibi::dong() {
    for (auto& coin : jinbi) {
        if (!coin) continue;
        coin->idle_.stop();
        coin->bouncing_ = true;
        coin->StartCoroutine(coin->tiaodong());
    }
}

void dailyjibi::Start() {
    jinbi.emplace_back(this);
    idle_ = StartCoroutine(zidong());
}

void dailyjibi::hop(int height, double seconds, float turn) {
    auto& rect = rectTransform();
    auto& tweens = engine().tweens();
    tweens.play(
        engine::tweenRotation(rect, rect.localRotation + turn, 2 * seconds).SetEase(engine::Ease::Linear));
    tweens.play(
        engine::Tween::Sequence()
            .Append(engine::tweenAnchorPosY(rect, float(height), seconds).SetEase(engine::Ease::Linear))
            .Append(engine::tweenAnchorPosY(rect, kRest, seconds).SetEase(engine::Ease::Linear)));
}

engine::Task dailyjibi::zidong() {
    for (;;) {
        const int h = RewardPanel::random(150, 179);
        if (h % 2 != 0) {
            co_await engine::WaitSeconds{0.1};
            continue;
        }
        const double t = HopSeconds(h, 500);
        hop(h, t, float(-400 * t));
        co_await engine::WaitSeconds{2 * t};
    }
}

engine::Task dailyjibi::tiaodong() {
    double elapsed = 0;
    while (elapsed < kSpinBounce) {
        const int h = RewardPanel::random(150, 229);
        if (h % 2 != 0) {
            elapsed += 0.1;
            co_await engine::WaitSeconds{0.1};
            continue;
        }
        const double t = HopSeconds(h, 1000);
        hop(h, t, float(-2000 * t));
        elapsed += 2 * t;
        // Waits one rise longer than the hop, a rest that elapsed does not count: height 210 gives
        // 0.2 s, adds 0.4 and waits 0.6.
        co_await engine::WaitSeconds{3 * t};
    }
    bouncing_ = false;
}
