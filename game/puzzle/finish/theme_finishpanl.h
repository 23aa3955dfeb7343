#pragma once
// The theme look of the level-complete panel: the chapter bar fills first and, when the level
// completed its pack, a chapter box pays its coins before the reward sequence; the stamp ends it.
#include "game/core/config/RandomRange.h"
#include "game/puzzle/finish/finishparent.h"

class theme_finishpanl : public finishparent {
    ORVANTA_COMPONENT(theme_finishpanl)
public:
    engine::Handle<engine::GameObject> zhang;
    engine::Handle<engine::GameObject> zhuan;
    engine::Handle<engine::Text> chapterProgressText;
    engine::Handle<engine::Image> chapterProgressImage;
    engine::Handle<engine::GameObject> boxJumpAnimationCoinImage;
    engine::Handle<engine::Text> boxJumpAnimationCoinText;
    int boxJumpRewardCoin = -1;

    static inline RandomEngine random = MakeRandomEngine();

    void fields(engine::Fields& f) override;
    void sucaction() override;
    engine::Task NextBtnGroupAnim() override;
    float Pagefinish() override;
    int GetBoxJumpRewardCoin();
    // The box's coins for a draw of 0..19: 20 to 39, from pack 200 on 40 to 59.
    static int BoxCoins(int pack, int draw) { return (pack < 200 ? 20 : 40) + draw; }

private:
    engine::Task PlayChapterProgressAnimation();
    engine::Task PlayBoxJumpAnimation();
};
