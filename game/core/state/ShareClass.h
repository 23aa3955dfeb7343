#pragma once
// The static hub of the game: the language tables, the current language, level, pack and mode,
// the scene's modal overlay, the per-language key tables and the static events through which
// screens learn of a language change, a login, the banner and the overlay. Process-wide state
// that lives as long as the process; only preferences survive a restart. Main thread only,
// except adding and removing event handlers, which is safe from any thread.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/state/Callbacks.h"
#include "game/core/state/LevelLanguage.h"
#include "game/core/state/PrefKeys.h"

class ShareClass {
public:
    using LanguageKeyTable = std::array<std::string, quelt::model::kLanguageCount>;

    static const std::array<std::string_view, quelt::model::kLanguageCount> languestr;
    static const std::vector<int> DailyLanguage;     // [0, 1, 2, 4, 7, 8, 10]
    static const std::vector<int> MiniGameLanguage;  // [0, 1, 2, 4, 7]

    static inline int languenow = 0;
    static int languageNow() { return languenow; }
    // Also switches the interface texts and language sprites, then raises changeEvent. The level
    // language is set separately. An index outside 0..16 is refused.
    static void languageNow(int index);
    static std::string_view Getlanguage();
    // Packs of the current language.
    static int Packnum();

    static inline int guan = -1;  // current level index; -1 on the home screens
    static inline int Pack = 0;
    static inline int Theme = 1;  // 0 classic, 1 theme mode
    static const std::string& scen() { return scen_; }
    // Also clears the scene sprite map.
    static void scen(std::string label);
    static inline engine::Handle<engine::GameObject> zhepanl;  // the scene's modal overlay
    static inline bool Epanlf = false;                         // the bonus-word panel is open
    static inline bool TestMode = false;
    static inline std::vector<int> Maxletter;  // one entry per pack
    static inline std::array<bool, quelt::model::kLanguageCount> IsNewDaily{};
    static std::array<bool, quelt::model::kLanguageCount> IsFirstIn;
    static constexpr std::array<std::string_view, 4> isAppsInstalledArr{
        "HestraInstallState", "ZelmorInstallState", "VantixInstallState", "QuorbelInstallState"};
    static constexpr std::string_view isInvariantCultureUser_Key =
        PrefKeys::is_Invariant_CultureUser_Key_0.name;
    // Written by the reward, shop and offer panels; nothing reads them.
    static inline int videoposion = 0;
    static inline int Radtype = 0;
    static inline int adday_level = 0;

    // Per-language key tables, indexed by language.
    static const LanguageKeyTable NowlArr;
    static const LanguageKeyTable RateLArr;
    static const LanguageKeyTable FinishWarr;
    static const LanguageKeyTable SpeLevelArr;
    static const LanguageKeyTable AdsLArr;
    static const std::string& SPELEVEL() { return SpeLevelArr[languenow]; }
    static const std::string& FINISHWORD() { return FinishWarr[languenow]; }

    // Keys of the current language's daily puzzle.
    static std::string DailyFinishWord();
    static std::string DailyFnishBnousWord();
    static std::string IsDailyComplete();
    static std::string IsDailyMulHintUsed();
    static std::string IsDailyKeyNumUsed();
    static std::string DailyBtnState();
    static std::string DailyLevelIndex();
    static std::string LastLoginTime();

    static inline engine::Event<> changeEvent;  // language, login or restored progress changed
    static inline engine::Event<bool> zhepanlEvent;
    static inline engine::Event<> bottomUp;
    static inline engine::Event<> bottomDown;
    static inline engine::Event<> onOpenAdLoaded;
    static inline engine::Event<> rightIconEvent;
    static inline engine::Event<> redPointEvent;
    static inline engine::Event<> AdbtnEvent;
    static inline engine::Event<> FbbtnEvent;

    // Shows or hides the modal overlay, then raises zhepanlEvent with the same flag.
    static void zhepanlset(bool active);
    static void loginGx() { changeEvent.raise(); }
    static void BottomUp() { bottomUp.raise(); }
    static void BottomDown() { bottomDown.raise(); }
    static void RightIconEvent() { rightIconEvent.raise(); }
    static void RedPointEvent() { redPointEvent.raise(); }
    static void fbbtnPosition() { FbbtnEvent.raise(); }

    static bool IsDailyBtnShow();  // the newest level of the current language is above 20
    static bool IsMiniGameShow();
    static bool HaveShowInterstitial();
    static bool GetIsIOSNewUser();
    // The new-day reset of the daily-challenge keys of every language.
    static void ClearDailyPlayerPers();

private:
    static inline std::string scen_;
};
