#pragma once
// What the board calls in subsystems that come later: the level-start popups, hint-button
// attention, notices and praise, the coin wallet, the level-complete panel, the interstitial,
// the save-server sync, pack progress and the pause panel. Each starts as a do-nothing default
// (the home-screen move loads the home scene; attention and notices go to the board's own
// components); the subsystem installs its own.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

class BoardHooks {
public:
    static constexpr double kSkipLevelSeconds = 300;

    virtual ~BoardHooks() = default;

    // The level-start popup chain (guides, invitation, rating, remove-ads, discount badge).
    virtual void LevelStartChain() {}
    // Hint-button attention: a wrong word, a right word (count reset), a new level.
    virtual void WrongWord();
    virtual void RightWord();
    virtual void ClearHintShake();
    // Notices: 0 "Wrong Word Length!", 2 "Duplicate Bonus  Word!"; cut short by a new swipe.
    virtual void Notice(int type, std::string_view textKey);
    virtual void NoticeCut();
    // Praise pop-ups after a word and after a bonus word.
    virtual void Praise();
    virtual void BonusPraise();
    // The hint guide a new player gets instead of the wrong-length notice.
    virtual void HintGuide() {}
    // The coin wallet: the balance, a payment, the coin shop on a shortfall.
    virtual int Coins() const;
    virtual void SpendCoins(int price);
    virtual void OpenShop() {}
    // The hint button's label after a free hint was used.
    virtual void RefreshHintLabel() {}
    // One coin from a star cell: through the screen's coin wallet.
    virtual void AddCoin(int amount, engine::GameObject* from);
    // Level end: save-server sync, level-end interstitial, the level-complete panel.
    virtual void SynchronizeData() {}
    virtual void RequestInterstitial() {}
    virtual void OpenFinishPanel();
    // Pack tables: the level completes its pack; the pack of a level.
    virtual bool PackFinish(int level);
    virtual void PackNow(int level);
    // The resume interstitial's loading mask is showing (input and the back key are ignored).
    virtual bool IsLoadingShow() const { return false; }
    // The board's back action when no popup is open.
    virtual void OpenPause(std::string_view /*panel*/) {}
    // No level to play (past the last one, none at all, or a level that cannot be laid out).
    virtual void GoHome();

    // The first-swipe guide of the very first level.
    virtual void FirstSwipeGuide() {}
    // The booster guide: while it runs, its own (free) purchase replaces the board's.
    virtual bool BoosterGuideRunning() const { return false; }
    virtual void BoosterGuideBuy() {}
    // The booster's price: 250, or the hint-price test group's.
    virtual int BoosterPrice() const { return 250; }
    // The cell size the hint token (theme boards) or the hint particles (classic board) take.
    virtual void HintTokenSize(float /*cellSize*/, bool /*classic*/) {}
    // The word meaning panel for `word`; `emptyCells` are the word's letter indexes still empty
    // (none for the definition tutorial's free look-up).
    virtual void OpenMeaning(const std::string& /*word*/, const std::vector<int>& /*emptyCells*/) {}
    // The theme board's skip-level offer: sets the level's time, price and time spent, and gives
    // the seconds until the skip button shows (300 minus the seconds already spent on the level).
    virtual double SkipLevelStart();
    // "show", "tap" and "buy" of the skip button.
    virtual void SkipLevelLog(std::string_view /*step*/) {}
    virtual void OpenSkipLevelOffer() {}

    static BoardHooks& Get();
    // The installer keeps ownership; nullptr puts the default back.
    static void Install(BoardHooks* hooks);
};
