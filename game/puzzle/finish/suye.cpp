/*
 * Derives the leaf total from the latest level and turns it into a tree stage, the bar's two
 * numbers and a sprite. Refresh() sets the shared num and Grownum together. When num rises by
 * another route, Grownum keeps the old stage until Growchange() moves it, and lznum(), lnum() and
 * Growsprite() go on describing that old stage.
 */
#include "game/puzzle/finish/suye.h"

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "engine/ui/SpriteSet.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/ShareClass.h"

namespace {

// Leaves per level: up to (but not including) `below` a level earns `leaves`.
struct LeafBand {
    int below;
    int leaves;
};
constexpr std::array<LeafBand, 6> kBands{{{10, 2}, {35, 3}, {195, 4}, {435, 6}, {955, 8}, {1 << 30, 10}}};

std::shared_ptr<const engine::SpriteSet>& treeSprites() {
    static std::shared_ptr<const engine::SpriteSet> set;
    return set;
}

int clampStage(int stage) { return std::clamp(stage, 1, suye::kStages); }

}  // namespace

int suye::LeavesOf(int level) {
    for (auto& band : kBands)
        if (level < band.below) return band.leaves;
    return kBands.back().leaves;
}

// The sum of LeavesOf() in closed form, so its constants must change together with kBands. For 12
// levels, ten earn 2 and two earn 3, which is 26, the same as 3 * 12 - 10.
int suye::TotalFor(int completed) {
    const int L = std::max(completed, 0);
    if (L <= 10) return 2 * L;
    if (L < 36) return 3 * L - 10;
    if (L < 196) return 4 * L - 45;
    if (L < 436) return 6 * L - 435;
    if (L < 956) return 8 * L - 1305;
    return 10 * L - 3215;
}

// The highest stage whose threshold is reached: 26 leaves give stage 4, which begins at 18, as
// stage 5 needs 41.
int suye::StageFor(int leaves) {
    int stage = 1;
    for (int s = 1; s <= kStages; ++s)
        if (levelnum[size_t(s - 1)] <= leaves) stage = s;
    return stage;
}

int suye::StageNeed(int stage) {
    stage = clampStage(stage);
    if (stage == kStages) return kLastStageLeaves;
    return levelnum[size_t(stage)] - levelnum[size_t(stage - 1)];
}

std::string suye::SpriteName(int stage) {
    return (stage < 10 ? "shu0" : "shu") + std::to_string(stage);
}

int suye::Grow() { return StageFor(num); }

// Reports a growth once: the new stage is kept, so a second call returns false until num crosses
// another threshold.
bool suye::Growchange() {
    const int stage = Grow();
    if (stage == Grownum) return false;
    Grownum = stage;
    return true;
}

engine::SpritePtr suye::Growsprite() {
    auto& set = treeSprites();
    if (!set) return nullptr;
    return set->frame(SpriteName(clampStage(Grownum)));
}

int suye::lznum() { return StageNeed(Grownum); }

// Leaves gathered within the current stage: a total of 26 at stage 4 gives 26 - 18 = 8, out of a
// need of 23.
int suye::lnum() {
    const int stage = clampStage(Grownum);
    if (stage == kStages) return kLastStageLeaves;
    return num - levelnum[size_t(stage - 1)];
}

int suye::nextlznum() {
    const int stage = clampStage(Grownum);
    return stage >= kStages - 1 ? 0 : StageNeed(stage + 1);
}

void suye::Refresh() {
    num = TotalFor(quelt::model::LevelManager::GetLatestLevel());
    Grownum = Grow();
    showNum(num);
}

void suye::Awake() {
    single = this;
    if (!treeSprites()) treeSprites() = engine().resources().loadSpriteSet(kTreeSprites);
    // Stage 0 means nothing has been worked out yet; later counters reuse the shared totals.
    if (Grownum == 0) Refresh();
    changed_ = engine::Subscription(ShareClass::changeEvent, [this] { Refresh(); });
}

void suye::OnEnable() { showNum(num); }

void suye::OnDestroy() {
    changed_.reset();
    if (single.get() == this) single = nullptr;
}

void suye::showNum(int value) {
    if (suyenum) suyenum->text = std::to_string(value);
}
