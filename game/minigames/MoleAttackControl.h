#pragma once
// Misspelled-word hitting ("MoleAttack", every mini-game language): moles rise with words, all
// real but one with two letters swapped; hitting that one scores 10, hitting a real word costs a
// heart. Four moles until the fifth good hit, then five with longer words.
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/minigames/MiniGameCtrl.h"
#include "game/minigames/MoleCtrl.h"
#include "game/minigames/MoleGuide.h"

class MoleAttackControl : public MiniGameCtrl {
    ORVANTA_COMPONENT(MoleAttackControl)
public:
    static constexpr int kFifthMoleAt = 5;
    static constexpr int kSwapTries = 100;
    // Fresh word lists drawn before the game gives up on its words.
    static constexpr int kDrawTries = 20;
    static constexpr std::array<engine::Vec2, 4> kFiveMolePlaces{
        {{-250, 450}, {250, 450}, {-250, -225}, {250, -225}}};

    std::vector<engine::Handle<MoleCtrl>> MoleList;
    engine::Handle<MoleGuide> GuideView;
    std::vector<std::string> wordList;
    std::string wrongWord;  // the turn's misspelled word

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;

    std::string BestScoreKey() const override;
    double TurnSeconds() const override { return std::max(3, 8 - level / 10); }
    // `word` with letters swapped pairwise, the swaps adding up, until it is no word of `words`;
    // nullopt after kSwapTries swaps.
    static std::optional<std::string> OutOfOrder(const std::string& word, const std::set<std::string>& words,
                                                 std::mt19937& random);
    int MolesInPlay() const { return moleAdded_ ? 5 : 4; }

    void ReStart() override;
    void WordInit();
    void Correct();
    void Mistake();
    void AddMole();

protected:
    std::string ScoreLabel(int value) const override;
    std::string BestLabel(int value) const override;
    void OnHeartLost() override;

private:
    engine::Task CorrectTask();
    engine::Task MistakeTask();
    engine::Task TimerAfterDeal();

    std::mt19937 random_{std::random_device{}()};
    bool moleAdded_ = false;
};
