/*
 * Derives the chests' state from the month's star count and its list of uncollected chests, and
 * writes it to the icons. TargetsReached turns stars into the index of the next target, which
 * decides both what counts as collected and which label shows progress. ShowProgress rewrites that
 * one label later, so a caller keeps the index that ShowChests returns. The title helpers look up
 * localized text with a fallback.
 */
#include "game/daily/DailyChests.h"

#include "engine/text/CaseMap.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/content/LanguageService.h"
#include "game/daily/DailySave.h"
#include "game/daily/DailyStars.h"

namespace daily {

namespace {
std::string uiText(std::string_view key, std::string_view fallback) {
    return Language::LanguageService::Instance().GetStringByKey(key, fallback);
}

void setText(engine::GameObject* label, const std::string& text) {
    if (auto* t = label ? label->GetComponent<engine::Text>() : nullptr) t->text = text;
}
}  // namespace

Chest StateOf(const std::vector<int>& earned, int stars, int chest) {
    // The earned list is checked first, since an earned chest also lies below the reached count.
    // With two targets reached and earned = {1}, chest 0 is Collected, 1 is Earned and 2 is Open.
    if (Holds(earned, chest)) return Chest::Earned;
    return chest < TargetsReached(stars) ? Chest::Collected : Chest::Open;
}

int ShowChests(const std::vector<engine::Handle<engine::GameObject>>& chests, const std::vector<int>& earned,
               int stars) {
    const int reached = TargetsReached(stars);
    for (size_t i = 0; i < chests.size() && i < kChestStars.size(); ++i) {
        engine::GameObject* chest = chests[i].get();
        if (!chest) continue;
        const Chest state = StateOf(earned, stars, int(i));
        if (auto* tick = chest->find("gou"))
            if (auto* fill = tick->GetComponent<engine::Image>())
                fill->fillAmount = state == Chest::Collected ? 1.f : 0.f;
        engine::GameObject* label = chest->find("Text");
        if (!label) continue;
        // With two targets reached and earned = {1}, chest 1 shows its coins, chest 2 the
        // progress, and chest 0 hides its label.
        label->SetActive(state == Chest::Earned || int(i) == reached);
        if (int(i) == reached)
            ShowProgress(chest, int(i), stars);
        else if (state == Chest::Earned)
            setText(label, std::to_string(kChestCoins[i]));
    }
    return reached < int(kChestStars.size()) ? reached : -1;
}

void ShowProgress(engine::GameObject* chest, int index, int stars) {
    // The range check lets a caller pass on the -1 from ShowChests; nothing is written then.
    if (!chest || index < 0 || size_t(index) >= kChestStars.size()) return;
    setText(chest->find("Text"), std::to_string(stars) + "/" + std::to_string(kChestStars[size_t(index)]));
}

std::string MonthName() {
    return uiText(DailySave::monthStr(), "str");
}

std::string MonthBonusTitle(const std::string& monthName) {
    return engine::toUpperPerCodePoint(engine::format(uiText("Daily_MonthBonus", "{0} BONUS"), monthName));
}

}  // namespace daily
