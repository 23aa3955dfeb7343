/*
 * Answers the guide interface with fixed values, so the board can call it without testing for a
 * missing service. Each method passes its own name to Called and then returns false, an empty
 * optional or nothing; no arguments are kept.
 */
#pragma once
// The hint tools and guides until they are built: no guide ever runs, so none holds back the
// board's own feedback; no discount applies.
#include "game/core/util/NullService.h"
#include "game/puzzle/hints/GuideService.h"

class NullGuideService : public GuideService, public NullService {
public:
    // "Guides" is the name the base class receives for this service.
    NullGuideService() : NullService("Guides") {}
    // The comma operator runs Called first and yields its right operand, so the result is false
    // whatever Called returns. The other methods with a result work the same way.
    bool LetterHintGuide() override { return Called("LetterHintGuide"), false; }
    bool BoosterGuide() override { return Called("BoosterGuide"), false; }
    void FirstSwipeGuide() override { Called("FirstSwipeGuide"); }
    bool OpenHintGuide() override { return Called("OpenHintGuide"), false; }
    bool BoosterGuideRunning() const override { return Called("BoosterGuideRunning"), false; }
    void BoosterGuideBuy() override { Called("BoosterGuideBuy"); }
    void RefreshHintLabel() override { Called("RefreshHintLabel"); }
    bool FirstSwipeGuideRunning() const override { return Called("FirstSwipeGuideRunning"), false; }
    void WordFillStarts() override { Called("WordFillStarts"); }
    // False for every cell.
    bool RevealForHint(int, int) override { return Called("RevealForHint"), false; }
    bool DefinitionGuideDue() override { return Called("DefinitionGuideDue"), false; }
    void DefinitionGuideCells(const std::vector<ValueParent*>&, const std::string&) override {
        Called("DefinitionGuideCells");
    }
    void OpenDefinitionGuide() override { Called("OpenDefinitionGuide"); }
    std::optional<std::string> DefinitionGuideTap() override {
        return Called("DefinitionGuideTap"), std::nullopt;
    }
    void LevelEnds(bool) override { Called("LevelEnds"); }
    void HintTokenSize(float, bool) override { Called("HintTokenSize"); }
    bool OpenHintDiscount() override { return Called("OpenHintDiscount"), false; }
    bool OpenDiscountBadge() override { return Called("OpenDiscountBadge"), false; }
    // An empty optional means no discount at all, which a caller can tell apart from any numeric
    // factor.
    std::optional<float> HintDiscountFactor() const override {
        return Called("HintDiscountFactor"), std::nullopt;
    }
    void OpenSkipLevelOffer() override { Called("OpenSkipLevelOffer"); }
};
