#pragma once
// Swipe rows ("Swipe", every mini-game language): nine rows of seven letter keys climb the
// screen, each hiding a word. Pressing a key and sliding sideways takes its neighbours; a word
// of the list, forwards or backwards, vanishes and scores 10. One 20-second timer per heart.
#include <random>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "game/minigames/MiniGameCtrl.h"
#include "game/minigames/SwipeGuide.h"
#include "game/minigames/WordLine.h"

class SwipeControl : public MiniGameCtrl {
    ORVANTA_COMPONENT(SwipeControl)
public:
    static constexpr engine::Vec2 StartPos{0, -1330}, EndPos{0, 70};
    static constexpr int kRows = 9;
    static constexpr double kClimbSeconds = 9;
    // Keys stand 140 units apart; a further key is taken at 120 units and given back at 60.
    static constexpr float kKeyStep = 140, kTakeAt = 120, kGiveBackAt = 60;
    // Rows still this low take no presses.
    static constexpr float kLowestPress = -1300;

    static inline engine::Handle<SwipeControl> Instance;

    std::vector<engine::Handle<WordLine>> WordLineList;
    engine::Handle<engine::GameObject> WordLineRoot, RowTemplate, Line;
    engine::Handle<engine::CanvasGroup> Tip;
    engine::Handle<SwipeGuide> GuideView;

    engine::Handle<SwipeKeyBtn> oriKey, lastKey;
    float firstX = 0, lastX = 0;
    int ZonedDir = 0;

    void fields(engine::Fields& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    std::string BestScoreKey() const override;
    double TurnSeconds() const override { return 20; }

    void ReStart() override;
    void Init();
    void WordInit();
    void Pause();
    void Play();
    void GuideOver();
    void SetLineParent(SwipeKeyBtn& key);
    // The finger at `x` (row coordinates): keys taken and given back, and the line to it.
    void ZonedWord(float x);
    void ZonedLine(float x);
    void RightZoned();
    void LeftZoned();
    void UndoZonedRight();
    void UndoZonedLeft();
    // The swipe is over (released, or its row left the screen).
    void CancelSwipe();
    WordLine* GetGuideWordLine() const { return WordLineList.empty() ? nullptr : WordLineList[0].get(); }
    std::mt19937& random() { return random_; }

protected:
    bool PausesDuringGuide() const override { return false; }
    std::string ScoreLabel(int value) const override { return UiScoreLabel(value); }
    std::string BestLabel(int value) const override { return UiBestLabel(value); }
    void OnOverlay(bool shown) override;
    void BeforeGameOver() override;

private:
    void Climb(WordLine& row, double delay);
    void Zoned(int step);
    void UndoZoned(int step);

    std::mt19937 random_{std::random_device{}()};
};
