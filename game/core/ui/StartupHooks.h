#pragma once
// Calls of the start-up scene into subsystems that come later: the ad facade (app-open ad, native
// ads), the A/B strategies, analytics (connectivity events, the purchase count) and attribution.
// Each starts as a do-nothing default, so start-up runs end to end; the subsystem installs its own
// and the start-up scene works unchanged.
//
// The app-open ad reports its load by raising ShareClass::onOpenAdLoaded on the main thread (the
// ad facade hands SDK callbacks over through its queue first).
class StartupHooks {
public:
    virtual ~StartupHooks() = default;
    // Asks for the app-open ad.
    virtual void LoadOpenAd() {}
    // Shows the loaded app-open ad over the start scene.
    virtual void ShowOpenAd() {}
    // A full-screen ad is on screen.
    virtual bool IsShowingAd() const { return false; }
    // Preloads native ads for players of the native-ad group.
    virtual void IsLoadNativeAd() {}
    // The six A/B strategies from the applied configuration, in their fixed order (full ads,
    // hints, skip level, video style, more-x videos, native ads).
    virtual void InitStrategies(bool /*isNewUser*/) {}
    virtual void InitAttribution(bool /*isNewUser*/) {}
    // Connectivity events: the network state, then a reachability probe.
    virtual void NetworkConnect() {}
    virtual void PingGoogle() {}
    // The "IAP" event with the number of purchases so far.
    virtual void LogPurchaseCount(int /*count*/) {}

    // The hooks in use; the installer keeps ownership, nullptr puts the defaults back.
    static StartupHooks& current();
    static void Install(StartupHooks* hooks);
};
