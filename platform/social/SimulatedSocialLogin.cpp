/*
 * Plays a social account whose behaviour is fixed by settings read once, at construction.
 * Initialising succeeds when there is an app id; each login then derives its result from that
 * state and the configured outcome, stores the user id on success and calls back before returning.
 */
#include "platform/social/SimulatedSocialLogin.h"

#include "engine/core/Log.h"

namespace platform {
namespace {
constexpr std::string_view kTag = "Social";

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    // The separator goes in only once there is some text: "email" and "name" give "email, name".
    for (const auto& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}
}  // namespace

SimulatedSocialLogin::SimulatedSocialLogin(const engine::Settings& settings)
    : appId_(settings.getString("social.appId")),
      accountId_(settings.getString("social.userId")),
      outcome_(settings.getString("social.outcome", "ok")) {}

void SimulatedSocialLogin::initialize(std::function<void(bool ok)> done) {
    initialized_ = !appId_.empty();
    if (!initialized_) engine::Log::error(kTag, "social.appId is not set; login unavailable");
    if (done) done(initialized_);
}

void SimulatedSocialLogin::activateApp() {
    if (!initialized_) engine::Log::warning(kTag, "activateApp before initialize");
}

void SimulatedSocialLogin::login(const std::vector<std::string>& permissions,
                                 std::function<void(const LoginResult&)> done) {
    engine::Log::info(kTag, "login asking for " + joined(permissions));
    LoginResult result = simulatedResult();
    // Stored before the callback, so currentUserId is up to date inside it. A failed or cancelled
    // login leaves an earlier user logged in.
    if (result.status == LoginStatus::Success) userId_ = result.userId;
    if (done) done(result);
}

// The checks run in order: being uninitialised beats every configured outcome, and "ok" still
// fails when no account id is set.
LoginResult SimulatedSocialLogin::simulatedResult() const {
    if (!initialized_) return {LoginStatus::Failed, {}, "not initialised"};
    if (outcome_ == "cancel") return {LoginStatus::Cancelled, {}, {}};
    if (outcome_ == "ok" && !accountId_.empty()) return {LoginStatus::Success, accountId_, {}};
    if (outcome_ == "ok") return {LoginStatus::Failed, {}, "social.userId is not set"};
    // An unknown outcome is logged and then shares the failure result with "fail", so a mistyped
    // setting can't log anyone in.
    if (outcome_ != "fail")
        engine::Log::warning(kTag, "social.outcome '" + outcome_ + "' unknown; login fails");
    return {LoginStatus::Failed, {}, "simulated failure"};
}

}  // namespace platform
