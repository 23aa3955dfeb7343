/*
 * Keeps a player's test group and sends events tagged with its name. Start-up chooses the group
 * from the stored key, the fixed-type key or a fixed value, SetTestUserType overwrites it from a
 * console code, and Log stays silent unless Reports() holds. The subclasses supply the Rule; the
 * native-ad one also has its own start and console step.
 */
#include "game/ads/strategy/GroupTest.h"

#include <cstdlib>
#include <string>

#include "game/GameServices.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"

namespace quelt::strategy {
namespace {
// An unset country and an empty one count alike. Without a bean the answer is false, so a missing
// record alone does not silence Reports().
bool NamesNoCountry(const TestSwitchBean* bean) {
    return bean && bean->country.value_or("").empty();
}
}  // namespace

// With codeHundred 1 and six names, -104 becomes 104 and picks group 4; 107 is refused because
// group 7 has no name, and 100 sets group 0, which is no test group.
bool GroupTest::SetTestUserType(int code) {
    const int a = std::abs(code);
    const int hundred = rule_.codeHundred * 100;
    if (a < hundred || a >= hundred + 100 || a % 100 > MaxGroup()) return false;
    userType = a % 100;
    isTestUser = userType > 0;
    rule_.storedKey->SetInt(userType);
    return true;
}

// The range test matters because a stored group is loaded unchecked. Group 3 reads names[2];
// outside the range the name is empty.
std::string_view GroupTest::GroupName() const {
    return userType >= 1 && userType <= MaxGroup() ? rule_.names[size_t(userType) - 1] : std::string_view();
}

void GroupTest::InitKeepingStoredGroup(bool isNewUser, const TestSwitchBean* bean, int fixedGroup) {
    record = bean ? std::optional(*bean) : std::nullopt;
    if (!isNewUser) {
        isAllCountryTest = NamesNoCountry(bean);
        // The fixed-type key wins over a stored group. Without it a stored 3 is kept as a test
        // group, while a stored 0 falls through to the fixed group below.
        if (PrefKeys::FixedVideoType_Orvanta2.Exists()) {
            isFixedStyleUser = true;
            isTestUser = false;
            userType = fixedGroup;
            return;
        }
        if (rule_.storedKey->Exists()) {
            isFixedStyleUser = false;
            userType = rule_.storedKey->GetInt();
            isTestUser = userType > 0;
            if (userType > 0) return;
        }
    }
    isAllCountryTest = NamesNoCountry(bean);
    // Only the video style marks the fixed type: a player who keeps a stored style but has no
    // 'more x' group would otherwise lose that style at the next start.
    if (rule_.storedKey == &PrefKeys::TestVideoStyleUserType_Orvanta2)
        PrefKeys::FixedVideoType_Orvanta2.SetInt(1);
    UseFixed(fixedGroup);
}

void GroupTest::UseFixed(int fixedGroup) {
    isFixedStyleUser = true;
    isTestUser = false;
    userType = fixedGroup;
}

void GroupTest::Log(std::string_view event) const {
    if (!Reports()) return;
    GameServices::current().analytics->LogEvent(std::string(event) + ShareClass::GetISOCountryCode(), "type",
                                                GroupName());
}

// Names are matched by position, so reordering them would change what stored group numbers mean.
TestVideoStyleStrategy::TestVideoStyleStrategy()
    : GroupTest({&PrefKeys::TestVideoStyleUserType_Orvanta2,
                 1,
                 {"bigsmall", "delaydisplay", "changeposition", "colorandanim", "countdown ", "normal"},
                 "TestVideoStyleVideoAds_",
                 "TestVideoStyleLevelPassed_",
                 "TestVideoStyleFullAds_"}) {}

TestVideoMoreXStrategy::TestVideoMoreXStrategy()
    : GroupTest({&PrefKeys::TestVideoMoreXUserType_Orvanta2,
                 2,
                 {"old", "morex"},
                 "TestVideoMultipleVideoAds_",
                 "TestVideoMultipleLevelPassed_",
                 "TestVideoMultipleFullAds_"}) {}

TestNativeAdStrategy::TestNativeAdStrategy()
    : GroupTest({&PrefKeys::TestNativeAdUserType_Orvanta2,
                 3,
                 {"notshow", "show"},
                 "TestNativeVideoAds_",
                 "TestNativeAdLevelPassed_",
                 "TestNativeFullAds_"}) {}

// Ignores both arguments and does not read the stored key, so each start begins in group 0.
void TestNativeAdStrategy::Init(bool, const TestNativeAdBean*) {
    userType = 0;
    isTestUser = false;
}

bool TestNativeAdStrategy::SetTestUserType(int code) {
    // Read first, because the base call overwrites userType. The base method is not virtual, so a
    // call through a GroupTest reference would skip the steps here.
    const int oldGroup = userType;
    if (!GroupTest::SetTestUserType(code)) return false;
    Log("TestNativeAdPlayer_");
    if (oldGroup != 2) GameServices::current().ads->IsLoadNativeAd();
    return true;
}

}  // namespace quelt::strategy
