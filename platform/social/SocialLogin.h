#pragma once
// Logging in with a social account, as the game's progress backup needs it.
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class LoginStatus { Success, Cancelled, Failed };

struct LoginResult {
    LoginStatus status = LoginStatus::Failed;
    std::string userId;  // set on success
    std::string error;   // set on failure
};

class SocialLogin {
public:
    virtual ~SocialLogin() = default;

    virtual void initialize(std::function<void(bool ok)> done) = 0;
    virtual bool isInitialized() const = 0;
    virtual void activateApp() = 0;
    // Read permissions such as "public_profile" and "email".
    virtual void login(const std::vector<std::string>& permissions,
                       std::function<void(const LoginResult&)> done) = 0;
    virtual void logout() = 0;
    // Empty while logged out.
    virtual std::string currentUserId() const = 0;
};

}  // namespace platform
