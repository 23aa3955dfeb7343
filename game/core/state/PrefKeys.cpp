/*
 * Builds the catalogue of preference names: fixed keys, families whose names are computed from an
 * index, and reserved names. The key functions further down follow several naming schemes, and the
 * family table refers to them through small templates, so that a listed name and a used name come
 * from the same code. These strings identify saved values, so changing what a function returns for
 * an index cuts players off from what they stored under the old name.
 */
#include "game/core/state/PrefKeys.h"

#include <array>

#include "game/core/state/LevelLanguage.h"
#include "game/core/state/ShareClass.h"

using quelt::model::Extensions;
using quelt::model::kLanguageCount;
using quelt::model::kLanguages;

namespace {

// An index out of range gives "English", so a bad language never reads past the table.
std::string_view languageName(int language) {
    return quelt::model::IsLanguageIndex(language) ? kLanguages[language].name : kLanguages[0].name;
}

// Czech is the last language whose bonus-word key starts with its name; later ones use the code.
constexpr int kLastNamedEwkeyLanguage = 11;

// Expands the key list into one pointer per key. The macro keeps only the id and drops the other
// arguments; it is passed twice because the list takes two entry macros, and both kinds of entry
// are wanted here.
constexpr std::array kAll{
#define ORVANTA_PREF_ENTRY(id, ...) &PrefKeys::id,
    ORVANTA_PREF_KEYS(ORVANTA_PREF_ENTRY, ORVANTA_PREF_ENTRY)
#undef ORVANTA_PREF_ENTRY
};

// The table is a template argument, so each instance is a plain function of the index whose
// address fits in a family row. The index is not checked here; it must lie within the table.
template <const ShareClass::LanguageKeyTable& table>
std::string fromTable(int language) {
    return table[language];
}

// Fixes the prefix at compile time, turning the two-argument LanguageSuffixed into a function of
// the language alone.
template <const std::string_view& prefix>
std::string suffixed(int language) {
    return PrefKeys::LanguageSuffixed(prefix, language);
}

// Does the same for BestScore, with the game's name fixed.
template <const std::string_view& game>
std::string bestScore(int language) {
    return PrefKeys::BestScore(game, language);
}

// Named constants rather than literals, because a reference template argument needs an object with
// static storage. BestScore also compares against the last two.
constexpr std::string_view kLetterSwap = "LetterSwap", kMoleAttack = "MoleAttack", kSwipe = "Swipe",
                           kSynonyms = "Synonyms", kAntonym = "Antonym";

// Each row ends with the number of indexes and the function that builds the key for one of them.
// Language rows run from 0 to 16; the sibling app row takes its count from its own array. The last
// row has a count of 0 and no function, so code that walks the table must check the count before
// calling.
const std::array kFamilies{
    PrefFamily{"latest level", PrefType::Int, false, "LevelManager", kLanguageCount, &PrefKeys::LatestLevel},
    PrefFamily{"RateLArr", PrefType::Int, false, "rating panel", kLanguageCount,
               &fromTable<ShareClass::RateLArr>},
    PrefFamily{"FinishWarr", PrefType::String, true, "word checking", kLanguageCount,
               &fromTable<ShareClass::FinishWarr>},
    PrefFamily{"SpeLevelArr", PrefType::Int, false, "GameScene", kLanguageCount,
               &fromTable<ShareClass::SpeLevelArr>},
    PrefFamily{"AdsLArr", PrefType::Int, false, "NewCelue", kLanguageCount, &fromTable<ShareClass::AdsLArr>},
    PrefFamily{"NowlArr", PrefType::Int, false, "none", kLanguageCount, &fromTable<ShareClass::NowlArr>},
    PrefFamily{"current-level bonus words", PrefType::String, false, "bonus words", kLanguageCount,
               &PrefKeys::Ewkey},
    PrefFamily{"daily progress", PrefType::String, true, "daily board", kLanguageCount,
               &suffixed<PrefKeys::DailyFinishWordPrefix>},
    PrefFamily{"daily bonus words", PrefType::String, false, "bonus words", kLanguageCount,
               &suffixed<PrefKeys::DailyFinishBnousWordPrefix>},
    PrefFamily{"daily complete", PrefType::Int, false, "daily board", kLanguageCount,
               &suffixed<PrefKeys::IsDailyCompletePrefix>},
    PrefFamily{"daily letter hint used", PrefType::Int, true, "Mulhint", kLanguageCount,
               &suffixed<PrefKeys::IsDailyMulHintUsedPrefix>},
    PrefFamily{"daily booster used", PrefType::Int, false, "daily board", kLanguageCount,
               &suffixed<PrefKeys::IsDailyKeyNumUsedPrefix>},
    PrefFamily{"daily button state", PrefType::Int, false, "daily board", kLanguageCount,
               &suffixed<PrefKeys::DailyBtnStatePrefix>},
    PrefFamily{"daily level index", PrefType::Int, false, "daily board", kLanguageCount,
               &suffixed<PrefKeys::DailyLevelIndexPrefix>},
    PrefFamily{"daily screen last opened", PrefType::String, false, "daily board", kLanguageCount,
               &suffixed<PrefKeys::LastLoginTimePrefix>},
    PrefFamily{"seconds on level", PrefType::Int, false, "jiluActivetime", kLanguageCount,
               &suffixed<PrefKeys::SpendTimeOnLevelPrefix>},
    PrefFamily{"skip offer after", PrefType::Int, true, "A/B strategies", kLanguageCount,
               &suffixed<PrefKeys::AfterTimeOnLevelPrefix>},
    PrefFamily{"skip price", PrefType::Int, true, "A/B strategies", kLanguageCount,
               &suffixed<PrefKeys::NeedCoinOnLevelPrefix>},
    PrefFamily{"letter swap best", PrefType::Int, false, "mini games", kLanguageCount,
               &bestScore<kLetterSwap>},
    PrefFamily{"mole attack best", PrefType::Int, false, "mini games", kLanguageCount,
               &bestScore<kMoleAttack>},
    PrefFamily{"swipe best", PrefType::Int, false, "mini games", kLanguageCount, &bestScore<kSwipe>},
    PrefFamily{"synonyms best", PrefType::Int, false, "mini games", kLanguageCount, &bestScore<kSynonyms>},
    PrefFamily{"antonym best", PrefType::Int, false, "mini games", kLanguageCount, &bestScore<kAntonym>},
    PrefFamily{"sibling app installed", PrefType::Int, false, "Android helpers",
               int(ShareClass::isAppsInstalledArr.size()),
               [](int i) { return std::string(ShareClass::isAppsInstalledArr[i]); }},
    // Keyed by the promoted package id itself, so its keys are not known in advance.
    PrefFamily{"promoted package", PrefType::Int, true, "promotion", 0, nullptr},
};

// Bare names without a type or default. Find does not look here, so a name in this list alone
// gives null there.
constexpr auto kReserved = std::to_array<std::string_view>({"MiniGameUser",
                                                            "MiniGameGA_Number",
                                                            "askyd4_0",
                                                            "dicpurchs3_9_know",
                                                            "purchase_langue_3.9",
                                                            "hinttotal4_3",
                                                            "lastbuyDays4_3",
                                                            "lastbuyleves4_3",
                                                            "luckywheelyesterday",
                                                            "hintusertotal4_4",
                                                            "hintusertotalyesday4_4",
                                                            "yesdayfinishlevel4_4",
                                                            "askfrendstimes4_6",
                                                            "hardlevelslect4.6",
                                                            "hardlevelslecttime4_6",
                                                            "mulhintYD",
                                                            "purchase_num",
                                                            "coinstay",
                                                            "coins_puchase",
                                                            "activeday",
                                                            "activetimeyesday",
                                                            "dayactive4_7",
                                                            "luckhint4_7",
                                                            "luckspainuse4_7",
                                                            "luckuse50_4_7",
                                                            "pkwordtest4_7",
                                                            "askfriendyd4_8",
                                                            "buykeynumdaily4_8",
                                                            "rubbishusers4_8"});

}  // namespace

// Every language gets a suffix, English included: index 0 appends "English" and index 3 appends
// "Italy". The suffix is the name column of the table, not the code.
std::string PrefKeys::LanguageSuffixed(std::string_view prefix, int language) {
    return std::string(prefix) + std::string(languageName(language));
}

std::string PrefKeys::LatestLevel(int language) {
    std::string key = "quelt_model_manager_LevelManager_LatestLevel";
    std::string_view code = Extensions::GetLevelLanguageName(language);
    // Compares codes instead of testing for index 0, so an index out of range, which falls back to
    // "en", also gets the bare key. German ends in "_LatestLevel_de".
    if (code != Extensions::GetLevelLanguageName(0)) key.append("_").append(code);
    return key;
}

std::string PrefKeys::Ewkey(int language) {
    // English and any index out of range share the key without a prefix.
    if (language <= 0 || language >= kLanguageCount) return "Ewkey";
    // Index 1 gives "GermanEwkey" and 11 gives "CzechEwkey"; from 12 on the code is used, as in
    // "noEwkey" and "jpEwkey".
    if (language <= kLastNamedEwkeyLanguage) return std::string(kLanguages[language].name) + "Ewkey";
    return std::string(kLanguages[language].code) + "Ewkey";
}

std::string PrefKeys::BestScore(std::string_view game, int language) {
    std::string key = std::string(game) + "BestScore";
    // These two games carry the suffix in English too: "SynonymsBestScore_English", against plain
    // "SwipeBestScore". In German both kinds have it, as in "SwipeBestScore_German".
    bool alwaysSuffixed = game == kSynonyms || game == kAntonym;
    if (alwaysSuffixed || language != 0) key.append("_").append(languageName(language));
    return key;
}

// A view of a static array, so callers may keep it for the whole run.
std::span<const PrefKey* const> PrefKeys::All() {
    return kAll;
}

std::span<const PrefFamily> PrefKeys::Families() {
    return kFamilies;
}

std::span<const std::string_view> PrefKeys::Reserved() {
    return kReserved;
}

// A linear search through the fixed keys by exact, case-sensitive name. Families are not
// consulted, so null does not mean that the name is unused.
const PrefKey* PrefKeys::Find(std::string_view name) {
    for (const PrefKey* key : kAll)
        if (key->name == name) return key;
    return nullptr;
}
