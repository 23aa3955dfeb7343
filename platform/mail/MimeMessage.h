#pragma once
// A support mail as an RFC 5322 message: a MIME multipart with a text part and, when there is
// one, the attachment in base64. Lines end in CRLF.
#include <string>
#include <string_view>

#include "engine/time/Clock.h"
#include "platform/mail/Mailer.h"

namespace platform {

struct MailAttachment {
    std::string fileName;  // as the mail shows it
    std::string bytes;
};

std::string formatMimeMessage(const SupportMail& mail, const MailAttachment* attachment,
                              engine::Clock::time_point date);

// Base64 with lines of at most 76 characters, each ending in CRLF.
std::string base64Lines(std::string_view bytes);
// "Tue, 02 Jan 2024 03:04:05 +0000".
std::string mailDate(engine::Clock::time_point t);

}  // namespace platform
