#pragma once
// Writes each support mail as an ".eml" file into "mail/" of the data folder, where the player's
// mail program can open it.
#include "platform/mail/Mailer.h"

namespace platform {

class DesktopMailer : public Mailer {
public:
    explicit DesktopMailer(std::filesystem::path dataFolder);

    std::optional<std::filesystem::path> send(const SupportMail& mail) override;

private:
    std::filesystem::path freshFileName() const;

    std::filesystem::path folder_;
};

}  // namespace platform
