#pragma once
// The letter swap ("LetterSwap", English): two pictures tell a word, its letters lie scrambled
// below as tiles; two taps swap two tiles, and the word spelled scores 10. Each word has its
// timer (8 seconds, a second less every 10 words, never below 3); a run-out costs a heart and
// the timer starts again for the same word.
#include <random>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "game/minigames/LetterSwapBtn.h"
#include "game/minigames/LetterSwapGuide.h"
#include "game/minigames/MiniGameCtrl.h"

class LetterSwapControl : public MiniGameCtrl {
    ORVANTA_COMPONENT(LetterSwapControl)
public:
    static constexpr std::string_view kGuideScramble = "OOWBCY";
    static constexpr double kSwapSeconds = 0.3;
    static constexpr double kSlideSeconds = 1;
    static constexpr float kSlideFrom = 1500;

    std::string word;
    std::vector<std::string> wrongWord;  // the letters as shown
    engine::Handle<engine::Image> LeftImg, RightImg;
    engine::Handle<engine::GameObject> PicRoot, LetterRoot;
    engine::Handle<engine::HorizontalLayoutGroup> HLG;
    engine::Handle<engine::GameObject> TileTemplate;
    engine::Handle<LetterSwapGuide> GuideView;
    std::vector<engine::Handle<LetterSwapBtn>> WordPoor, WordList;
    bool firstSwap = true;

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;

    std::string BestScoreKey() const override;
    double TurnSeconds() const override { return TurnSecondsFor(level); }
    static double TurnSecondsFor(int solved) { return std::max(3, 8 - solved / 10); }
    // The letters of `word` in another order: 2 to 4 random exchanges, again while that gives
    // the word itself; a word of one repeated letter comes back as it is.
    static std::vector<std::string> Scramble(const std::string& word, std::mt19937& random);
    // Tiles are 1000 units shared by the letters.
    static int TileSize(size_t letters) { return letters ? int(1000 / letters) : 0; }

    void SetGuideSecond(int index);
    void SwapLetter();

private:
    void WordInit();
    void StartGuide();
    void PlaceTiles();
    void ShowPictures();
    engine::Task CheckSuccess();
    void EndGuide();

    engine::Vec2 picHome_, lettersHome_;
    std::mt19937 random_{std::random_device{}()};
};
