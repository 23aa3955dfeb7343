#pragma once
// Hands a support mail to the player's mail program.
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct SupportMail {
    std::string to;
    std::string subject;
    std::string body;
    std::filesystem::path attachment;  // empty for none
};

class Mailer {
public:
    virtual ~Mailer() = default;

    // Where the mail was put; nullopt when it could not be written.
    virtual std::optional<std::filesystem::path> send(const SupportMail& mail) = 0;
};

}  // namespace platform
