#pragma once
// Keeps the mails the game sends; `succeeds` decides whether sending works.
#include <vector>

#include "platform/mail/Mailer.h"

namespace platform {

class FakeMailer : public Mailer {
public:
    std::vector<SupportMail> sent;
    bool succeeds = true;

    std::optional<std::filesystem::path> send(const SupportMail& mail) override {
        if (!succeeds) return std::nullopt;
        sent.push_back(mail);
        return std::filesystem::path("mail") / ("fake-" + std::to_string(sent.size()) + ".eml");
    }
};

}  // namespace platform
