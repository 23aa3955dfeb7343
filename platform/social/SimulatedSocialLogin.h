#pragma once
// A social account simulated from the settings: "social.appId" (initialising fails without
// one), "social.userId" and "social.outcome" ("ok", "cancel" or "fail") for every login.
// Answers come at once, on the caller's thread.
#include "engine/core/Settings.h"
#include "platform/social/SocialLogin.h"

namespace platform {

class SimulatedSocialLogin : public SocialLogin {
public:
    explicit SimulatedSocialLogin(const engine::Settings& settings);

    void initialize(std::function<void(bool ok)> done) override;
    bool isInitialized() const override { return initialized_; }
    void activateApp() override;
    void login(const std::vector<std::string>& permissions,
               std::function<void(const LoginResult&)> done) override;
    void logout() override { userId_.clear(); }
    std::string currentUserId() const override { return userId_; }

private:
    LoginResult simulatedResult() const;

    std::string appId_;
    std::string accountId_;
    std::string outcome_;
    bool initialized_ = false;
    std::string userId_;
};

}  // namespace platform
