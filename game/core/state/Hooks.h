#pragma once
// Calls from the shared state into subsystems that come later (analytics, the A/B strategies,
// text and sprite services, levels, the device). Each starts as a do-nothing default; the
// subsystem installs its own at start-up, and the call sites work unchanged.
#include <string>
#include <string_view>

class AnalyticsHooks {
public:
    virtual ~AnalyticsHooks() = default;
    virtual void LogEvent(std::string_view /*name*/) {}
    virtual void LogEvent(std::string_view /*name*/, std::string_view /*parameter*/,
                          std::string_view /*value*/) {}
    // Counts one more day on which the game was played.
    virtual void LogPlayerLoginDays() {}
};

class StrategyHooks {
public:
    virtual ~StrategyHooks() = default;
    // Seconds spent on the current level, for the skip-level offer.
    virtual void AddSpendTime(int /*seconds*/) {}
    virtual int SpendTime() const { return 0; }
};

class ContentHooks {
public:
    virtual ~ContentHooks() = default;
    // The interface texts follow the language of this name ("English", "German", ...).
    virtual void SetTextLanguage(std::string_view /*languageName*/) {}
    virtual void ReloadLanguageSprites() {}
    virtual void ClearSceneSprites() {}
    // Levels completed in this level language (= index of the newest level).
    virtual int GetLatestLevel(int /*language*/) const { return 0; }
};

class DeviceHooks {
public:
    virtual ~DeviceHooks() = default;
    // Lower-case network country code; empty when unknown.
    virtual std::string NetworkCountryCode() const { return {}; }
};

class Hooks {
public:
    static AnalyticsHooks& analytics();
    static StrategyHooks& strategies();
    static ContentHooks& content();
    static DeviceHooks& device();

    // The installer keeps ownership; nullptr puts the do-nothing default back.
    static void Install(AnalyticsHooks* hooks);
    static void Install(StrategyHooks* hooks);
    static void Install(ContentHooks* hooks);
    static void Install(DeviceHooks* hooks);
};
