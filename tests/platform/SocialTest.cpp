/*
 * Checks social login in two forms: a simulated one, which takes its outcome from settings and
 * answers inside the login call, and a fake one, which holds the request until the test answers
 * it. In both, a successful answer also sets the current user id.
 */
#include <gtest/gtest.h>

#include "platform/social/FakeSocialLogin.h"
#include "platform/social/SimulatedSocialLogin.h"

namespace {
using platform::LoginResult;
using platform::LoginStatus;

const std::vector<std::string> kPermissions{"public_profile", "email"};

// Runs one login on a fresh object and returns the answer. Passing false for initialize leaves
// that step out, to show that login then fails.
LoginResult loginWith(const char* settingsJson, bool initialize = true) {
    platform::SimulatedSocialLogin login(engine::Settings(nlohmann::json::parse(settingsJson)));
    if (initialize) login.initialize(nullptr);
    login.activateApp();
    std::optional<LoginResult> result;
    login.login(kPermissions, [&](const LoginResult& r) { result = r; });
    // The callback must have run before login returned. If it has not, this check fails and the
    // default result below only lets the test carry on.
    EXPECT_TRUE(result.has_value());
    EXPECT_EQ(login.currentUserId(), result && result->status == LoginStatus::Success ? result->userId : "");
    return result.value_or(LoginResult{});
}

TEST(SocialLogin, OutcomeComesFromTheSettings) {
    struct Case {
        const char* settings;
        bool initialize;
        LoginStatus status;
        const char* userId;
    };
    // A missing outcome counts as success, but an unknown word such as "maybe" fails. A missing
    // user id, app id or initialize call fails as well, even where the outcome would be a success.
    const Case cases[] = {
        {R"({"social": {"appId": "a", "userId": "u1", "outcome": "ok"}})", true, LoginStatus::Success, "u1"},
        {R"({"social": {"appId": "a", "userId": "u1"}})", true, LoginStatus::Success, "u1"},
        {R"({"social": {"appId": "a", "userId": "u1", "outcome": "cancel"}})", true, LoginStatus::Cancelled,
         ""},
        {R"({"social": {"appId": "a", "userId": "u1", "outcome": "fail"}})", true, LoginStatus::Failed, ""},
        {R"({"social": {"appId": "a", "userId": "u1", "outcome": "maybe"}})", true, LoginStatus::Failed, ""},
        {R"({"social": {"appId": "a", "outcome": "ok"}})", true, LoginStatus::Failed, ""},
        {R"({"social": {"appId": "a", "userId": "u1"}})", false, LoginStatus::Failed, ""},
        {R"({"social": {"userId": "u1"}})", true, LoginStatus::Failed, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        auto result = loginWith(c.settings, c.initialize);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.userId, c.userId);
        // An error text is expected exactly when the login failed; cancelling is not an error and
        // leaves it empty.
        EXPECT_EQ(result.error.empty(), c.status != LoginStatus::Failed);
    }
}

TEST(SocialLogin, LogoutForgetsTheUser) {
    platform::SimulatedSocialLogin login(
        engine::Settings(nlohmann::json::parse(R"({"social": {"appId": "a", "userId": "u1"}})")));
    bool initialized = false;
    login.initialize([&](bool ok) { initialized = ok; });
    EXPECT_TRUE(initialized);
    // A null callback is accepted, and the login still takes effect.
    login.login(kPermissions, nullptr);
    EXPECT_EQ(login.currentUserId(), "u1");
    login.logout();
    EXPECT_EQ(login.currentUserId(), "");
}

TEST(SocialLogin, FakeWaitsForTheTestsAnswer) {
    platform::FakeSocialLogin login;
    std::optional<LoginStatus> status;
    // Nothing answers yet, so status must stay empty until answerLogin runs the callback. It is
    // captured by reference and so has to outlive the pending login.
    login.login(kPermissions, [&](const LoginResult& r) { status = r.status; });
    EXPECT_TRUE(login.loginPending());
    EXPECT_EQ(login.lastPermissions, kPermissions);
    EXPECT_FALSE(status);
    login.answerLogin({LoginStatus::Success, "fb-1", {}});
    EXPECT_EQ(status, LoginStatus::Success);
    EXPECT_EQ(login.currentUserId(), "fb-1");
    EXPECT_FALSE(login.loginPending());
}

}  // namespace
