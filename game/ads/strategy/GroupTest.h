#pragma once
// The three tests whose group a player keeps from an earlier release or gets from the test
// console: the finish panels' video-button style, the larger chapter video ('more x') and native
// ads. Nothing draws a group: new players get the fixed style (or the control group).
#include <optional>
#include <string_view>
#include <vector>

#include "game/core/config/ConfigClass.h"
#include "game/core/state/PrefKey.h"

namespace quelt::strategy {

class GroupTest {
public:
    struct Rule {
        const PrefKey* storedKey;
        int codeHundred;                      // test-console codes hundred..hundred+99
        std::vector<std::string_view> names;  // group g is named at g - 1
        // The events, each followed by the telephony country code.
        std::string_view videoAdsEvent, levelPassedEvent, fullAdsEvent;
    };

    explicit GroupTest(Rule rule) : rule_(std::move(rule)) {}

    int userType = 0;
    bool isTestUser = false;
    bool isFixedStyleUser = false;
    bool isAllCountryTest = false;
    std::optional<TestSwitchBean> record;

    // A test-console code (sign ignored) of this test sets the group and stores it; any other
    // code changes nothing. True when it was this test's code.
    bool SetTestUserType(int code);
    // The events of a reporting player: a video shown, a level passed, an interstitial shown.
    void LogVideoAds() const { Log(rule_.videoAdsEvent); }
    void LogLevelPassed() const { Log(rule_.levelPassedEvent); }
    void LogFullAds() const { Log(rule_.fullAdsEvent); }
    // Not fixed, in a test group, and the record names countries.
    bool Reports() const { return !isFixedStyleUser && isTestUser && !isAllCountryTest; }
    std::string_view GroupName() const;

protected:
    // The video-style and 'more x' start: the stored group when above 0, else `fixedGroup` with
    // the shared fixed-type key.
    void InitKeepingStoredGroup(bool isNewUser, const TestSwitchBean* bean, int fixedGroup);
    void Log(std::string_view event) const;
    int MaxGroup() const { return int(rule_.names.size()); }

private:
    void UseFixed(int fixedGroup);

    Rule rule_;
};

class TestVideoStyleStrategy : public GroupTest {
public:
    static constexpr int kFixedStyle = 4;  // "colorandanim"
    TestVideoStyleStrategy();
    void Init(bool isNewUser, const TestVideoStyleBean* bean) {
        InitKeepingStoredGroup(isNewUser, bean, kFixedStyle);
    }
};

// Runs after the video style: both share the fixed-type key.
class TestVideoMoreXStrategy : public GroupTest {
public:
    TestVideoMoreXStrategy();
    void Init(bool isNewUser, const TestVideoMoreXBean* bean) { InitKeepingStoredGroup(isNewUser, bean, 0); }
};

// Only the test console puts a player into a native-ad group.
class TestNativeAdStrategy : public GroupTest {
public:
    TestNativeAdStrategy();
    void Init(bool isNewUser, const TestNativeAdBean* bean);
    // Also reports the new group and starts the native-ad preload when the group was not 2.
    bool SetTestUserType(int code);
};

}  // namespace quelt::strategy
