#pragma once
// Which scene loads and panel openings take the skin suffix "_New", as one table each, so that
// every caller names its load and gets the name right for the skin.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

enum class SceneLoad {
    StartUpHome,            // "Start" or "Start2" by mode, held, from the start-up scene
    Start2AfterLastLevel,   // the level-complete panel after the last level
    Start2Back,             // calendar back, skin picker, word list back, mini-game ends, theme pause quit
    Start2FromPackList,     // theme pack list back
    StartFromPackList,      // classic pack list back
    PageFromLevelList,      // classic level list back
    Page2FromLevelList,     // theme level list back
    Guan,                   // classic pack button, classic pause quit
    Guan2,                  // theme pack button
    GameHeld,               // classic home Play
    Game,                   // classic level button, switch to classic mode
    Game2Held,              // theme home Play
    Game2FromVocabulary,    // collected-word list Play
    Game2,                  // theme level button, switch to theme mode
    DailySence,             // theme home, daily invitation, daily finish back, theme pause quit elsewhere
    DailySenceFromPause,    // the daily board menu's quit
    DailyGame,              // a calendar day
    Vocabulary,             // the theme home's word list
};

enum class PanelOpen {
    finishpanl, Pause, PauseDailyGame, Dicyd, Help, SettingClassic, SettingTheme, MiniGamePause, shangc,
    LevelDictionary, DailyHp, dailyOpen, DailyPause, DictionaryBuy, DictionaryPanl, DateSavePanl, FbSavepanl,
    Spesale, changelangue, ChangeTheme, Choujiang, box7, FreePanl, GiftCodePanel, NetworkDisconnect, jianglipanl,
    jilitishi, Rate, quit, ThemeQiehuan, dailyfinish, MiniGameSelect, MiniContinue, MiniFinish, gengxPanl,
    GiftPanl, GiftCoinPanel, hintyd, huaciYd, hintDiscount, Frogyd, LuckyWheel, Skiplevel, TestSkiplevel,
    buyKeyYd, LevelOver,
};

class SkinnedLoads {
public:
    // The scene to load, with the suffix when this load takes it.
    static std::string SceneName(SceneLoad load);
    // The template to open, with the suffix when this opening takes it.
    static std::string PanelName(PanelOpen panel);
    static bool PopsIn(PanelOpen panel);
    // tanchuang::CreatPanelForName with the table's name and pop-in, delay 0.
    static engine::GameObject* Open(PanelOpen panel);
};
