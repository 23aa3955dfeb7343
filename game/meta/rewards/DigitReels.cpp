/*
 * Rolls three digits by moving two tiles per reel instead of a long strip. roll puts the tiles in
 * their start places, gets a schedule of digits and durations for each reel and starts one task
 * per reel on the owner. The tasks run side by side and share nothing, so each reel stops by its
 * own schedule. show sets the same layout without motion.
 */
#include "game/meta/rewards/DigitReels.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/UITweens.h"
#include "game/meta/rewards/RewardPanel.h"
#include "game/meta/rewards/RewardRules.h"

namespace DigitReels {
namespace {
constexpr float kTile = 240;

// Both lists must hold six live handles before tiles are indexed by k and k + 3.
bool complete(const Tiles& tiles) {
    if (tiles.btn.size() < 6 || tiles.text.size() < 6) return false;
    for (size_t i = 0; i < 6; ++i)
        if (!tiles.btn[i] || !tiles.text[i]) return false;
    return true;
}

// Centres the three reels around zero: k of 0, 1 and 2 gives -240, 0 and 240.
float reelX(int k) {
    return kTile * float(k) - kTile;
}

// Takes handles and steps by value because the task lives on after roll has returned. Each step
// writes the next digit on the upper tile, slides both tiles down by 240 and then puts them back
// for the next step.
engine::Task rollReel(engine::Handle<engine::GameObject> shown, engine::Handle<engine::GameObject> above,
                      engine::Handle<engine::Text> shownText, engine::Handle<engine::Text> aboveText, float x,
                      std::vector<RewardRules::ReelStep> steps) {
    for (size_t i = 0; i < steps.size(); ++i) {
        if (!shown || !above) co_return;
        const RewardRules::ReelStep& step = steps[i];
        aboveText->text = std::to_string(step.digit);
        auto& tweens = shown->engine().tweens();
        tweens.play(engine::tweenAnchorPosY(shown->rectTransform(), -kTile, step.seconds)
                        .SetEase(engine::Ease::Linear));
        tweens.play(
            engine::tweenAnchorPosY(above->rectTransform(), 0, step.seconds).SetEase(engine::Ease::Linear));
        co_await engine::WaitSeconds{step.seconds};
        // The panel can be destroyed during the wait, so the handles are checked again before they
        // are used.
        if (!shown || !above) co_return;
        // The last step leaves the prize's digit in the window on the upper tile.
        if (i + 1 == steps.size()) co_return;
        // After the slide the upper tile stands at 0 and the lower one at -240. Copying the digit
        // to the lower tile before both jump back keeps the same digit in the window, so the jump
        // is not seen.
        shownText->text = std::to_string(step.digit);
        shown->rectTransform().anchoredPosition = {x, 0};
        above->rectTransform().anchoredPosition = {x, kTile};
    }
}
}  // namespace

void show(const Tiles& tiles, int prize) {
    if (!complete(tiles)) return;
    const auto digits = RewardRules::ReelDigits(prize);
    for (int k = 0; k < 3; ++k) {
        tiles.text[size_t(k)]->text = std::to_string(digits[size_t(k)]);
        tiles.btn[size_t(k)]->rectTransform().anchoredPosition = {reelX(k), 0};
        tiles.btn[size_t(k) + 3]->rectTransform().anchoredPosition = {reelX(k), kTile};
    }
}

bool roll(engine::Component& owner, const Tiles& tiles, int prize) {
    if (!complete(tiles)) {
        engine::Log::error("DigitReels", "the panel lacks one of its six reel tiles; the reels stay still");
        return false;
    }
    const auto digits = RewardRules::ReelDigits(prize);
    for (int k = 0; k < 3; ++k) {
        const size_t i = size_t(k);
        tiles.btn[i]->rectTransform().anchoredPosition = {reelX(k), 0};
        tiles.btn[i + 3]->rectTransform().anchoredPosition = {reelX(k), kTile};
        auto steps = RewardRules::ReelSchedule(k, digits[i],
                                               [](int lo, int hi) { return RewardPanel::random(lo, hi); });
        owner.StartCoroutine(rollReel(tiles.btn[i], tiles.btn[i + 3], tiles.text[i], tiles.text[i + 3],
                                      reelX(k), std::move(steps)));
    }
    return true;
}

}  // namespace DigitReels
