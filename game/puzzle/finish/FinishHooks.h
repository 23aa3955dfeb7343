#pragma once
// What the level-complete panel asks of subsystems that come later: the bonus-word panel's
// counts, the ad facade's level-end interstitial and pause type. Do-nothing defaults until installed.
class FinishHooks {
public:
    virtual ~FinishHooks() = default;
    // Bonus words found on this level, and those the bonus-word panel lists for it.
    virtual int BonusWordsFound() const { return 0; }
    virtual int BonusWordsListed() const { return 0; }
    virtual void CheckInterstitialAdRequest() {}
    virtual void ResetPauseType() {}

    static FinishHooks& Get();
    // The installer keeps ownership; nullptr puts the default back.
    static void Install(FinishHooks* hooks);
};
