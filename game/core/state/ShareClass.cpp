/*
 * Keeps the current language and derives from it the names, preference keys and feature checks
 * that screens ask for. The tables are filled once at start-up from the language rows and share
 * one index order, so languenow selects the matching entry in each. A language switch updates the
 * index, the texts and the sprites before it tells listeners. The daily reset instead walks all
 * languages, whichever is current.
 */
#include "game/core/state/ShareClass.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/content/LanguageService.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/GameContext.h"

using quelt::model::kLanguageCount;
using quelt::model::kLanguages;

namespace {

constexpr std::string_view kTag = "ShareClass";
// Today's daily level index after a new day, before the daily screen picks the real one.
constexpr int kNewDayDailyLevelIndex = 356;

// The pointer to member chooses which yes/no column to test, so one loop serves both lists.
// Indices come out in ascending order.
std::vector<int> languagesWhere(bool quelt::model::LanguageRow::*column) {
    std::vector<int> out;
    for (int i = 0; i < kLanguageCount; ++i)
        if (kLanguages[i].*column) out.push_back(i);
    return out;
}

// English's key is the bare base; every other language puts its name in front.
ShareClass::LanguageKeyTable namePrefixedTable(std::string_view base) {
    ShareClass::LanguageKeyTable table;
    table[0] = std::string(base);
    for (int i = 1; i < kLanguageCount; ++i) table[i] = std::string(kLanguages[i].name) + std::string(base);
    return table;
}

// The keys that the daily reset deletes. DailyLevelIndexPrefix is left out because its keys are
// overwritten, not removed.
constexpr std::array kDailyPrefixes{
    PrefKeys::DailyFinishWordPrefix,    PrefKeys::DailyFinishBnousWordPrefix, PrefKeys::IsDailyCompletePrefix,
    PrefKeys::IsDailyMulHintUsedPrefix, PrefKeys::IsDailyKeyNumUsedPrefix,    PrefKeys::DailyBtnStatePrefix,
};

}  // namespace

const std::array<std::string_view, kLanguageCount> ShareClass::languestr = [] {
    std::array<std::string_view, kLanguageCount> names;
    for (int i = 0; i < kLanguageCount; ++i) names[i] = kLanguages[i].name;
    return names;
}();
const std::vector<int> ShareClass::DailyLanguage = languagesWhere(&quelt::model::LanguageRow::daily);
const std::vector<int> ShareClass::MiniGameLanguage = languagesWhere(&quelt::model::LanguageRow::miniGames);
std::array<bool, kLanguageCount> ShareClass::IsFirstIn = [] {
    std::array<bool, kLanguageCount> all;
    all.fill(true);
    return all;
}();

// These two follow no single rule, so they are written out.
const ShareClass::LanguageKeyTable ShareClass::NowlArr{
    "nowL",        "GermanNowL",   "FrenchnowL",  "ItalyNowL",  "SpainNowL",   "HollandNowL",
    "DenmarkNowL", "PortugalNowL", "PolandNowL",  "SwedenNowL", "HungaryNowL", "CzechNowL",
    "NorgeNowL",   "FinlandNowL",  "RussianNowL", "ThaiNowL",   "JapaneseNowL"};
// Position is the language index. From index 7 on the entries end in "L" instead of "adsL", so
// namePrefixedTable("adsL") would produce different keys.
const ShareClass::LanguageKeyTable ShareClass::AdsLArr{
    "adsL",        "GermanadsL", "FrenchadsL", "ItalyadsL", "SpainadsL", "HollandadsL",
    "DenmarkadsL", "PortugalL",  "PolandL",    "SwedenL",   "HungaryL",  "CzechL",
    "NorgeL",      "FinlandL",   "RussianL",   "ThaiL",     "JapaneseL"};
// Index 0 holds "RateL" itself; every later entry is the language name followed by "RateL".
const ShareClass::LanguageKeyTable ShareClass::RateLArr = namePrefixedTable("RateL");
const ShareClass::LanguageKeyTable ShareClass::FinishWarr = namePrefixedTable("FinishWord");
const ShareClass::LanguageKeyTable ShareClass::SpeLevelArr = namePrefixedTable("spelevel");

void ShareClass::languageNow(int index) {
    if (!quelt::model::IsLanguageIndex(index)) {
        engine::Log::error(kTag, "no language with index " + std::to_string(index) + "; the language stays");
        return;
    }
    // Stored first, with the event raised last, so a handler that calls Getlanguage() or builds a
    // daily key already gets the new language. Choosing the current language again still raises
    // the event.
    languenow = index;
    Language::LanguageService::Instance().SetLanguage(Language::LanguageInfo{std::string(languestr[index])});
    MySprite::initLangue();
    changeEvent.raise();
}

// Indexes without a check, so code that writes languenow directly must keep it within 0..16.
std::string_view ShareClass::Getlanguage() {
    return languestr[languenow];
}

int ShareClass::Packnum() {
    return kLanguages[languenow].packs;
}

// The sprite map is cleared even when the label is the same as before.
void ShareClass::scen(std::string label) {
    scen_ = std::move(label);
    MySprite::ClearScenSprite();
}

std::string ShareClass::DailyFinishWord() {
    return PrefKeys::LanguageSuffixed(PrefKeys::DailyFinishWordPrefix, languenow);
}
std::string ShareClass::DailyFnishBnousWord() {
    return PrefKeys::LanguageSuffixed(PrefKeys::DailyFinishBnousWordPrefix, languenow);
}
std::string ShareClass::IsDailyComplete() {
    return PrefKeys::LanguageSuffixed(PrefKeys::IsDailyCompletePrefix, languenow);
}
std::string ShareClass::IsDailyMulHintUsed() {
    return PrefKeys::LanguageSuffixed(PrefKeys::IsDailyMulHintUsedPrefix, languenow);
}
std::string ShareClass::IsDailyKeyNumUsed() {
    return PrefKeys::LanguageSuffixed(PrefKeys::IsDailyKeyNumUsedPrefix, languenow);
}
std::string ShareClass::DailyBtnState() {
    return PrefKeys::LanguageSuffixed(PrefKeys::DailyBtnStatePrefix, languenow);
}
std::string ShareClass::DailyLevelIndex() {
    return PrefKeys::LanguageSuffixed(PrefKeys::DailyLevelIndexPrefix, languenow);
}
std::string ShareClass::LastLoginTime() {
    return PrefKeys::LanguageSuffixed(PrefKeys::LastLoginTimePrefix, languenow);
}

// With no overlay in the scene only the SetActive call is skipped; listeners still get the event.
void ShareClass::zhepanlset(bool active) {
    if (auto* overlay = zhepanl.get()) overlay->SetActive(active);
    zhepanlEvent.raise(active);
}

// Level 20 still gives false; 21 is the first that gives true.
bool ShareClass::IsDailyBtnShow() {
    return quelt::model::LevelManager::GetLatestLevel(languenow) > 20;
}

bool ShareClass::IsMiniGameShow() {
    return std::ranges::find(MiniGameLanguage, languenow) != MiniGameLanguage.end();
}

// Tests presence only, so a stored 0 also counts as shown.
bool ShareClass::HaveShowInterstitial() {
    return PrefKeys::HaveShowInterstitial.Exists();
}

bool ShareClass::GetIsIOSNewUser() {
    return PrefKeys::IsIOSNewUser3_4.Exists();
}

// Tries 6 prefixes for 17 languages, 102 possible keys, and deletes those that exist.
void ShareClass::ClearDailyPlayerPers() {
    auto& prefs = GameContext::prefs();
    for (std::string_view prefix : kDailyPrefixes)
        for (int i = 0; i < kLanguageCount; ++i)
            if (auto key = PrefKeys::LanguageSuffixed(prefix, i); prefs.HasKey(key)) prefs.DeleteKey(key);
    // Only existing keys get the placeholder 356, so a language without a stored daily index
    // doesn't gain one.
    for (int i = 0; i < kLanguageCount; ++i)
        if (auto key = PrefKeys::LanguageSuffixed(PrefKeys::DailyLevelIndexPrefix, i); prefs.HasKey(key))
            prefs.SetInt(key, kNewDayDailyLevelIndex);
    // Both arrays return to their start-up values, so the in-memory state matches the cleared
    // keys.
    IsNewDaily.fill(false);
    IsFirstIn.fill(true);
}
