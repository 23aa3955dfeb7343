#pragma once
// The result panel "MiniFinish": score, best and play time, and the coins: a tenth of the score
// collected, a fifth after a rewarded video, or none for a score of 0. It pays once, whichever
// way it is left (collect, video, back key), then returns to the theme home behind the curtain.
#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/task/TaskHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"
#include "game/minigames/VideoButton.h"

class MiniGameCtrl;

class MiniFinish : public tanchuang {
    ORVANTA_COMPONENT(MiniFinish)
public:
    enum Group : size_t { Collect = 0, Video = 1, NoCoin = 2 };
    // The size of the texts in FontText by language index (languages 9 on: the first's).
    static constexpr std::array<int, 9> FontSize{55, 40, 44, 44, 35, 55, 55, 34, 55};

    engine::Handle<engine::Text> ScoreText, BestText, TimeText, SubheadText, CoinText;
    std::vector<engine::Handle<engine::Text>> FontText;
    engine::Handle<engine::GameObject> CoinRt;
    std::vector<engine::Handle<engine::GameObject>> BtnGo;
    engine::Handle<engine::Button> CollectBtn, RewardBtn, NoCoinBtn;
    bool isCollected = false;

    static inline engine::Handle<MiniGameCtrl> MGC;

    static engine::GameObject* Open(MiniGameCtrl& game);
    // "{0:00}:{1:00}" of minutes and seconds.
    static std::string TimeLabel(int seconds);

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;
    void tyback() override { Close(); }
    void callback() override;

    void OnCollectBtnClick();
    void OnRewardBtnClick();
    void OnNoCoinBtnClick();
    // The back key: the plain coins at once, then home.
    void Close();
    // The video was watched (on the main thread).
    void OnReward();
    int Score() const { return score_; }

private:
    void Pay(int coins, bool flight);
    void CutTo();
    engine::Task CutToAfter(double seconds);

    int score_ = 0;
    VideoButton video_;
    std::vector<engine::Subscription> clicks_;
    bool leaving_ = false;
};
