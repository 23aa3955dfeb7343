/*
 * A test sets the public fields to steer the outcome and reads them to see what the game asked
 * for. Initialising answers at once, while a login stays pending until the test supplies its
 * result.
 */
#pragma once
// A login that waits for the test: `login` keeps the request until `answerLogin` replies.
#include <utility>

#include "platform/social/SocialLogin.h"

namespace platform {

class FakeSocialLogin : public SocialLogin {
public:
    bool initializeSucceeds = true;
    bool initialized = false;
    int activations = 0;
    std::vector<std::string> lastPermissions;
    std::string userId;

    void initialize(std::function<void(bool ok)> done) override {
        initialized = initializeSucceeds;
        if (done) done(initialized);
    }
    bool isInitialized() const override { return initialized; }
    void activateApp() override { ++activations; }
    void login(const std::vector<std::string>& permissions,
               std::function<void(const LoginResult&)> done) override {
        lastPermissions = permissions;
        // Only one request is held: a second login before the answer replaces the first, whose
        // callback is then never called.
        pending_ = std::move(done);
    }
    void logout() override { userId.clear(); }
    std::string currentUserId() const override { return userId; }

    bool loginPending() const { return static_cast<bool>(pending_); }
    void answerLogin(const LoginResult& result) {
        // The id is set before the callback runs, so the callback already sees the new user; other
        // results leave it unchanged.
        if (result.status == LoginStatus::Success) userId = result.userId;
        // Emptying pending_ before the call lets the callback start another login without its
        // request being wiped afterwards.
        auto done = std::exchange(pending_, nullptr);
        if (done) done(result);
    }

private:
    std::function<void(const LoginResult&)> pending_;
};

}  // namespace platform
