#pragma once
// The theme look of the level-complete panel: the chapter bar fills first and, when the level
// completed its pack, a chapter box pays its coins before the reward sequence; the stamp ends it.
// The Next group comes in one of seven video-button styles; a watched video pays extra coins and
// moves on to the next level by itself.
#include <vector>

#include "engine/tween/TweenHandle.h"
#include "game/core/config/RandomRange.h"
#include "game/puzzle/finish/finishparent.h"

class theme_finishpanl : public finishparent {
    ORVANTA_COMPONENT(theme_finishpanl)
public:
    static constexpr int kStyles = 7;

    engine::Handle<engine::GameObject> zhang;
    engine::Handle<engine::GameObject> zhuan;
    engine::Handle<engine::Text> chapterProgressText;
    engine::Handle<engine::Image> chapterProgressImage;
    // The bar's sprites: resting, filling.
    std::vector<std::string> chapterProgressImageSprite;
    engine::Handle<engine::Image> boxJumpAnimationImage;
    engine::Handle<engine::CanvasGroup> hideWhenShowBoxJump;
    engine::Handle<engine::CanvasGroup> boxJumpAnimationCoinRoot;
    engine::Handle<engine::GameObject> boxJumpAnimationCoinImage;
    engine::Handle<engine::Text> boxJumpAnimationCoinText;
    // One entry per video style 0 to 6 (nextBtnObjs, in the base, too).
    std::vector<engine::Handle<engine::GameObject>> btnGroupObjs;
    std::vector<engine::Handle<engine::GameObject>> videoButton;
    std::vector<engine::Handle<engine::Text>> videoCoinText;
    std::vector<engine::Handle<engine::GameObject>> chapterVideoButton;
    // Countdown lines of style 5: under the video button, under the chapter video button.
    std::vector<engine::Handle<engine::Image>> progressLine;

    bool isAdBtnClick = false;
    engine::TweenHandle Btnseq;
    int boxJumpRewardCoin = -1;
    // Alternates the side of the Next button in style 3 from one panel to the next.
    static inline bool type3_flag = false;

    static inline RandomEngine random = MakeRandomEngine();

    void fields(engine::Fields& f) override;
    void sucaction() override;
    engine::Task NextBtnGroupAnim() override;
    float Pagefinish() override;
    void SetBtnState();
    void OnVideoButtonClick(engine::GameObject* from);
    void OnChapterVideoButtonClick(engine::GameObject* from);
    // The box's draw, once per panel.
    int GetBoxJumpRewardCoin();
    // The box's coins for a draw of 0..19: 20 to 39, from pack 200 on 40 to 59.
    static int BoxCoins(int pack, int draw) { return (pack < 200 ? 20 : 40) + draw; }
    // What the box pays (halved in more-coins group 2) and what its video pays (three times that
    // in group 2, the box again otherwise).
    int BoxCoinsPaid();
    int ChapterVideoCoins();

protected:
    void bindButtons() override;

private:
    engine::Task PlayChapterProgressAnimation();
    engine::Task PlayBoxJumpAnimation();
    engine::Task HideStyle5Videos();
    engine::Task NextAfterReward(int coins);
    engine::GameObject* styleObject(const std::vector<engine::Handle<engine::GameObject>>& list) const;
    engine::GameObject* pulsedButton() const;
    void pulse(engine::GameObject* button);
    void pressVideo(engine::GameObject* pressed);
    void reward(int coins, engine::GameObject* from);

    engine::TweenHandle countdown_;
};
