/*
 * Passes the requests of the board and the homes on to the hint tools, through their static state
 * or their registered instance. Where an instance is needed and absent, the answer is false or
 * empty, or the call does nothing. The definition guide needs its calls in order: due, cells,
 * open, then tap. The functions at the end register the components and the reset of their static
 * state.
 */
#include "game/puzzle/hints/Guides.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/tanchuang.h"
#include "game/core/util/StaticResets.h"
#include "game/puzzle/board/ValueParent.h"
#include "game/puzzle/hints/Dicyd.h"
#include "game/puzzle/hints/Discount.h"
#include "game/puzzle/hints/FrogAndUFO.h"
#include "game/puzzle/hints/Mulhint.h"
#include "game/puzzle/hints/TestSkipLevel.h"
#include "game/puzzle/hints/btnchangeYd.h"
#include "game/puzzle/hints/buyKeyYd.h"
#include "game/puzzle/hints/hintyd.h"
#include "game/puzzle/hints/huaciYd.h"
#include "game/puzzle/hints/themeHint.h"

bool Guides::LetterHintGuide() {
    Mulhint* mulhint = Mulhint::single.get();
    if (!mulhint) return false;
    // init runs first, and only then is isyd read as the answer.
    mulhint->init(false);
    return mulhint->isyd;
}

bool Guides::BoosterGuide() {
    buyKeyYd::startYd();
    // The second guide is asked only when startYd left the flag unset.
    return buyKeyYd::flag || btnchangeYd::IsYd();
}

void Guides::FirstSwipeGuide() {
    huaciYd::Open();
}

bool Guides::OpenHintGuide() {
    return hintyd::yd(0);
}

bool Guides::BoosterGuideRunning() const {
    // The flag alone is not enough, because the purchase is made by the instance.
    return buyKeyYd::flag && buyKeyYd::single;
}

void Guides::BoosterGuideBuy() {
    if (buyKeyYd::single) buyKeyYd::single->btnbuy();
}

void Guides::RefreshHintLabel() {
    if (Mulhint::single) Mulhint::single->replaceText(0);
}

bool Guides::FirstSwipeGuideRunning() const {
    return huaciYd::syd;
}

void Guides::WordFillStarts() {
    // Closes whichever popup is on top while the swipe guide's flag is set, so this relies on the
    // guide being the topmost one.
    if (huaciYd::syd)
        if (tanchuang* top = tanchuang::nowPopup()) top->tyback();
    if (Mulhint::single) Mulhint::single->fhKuang();
    FrogAndUFO::WordFinish();
}

bool Guides::RevealForHint(int letter, int word) {
    if (!Mulhint::single) return false;
    Mulhint::single->hint(point{letter, word});
    return true;
}

bool Guides::DefinitionGuideDue() {
    return Dicyd::isyd();
}

// Must come before the guide opens, since Dicyd::Start reads the cells once to lift them and place
// the hand.
void Guides::DefinitionGuideCells(const std::vector<ValueParent*>& cells, const std::string& word) {
    Dicyd::value.assign(cells.begin(), cells.end());
    Dicyd::word = word;
}

void Guides::OpenDefinitionGuide() {
    Dicyd::Open();
}

std::optional<std::string> Guides::DefinitionGuideTap() {
    tanchuang* guide = tanchuang::nowPopup();
    // Only the definition panel on top counts, and one already closing gives no second word.
    if (!guide || guide->closing() ||
        tanchuang::nowList.back().name != SkinnedLoads::PanelName(PanelOpen::Dicyd))
        return std::nullopt;
    // The word whose cells the guide lifted, never a crossing word through the tapped cell.
    std::string word = Dicyd::word;
    // The word is copied first, so the answer does not depend on what closing does to the shared
    // state.
    guide->tyback();
    return word;
}

void Guides::LevelEnds(bool skipped) {
    // A skipped level gets DontPlay before the report; a solved one gets the report alone.
    if (skipped) FrogAndUFO::DontPlay();
    FrogAndUFO::report();
}

void Guides::HintTokenSize(float cellSize, bool classic) {
    if (!classic) {
        // The theme size is static, so it can be set before any token exists; the classic size
        // needs the live particles found through Mulhint.
        themeHint::size = cellSize;
        return;
    }
    Mulhint* mulhint = Mulhint::single.get();
    hintScal* particles = mulhint && mulhint->hintpg ? mulhint->hintpg->GetComponent<hintScal>() : nullptr;
    if (particles)
        particles->size = cellSize;
    else
        engine::Log::warning("Guides", "the classic board has no hint particles to size");
}

bool Guides::OpenHintDiscount() {
    return Discount::Isopen();
}

bool Guides::OpenDiscountBadge() {
    return lucktime::openPanl();
}

std::optional<float> Guides::HintDiscountFactor() const {
    lucktime* badge = lucktime::single.get();
    // A hidden badge stays registered, so its visibility decides whether the discount counts.
    // Without a visible badge the result is empty rather than a factor of 1.
    if (!badge || !badge->gameObject().activeInHierarchy()) return std::nullopt;
    return badge->hintc;
}

void Guides::OpenSkipLevelOffer() {
    if (!TestSkipLevel::Open()) engine::Log::warning("Guides", "the skip offer did not open");
}

void registerHintComponents(engine::ComponentRegistry& registry) {
    registry.add<Mulhint>();
    registry.add<themeHint>();
    registry.add<hintScal>();
    registry.add<hintyd>();
    registry.add<huaciYd>();
    registry.add<buyKeyYd>();
    registry.add<Dicyd>();
    registry.add<Discount>();
    registry.add<lucktime>();
    registry.add<TestSkipLevel>();
}

// These statics outlive the panels and boards that use them, so a new static in the hint classes
// that must not carry over needs its own line here. The saved preferences are not touched, so
// guides already shown stay shown.
void registerHintResets() {
    StaticResets::Add("puzzle/hints", [] {
        hintyd::type = 0;
        huaciYd::syd = false;
        buyKeyYd::flag = false;
        Dicyd::value.clear();
        Dicyd::word.clear();
        Dicyd::dicing = false;
        FrogAndUFO::catchnum = 0;
        themeHint::size = 120;
        themeHint::Value.clear();
    });
}
