#pragma once
// What the mini games ask of subsystems that come later: the ad facade (is a rewarded video
// ready, show one) and the settings subsystem (the mini-game pause panel). The defaults offer no
// video, so game over goes straight to the result panel and no video button shows, and log the
// pause panel they cannot open. The subsystem installs its own; the games work unchanged.
#include <functional>

class MiniGameHooks {
public:
    virtual ~MiniGameHooks() = default;

    // A rewarded video can be offered now (one is ready and today's limit is not reached).
    virtual bool HasRewardAd() const { return false; }
    // Shows a rewarded video; `watched` runs on the main thread once it was watched to the end,
    // and never when it does not start or is left early.
    virtual void TryShowRewardAd(std::function<void()> watched);
    // The mini-game pause panel "MiniGamePause".
    virtual void OpenPause();

    static MiniGameHooks& Get();
    // The installer keeps ownership; nullptr puts the defaults back.
    static void Install(MiniGameHooks* hooks);
};
