#pragma once
// What the rest of the game tells analytics and attribution: events, the days played, the
// connectivity probes, the purchase count and the levels passed.
#include <string_view>

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
    // One more day on which the game was played.
    virtual void LogPlayerLoginDays() = 0;
    // Connectivity events: the network state, then a reachability probe.
    virtual void NetworkConnect() = 0;
    virtual void PingGoogle() = 0;
    // The "IAP" event with the number of purchases so far.
    virtual void LogPurchaseCount(int count) = 0;
    // The level-passed event and its milestones.
    virtual void LogLevelPassed(int level) = 0;
    // The ad facade's events: a video shown, an interstitial shown (each with the level bucket
    // of `level`), and whether an interstitial was ready when one was asked for.
    virtual void LogVideoAdsShow() = 0;
    virtual void LogVideoAdsByLevel(int level) = 0;
    virtual void LogFullAdsShow() = 0;
    virtual void LogFullAdsByLevel(int level) = 0;
    virtual void LogFullAdsIsReady(bool isLoaded) = 0;
    virtual void LogFullAdsIsReadyAfterFirstShow(bool isLoaded) = 0;

    // Attribution: its start, and its win count on each level passed.
    virtual void InitAttribution(bool isNewUser) = 0;
    virtual void AttributionWinCount(int level) = 0;
    // A reward video, rewarded interstitial or level-end interstitial was shown.
    virtual void AttributionAdShown() = 0;
};
