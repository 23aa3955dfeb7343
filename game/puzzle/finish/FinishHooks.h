#pragma once
// What the level-complete panel asks of other parts of the game: the bonus-word panel's counts
// (read from the board's panel by default), and of subsystems that come later: the ad facade
// (interstitial, pause type, rewarded video, banner), the video-style tests, the promotion tiles
// and the panels it hands over to. Those have do-nothing defaults until installed: no reward ad
// is ever available, no tile is shown, no panel opens.
#include <functional>

class FinishHooks {
public:
    virtual ~FinishHooks() = default;
    // Bonus words found on this level, and those the bonus-word panel lists for it.
    virtual int BonusWordsFound() const;
    virtual int BonusWordsListed() const;
    virtual void CheckInterstitialAdRequest() {}
    virtual void ResetPauseType() {}

    // A rewarded video can be offered now.
    virtual bool HasRewardAd() const { return false; }
    // The video-style test: the style drawn for the player (0 to 6), and whether the player is in
    // the test or has a fixed style; other players get style 0.
    virtual int VideoStyleUserType() const { return 0; }
    virtual bool InVideoStyleTest() const { return false; }
    // The more-coins test; group 2 halves the chapter box and triples its video.
    virtual int MoreXUserType() const { return 0; }
    // Shows a rewarded video; `watched` runs on the main thread once it has been watched, and
    // never when the video does not start or is left early.
    virtual void TryShowRewardAd(std::function<void()> /*watched*/) {}
    virtual void SetBannerViewState(bool /*shown*/) {}

    // Promotion tiles: how many were shown (0: none to show), and taking them away again.
    virtual int PushItems() { return 0; }
    virtual void PullItems() {}

    virtual void OpenLuckyWheel() {}
    virtual void OpenLevelDictionary() {}
    // The seven-day login box: its kind (0: none), whether a rating request is pending, the
    // special-offer check made before it on the install day, and opening it.
    virtual int DailyType() const { return 0; }
    virtual bool RatePending() const { return false; }
    virtual void SpecialCheck() {}
    virtual void OpenDaily() {}

    static FinishHooks& Get();
    // The installer keeps ownership; nullptr puts the default back.
    static void Install(FinishHooks* hooks);
};
