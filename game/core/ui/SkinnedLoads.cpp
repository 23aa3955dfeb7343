/*
 * Turns a SceneLoad or PanelOpen value into the name to load, using two constant tables in which
 * the enum value is the row number. SceneName and PanelName fetch the row, replace the name in one
 * special case each, and add the skin suffix if the row asks for it. Open passes the finished name
 * and the row's pop-in flag to tanchuang. Static assertions keep tables and enums in step, so a
 * lookup needs no search.
 */
#include "game/core/ui/SkinnedLoads.h"

#include <array>

#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/tanchuang.h"

namespace {

// One scene can fill several rows because the suffix belongs to the load and not to the scene:
// Game2Held takes it for "Game2", the plain Game2 row does not.
struct SceneRow {
    // Read by the order check below; lookups go by position.
    SceneLoad load;
    std::string_view scene;
    // True sends the name through ThemeManager::GetThemeString, false uses it exactly as written
    // whatever the skin.
    bool suffix;
};

// In SceneLoad order.
constexpr std::array<SceneRow, 18> kScenes{{
    {SceneLoad::StartUpHome, "Start", true},
    {SceneLoad::Start2AfterLastLevel, "Start2", false},
    {SceneLoad::Start2Back, "Start2", true},
    {SceneLoad::Start2FromPackList, "Start2", false},
    {SceneLoad::StartFromPackList, "Start", false},
    {SceneLoad::PageFromLevelList, "Page", false},
    {SceneLoad::Page2FromLevelList, "Page2", false},
    {SceneLoad::Guan, "Guan", false},
    {SceneLoad::Guan2, "Guan2", false},
    {SceneLoad::GameHeld, "Game", false},
    {SceneLoad::Game, "Game", false},
    {SceneLoad::Game2Held, "Game2", true},
    {SceneLoad::Game2FromVocabulary, "Game2", true},
    {SceneLoad::Game2, "Game2", false},
    {SceneLoad::DailySence, "DailySence", true},
    {SceneLoad::DailySenceFromPause, "DailySence", false},
    {SceneLoad::DailyGame, "DailyGame", true},
    {SceneLoad::Vocabulary, "Vocabulary", false},
}};

// The two flags are independent: FreePanl has both, Help pops in without a suffix, and Dicyd has
// neither.
struct PanelRow {
    PanelOpen panel;
    std::string_view name;
    bool suffix;
    bool popIn;
};

// In PanelOpen order.
constexpr std::array<PanelRow, 46> kPanels{{
    {PanelOpen::finishpanl, "finishpanl", true, true},
    {PanelOpen::Pause, "Pause", true, true},
    {PanelOpen::PauseDailyGame, "PauseDailyGame", true, true},
    {PanelOpen::Dicyd, "Dicyd", false, false},
    {PanelOpen::Help, "Help", false, true},
    {PanelOpen::SettingClassic, "Setting", false, true},
    {PanelOpen::SettingTheme, "Setting", true, true},
    {PanelOpen::MiniGamePause, "MiniGamePause", false, true},
    {PanelOpen::shangc, "shangc", false, true},
    {PanelOpen::LevelDictionary, "LevelDictionary", false, false},
    {PanelOpen::DailyHp, "DailyHp", false, true},
    {PanelOpen::dailyOpen, "dailyOpen", false, true},
    {PanelOpen::DailyPause, "DailyPause", false, true},
    {PanelOpen::DictionaryBuy, "DictionaryBuy", false, true},
    {PanelOpen::DictionaryPanl, "DictionaryPanl", false, true},
    {PanelOpen::DateSavePanl, "DateSavePanl", false, true},
    {PanelOpen::FbSavepanl, "FbSavepanl", true, true},
    {PanelOpen::Spesale, "Spesale", false, true},
    {PanelOpen::changelangue, "changelangue", false, true},
    {PanelOpen::ChangeTheme, "ChangeTheme", false, true},
    {PanelOpen::Choujiang, "Choujiang", false, true},
    {PanelOpen::box7, "box7", false, true},
    {PanelOpen::FreePanl, "FreePanl", true, true},
    {PanelOpen::GiftCodePanel, "GiftCodePanel", false, true},
    {PanelOpen::NetworkDisconnect, "NetworkDisconnect", false, true},
    {PanelOpen::jianglipanl, "jianglipanl", true, true},
    {PanelOpen::jilitishi, "jilitishi", false, true},
    {PanelOpen::Rate, "Rate", false, true},
    {PanelOpen::quit, "quit", false, true},
    {PanelOpen::ThemeQiehuan, "ThemeQiehuan", false, true},
    {PanelOpen::dailyfinish, "dailyfinish", true, true},
    {PanelOpen::MiniGameSelect, "MiniGameSelect", false, true},
    {PanelOpen::MiniContinue, "MiniContinue", false, true},
    {PanelOpen::MiniFinish, "MiniFinish", false, true},
    {PanelOpen::gengxPanl, "gengxPanl", false, true},
    {PanelOpen::GiftPanl, "GiftPanl", false, true},
    {PanelOpen::GiftCoinPanel, "GiftCoinPanel", false, true},
    {PanelOpen::hintyd, "hintyd", false, false},
    {PanelOpen::huaciYd, "huaciYd", false, false},
    {PanelOpen::hintDiscount, "hintDiscount", false, true},
    {PanelOpen::Frogyd, "Frogyd", false, false},
    {PanelOpen::LuckyWheel, "LuckyWheel", false, false},
    {PanelOpen::Skiplevel, "Skiplevel", false, true},
    {PanelOpen::TestSkiplevel, "TestSkiplevel", false, true},
    {PanelOpen::buyKeyYd, "buyKeyYd", false, false},
    {PanelOpen::LevelOver, "LevelOver", false, true},
}};

// Compares each row's own enum value with its position. If the rows of Guan (7) and Guan2 (8) were
// swapped, position 7 would hold 8 and the build would stop. The key is passed in because the two
// row types name their enum field differently.
template <class Table>
constexpr bool inEnumOrder(const Table& table, auto key) {
    for (size_t i = 0; i < table.size(); ++i)
        if (size_t(key(table[i])) != i) return false;
    return true;
}
// The last enumerator, Vocabulary, is 17, so 18 rows are required. An enumerator added after it
// must be named here in its place, or the size check will not cover it.
static_assert(kScenes.size() == size_t(SceneLoad::Vocabulary) + 1 &&
              inEnumOrder(kScenes, [](const SceneRow& r) { return r.load; }));
// LevelOver is 45, which makes 46 rows; the same rule applies to a new last panel.
static_assert(kPanels.size() == size_t(PanelOpen::LevelOver) + 1 &&
              inEnumOrder(kPanels, [](const PanelRow& r) { return r.panel; }));

// There is no range check, so the argument must be a real enumerator. The reference points into
// the constant table and stays valid for the whole run.
const PanelRow& row(PanelOpen panel) { return kPanels[size_t(panel)]; }

std::string suffixed(std::string_view name, bool suffix) {
    return suffix ? ThemeManager::GetThemeString(name) : std::string(name);
}

}  // namespace

std::string SkinnedLoads::SceneName(SceneLoad load) {
    const SceneRow& r = kScenes[size_t(load)];
    // ShareClass::Theme is read at the time of the call, so it has to be set beforehand. With
    // Theme 1 the row's "Start" becomes "Start2" and then takes the suffix, which matches
    // Splash::StartSceneName.
    std::string_view scene = load == SceneLoad::StartUpHome && ShareClass::Theme != 0 ? "Start2" : r.scene;
    return suffixed(scene, r.suffix);
}

std::string SkinnedLoads::PanelName(PanelOpen panel) {
    const PanelRow& r = row(panel);
    // The once-a-day panel has a second look, chosen by a preference.
    std::string_view name = panel == PanelOpen::box7 && PrefKeys::dailytype4_7.GetInt() != 0 ? "dayslot" : r.name;
    return suffixed(name, r.suffix);
}

bool SkinnedLoads::PopsIn(PanelOpen panel) { return row(panel).popIn; }

engine::GameObject* SkinnedLoads::Open(PanelOpen panel) {
    return tanchuang::CreatPanelForName(PanelName(panel), 0, PopsIn(panel));
}
