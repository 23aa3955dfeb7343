/*
 * Implements the analytics interface with methods that only pass their own name to Called and
 * ignore their arguments. Callers can therefore use the interface in the same way before the real
 * service exists.
 */
#pragma once
// Analytics and attribution until they are built: nothing is recorded.
#include "game/analytics/AnalyticsService.h"
#include "game/core/util/NullService.h"

// AnalyticsService sets the methods and NullService supplies Called. A new pure virtual method in
// the interface needs an override here as well, or this class becomes abstract and can no longer
// be created.
class NullAnalyticsService : public AnalyticsService, public NullService {
public:
    NullAnalyticsService() : NullService("Analytics") {}
    void LogEvent(std::string_view) override { Called("LogEvent"); }
    // Both overloads pass the same name, so Called cannot tell an event with a parameter from one
    // without.
    void LogEvent(std::string_view, std::string_view, std::string_view) override { Called("LogEvent"); }
    void LogPlayerLoginDays() override { Called("LogPlayerLoginDays"); }
    void NetworkConnect() override { Called("NetworkConnect"); }
    void PingGoogle() override { Called("PingGoogle"); }
    void LogPurchaseCount(int) override { Called("LogPurchaseCount"); }
    void LogLevelPassed(int) override { Called("LogLevelPassed"); }
    void LogVideoAdsShow() override { Called("LogVideoAdsShow"); }
    void LogVideoAdsByLevel(int) override { Called("LogVideoAdsByLevel"); }
    void LogFullAdsShow() override { Called("LogFullAdsShow"); }
    void LogFullAdsByLevel(int) override { Called("LogFullAdsByLevel"); }
    void LogFullAdsIsReady(bool) override { Called("LogFullAdsIsReady"); }
    void LogFullAdsIsReadyAfterFirstShow(bool) override { Called("LogFullAdsIsReadyAfterFirstShow"); }
    void InitAttribution(bool) override { Called("InitAttribution"); }
    void AttributionWinCount(int) override { Called("AttributionWinCount"); }
    void AttributionAdShown() override { Called("AttributionAdShown"); }
};
