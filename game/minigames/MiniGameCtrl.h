#pragma once
// The base of the four mini games and their common frame: the play clock, the score and best
// score, the turn's timer bar and hearts, the floating "+10", the pause while a popup holds the
// overlay, the back key to the pause panel, and the game over that offers a continue for a video
// (at most three) or the result panel.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Types.h"
#include "engine/serial/Fields.h"
#include "engine/task/TaskHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameType.h"

class MiniGameCtrl : public engine::Component {
    ORVANTA_COMPONENT(MiniGameCtrl)
public:
    static constexpr int addScore = 10;
    static constexpr engine::Color addColor{0.7372549f, 1.f, 0.2f, 1.f};
    static constexpr int kMaxContinues = 3;

    MiniGameType Type = MiniGameType::Swipe;
    int score = 0;
    int bestscore = 0;
    int Time = 0;
    int RewardNum = 0;
    bool isPause = false;

    engine::Handle<engine::Text> ScoreText, BestScoreText;
    engine::Handle<engine::Image> TimeBar;
    std::vector<engine::Handle<engine::GameObject>> HeartArr;
    int HeartIndex = 0;
    int level = 0;
    bool isGuide = false;
    engine::Handle<engine::GameObject> Guide;
    // The floating score gain.
    engine::Handle<engine::Text> AddScoreText;
    engine::Handle<engine::Button> PauseBtn;
    // Shown with the reason when the game's words cannot be read; the game then ends.
    engine::Handle<engine::Text> ErrorText;

    // While a mini game runs, video rewards belong to its panels; the ad facade reads this.
    static inline bool isMiniGameReward = false;

    void fields(engine::Fields& f) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void TimeStart();
    void TimePause() { isPause = true; }
    void TimePlay() { isPause = false; }
    // After a granted continue: hearts back, the turn time again; each game resumes its own way.
    virtual void ReStart();
    // The pause button (and the back key without a popup): the mini-game pause panel.
    void OnSettingBtnClick();

    // The game's time for the current turn (the timer bar's run).
    virtual double TurnSeconds() const { return 8; }
    virtual std::string BestScoreKey() const = 0;
    bool TurnTimerRunning() const;
    // `text` in the gain colour fades out while it comes down from `startHeight` above `home`.
    void FloatScore(engine::Text& text, engine::Vec2 home, float startHeight, double seconds);

protected:
    // Curtain, best score, texts and the overlay subscription; false (the game ended with a
    // message) when `wordsReady` is false.
    bool StartFrame(bool wordsReady, const std::string& whyNot);
    // "SCORE:{0}" and "BestScore:{0}" unless a game words them otherwise.
    virtual std::string ScoreLabel(int value) const;
    virtual std::string BestLabel(int value) const;
    // "{0}:{1}" with the UI text of "MiniGame_Score" or "MiniGame_BestScore" and the value.
    static std::string UiScoreLabel(int value);
    static std::string UiBestLabel(int value);
    void ShowScore();
    // The bar full and running down over TurnSeconds(); a run-out costs a heart.
    void TimeTurn();
    void PauseTurnTimer();
    void ResumeTurnTimer();
    // +10 with the floating text rising from `startHeight` over `seconds`.
    void AddScore(float startHeight, double seconds);
    // +10 on the score alone.
    void AddPoints();
    // +10 with a floating text of its own (copies of AddScoreText, pooled), for games where
    // successes can follow each other faster than one text floats.
    void AddPooledScore(float startHeight, double seconds);
    // A heart lost; the game goes on (`OnHeartLost`) or is over.
    void LoseHeart();
    // Hides the next heart; true while hearts are left.
    bool HideNextHeart();
    void KillTurnTimer();
    // Hearts left after a run-out: by default the timer starts again.
    virtual void OnHeartLost() { TimeTurn(); }
    // Stores a better score and opens the continue or the result panel.
    void GameOver();
    // What a game settles before its score is stored and the panels open (most settle nothing).
    virtual void BeforeGameOver() {}
    // The pause button opens the pause panel during the tutorial too, unless a game says not.
    virtual bool PausesDuringGuide() const { return true; }
    // The back key is taken only with no finger down and no tutorial running.
    virtual bool TakesBackKey() const { return !isGuide; }
    virtual void OnOverlay(bool shown);
    bool IsOver() const { return over_; }

    // The game cannot go on with its words: the message, and the result panel without coins.
    void ShowError(const std::string& why);

private:
    engine::Task Clock();

    engine::TaskHandle clock_;
    engine::TweenHandle bar_;
    engine::Subscription overlay_;
    std::vector<engine::Subscription> clicks_;
    engine::Vec2 addScoreHome_;
    std::vector<engine::Handle<engine::Text>> AddScorePoor;
    bool over_ = false;
};
