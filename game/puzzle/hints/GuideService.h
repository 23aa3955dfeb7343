#pragma once
// What the board and the homes ask of the hint tools and their guides: the tutorials of a new
// player, the booster guide's free purchase, the letter-hint button's labels, the hint token's
// size, the hint discount (the home's offer and the board's badge with its price factor) and
// the skip-level offer.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

class ValueParent;

class GuideService {
public:
    virtual ~GuideService() = default;

    // Level-start links: the letter-hint guide and the booster guide; true when one now runs.
    virtual bool LetterHintGuide() = 0;
    virtual bool BoosterGuide() = 0;
    // The first-swipe guide of the very first level.
    virtual void FirstSwipeGuide() = 0;
    // The hint guide a new player gets instead of the wrong-word notice; true when it opened.
    virtual bool OpenHintGuide() = 0;
    // While the booster guide runs, its own (free) purchase replaces the board's.
    virtual bool BoosterGuideRunning() const = 0;
    virtual void BoosterGuideBuy() = 0;
    // The hint button's label after a free hint was used.
    virtual void RefreshHintLabel() = 0;
    // While the first-swipe guide runs the board checks swipes under its overlay and shows no
    // wrong-length notice.
    virtual bool FirstSwipeGuideRunning() const = 0;
    // A found word starts its fill: the first-swipe guide closes, the letter hint's frames go.
    virtual void WordFillStarts() = 0;
    // The ordinary hint's reveal of one cell (letter index, word index); false when the board
    // must reveal it itself.
    virtual bool RevealForHint(int letter, int word) = 0;
    // The definition guide: due after a found word (decided once per install), given that word's
    // cells, opened after the word's feedback; a cell tap under it gives the word to look up.
    virtual bool DefinitionGuideDue() = 0;
    virtual void DefinitionGuideCells(const std::vector<ValueParent*>& cells, const std::string& word) = 0;
    virtual void OpenDefinitionGuide() = 0;
    virtual std::optional<std::string> DefinitionGuideTap() = 0;
    // The level ended (solved or skipped): the board creature's hooks.
    virtual void LevelEnds(bool skipped) = 0;
    // The cell size the hint token (theme boards) or the hint particles (classic board) take.
    virtual void HintTokenSize(float cellSize, bool classic) = 0;

    // The home's hint-discount offer and the board's badge; each true when it opened its panel.
    virtual bool OpenHintDiscount() = 0;
    virtual bool OpenDiscountBadge() = 0;
    // The factor of the hint-discount badge while it is shown.
    virtual std::optional<float> HintDiscountFactor() const = 0;
    virtual void OpenSkipLevelOffer() = 0;

    // Raised when the hint-discount offer has closed: the home chain goes on after it.
    static inline engine::Event<> discountBackevent;
};
