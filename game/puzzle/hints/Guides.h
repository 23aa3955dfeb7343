#pragma once
// The hint tools and guides as the board and the homes reach them: the letter-hint booster, the
// first-time guides, the hint discount with its badge, the paid skip and the creature hooks.
#include "game/puzzle/hints/GuideService.h"

class Guides : public GuideService {
public:
    bool LetterHintGuide() override;
    bool BoosterGuide() override;
    void FirstSwipeGuide() override;
    bool OpenHintGuide() override;
    bool BoosterGuideRunning() const override;
    void BoosterGuideBuy() override;
    void RefreshHintLabel() override;
    bool FirstSwipeGuideRunning() const override;
    void WordFillStarts() override;
    bool RevealForHint(int letter, int word) override;
    bool DefinitionGuideDue() override;
    void DefinitionGuideCells(const std::vector<ValueParent*>& cells, const std::string& word) override;
    void OpenDefinitionGuide() override;
    std::optional<std::string> DefinitionGuideTap() override;
    void LevelEnds(bool skipped) override;
    void HintTokenSize(float cellSize, bool classic) override;
    bool OpenHintDiscount() override;
    bool OpenDiscountBadge() override;
    std::optional<float> HintDiscountFactor() const override;
    void OpenSkipLevelOffer() override;
};

namespace engine {
class ComponentRegistry;
}
// The guides' and hint tools' component types, for the scenes and templates that name them.
void registerHintComponents(engine::ComponentRegistry& registry);
// Adds the reset of their statics (guide flags, the creature's count, the hint token).
void registerHintResets();
