#pragma once
// The daily board ("DailyGame"): the theme board playing one level of the language's list drawn
// on the first entry of a day and kept for the rest of it. Every cell carries the star mark,
// progress is kept under the daily keys, and solving records the day and opens the daily finish
// panel instead of moving the level map on.
#include <array>
#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/core/config/RandomRange.h"
#include "game/puzzle/board/Game2Control.h"

namespace quelt::model {
struct CombinedLevelBean;
}

class DailyGameController : public Game2Control {
    ORVANTA_COMPONENT(DailyGameController)
public:
    // Per language (in the languages' index order): the lowest level index the draw may take and
    // the letters and grid words a drawn level needs at least.
    struct DrawRule {
        int lowest, minLetters, minWords;
    };
    static const std::array<DrawRule, 17> kDrawRules;
    // Random tries before the draw scans the list in order.
    static constexpr int kDrawTries = 64;

    static inline int levelIndex = 0;
    static inline RandomEngine random = MakeRandomEngine();

    // The board's own menu button (sound, rate, calendar, the daily help); the pause button and
    // the back key open the pause panel.
    engine::Handle<engine::Button> dailyMenuBtn;

    void fields(engine::Fields& f) override;
    void Start() override;
    void wakeinit() override;
    void success(bool skip) override;
    void ADfinish() override;
    void initGame() override;
    void jiluJINdu() override;
    bool initguanword() override;
    void initvf() override;
    void initSpecal() override;
    void initkeySyNum() override;
    void buykeySuccess() override;
    void initEpanl() override;
    void Pausebtn() override;

    // Today's level record: drawn on the first entry of a day, the stored one after.
    const quelt::model::CombinedLevelBean* GetCombinedLevelBean();
    int GetRandomLevelIndex(int& minKeyNum, int& minWordNum);

    // The draw over a list of `count` levels: random tries above the language's lowest index
    // first, then the first qualifying level from there, then the first level that can be played
    // at all; nullopt when the list has none.
    using LevelAt = std::function<const quelt::model::CombinedLevelBean*(int)>;
    static std::optional<int> Draw(int language, int count, const LevelAt& level, RandomEngine& random);
    static bool Qualifies(const quelt::model::CombinedLevelBean& level, const DrawRule& rule);

private:
    engine::Subscription menuClick_;
};
