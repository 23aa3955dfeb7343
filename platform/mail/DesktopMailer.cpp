/*
 * Reads the attachment if there is one, formats the mail as a MIME message and writes it under a
 * new name in the mail folder. An unreadable attachment does not stop the mail; a failed write
 * does and gives nullopt.
 */
#include "platform/mail/DesktopMailer.h"

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "platform/common/UtcTime.h"
#include "platform/mail/MimeMessage.h"

namespace platform {
namespace {
constexpr std::string_view kTag = "Mail";

}  // namespace

DesktopMailer::DesktopMailer(std::filesystem::path dataFolder) : folder_(std::move(dataFolder) / "mail") {}

std::optional<std::filesystem::path> DesktopMailer::send(const SupportMail& mail) {
    std::optional<MailAttachment> attachment;
    if (!mail.attachment.empty()) {
        if (auto bytes = engine::readFile(mail.attachment))
            attachment = MailAttachment{mail.attachment.filename().string(), std::move(*bytes)};
        else  // The mail still reaches support, only without the file.
            engine::Log::warning(
                kTag, "attachment " + mail.attachment.string() + " unreadable; mail sent without it");
    }
    auto file = freshFileName();
    // Only the attachment's file name went into the message, not its folder. The clock is read
    // again here, so the Date header can be later than the time in the file name.
    auto message = formatMimeMessage(mail, attachment ? &*attachment : nullptr, engine::Clock::now());
    if (!engine::writeFileAtomic(file, message)) return std::nullopt;
    engine::Log::info(kTag, "support mail written to " + file.string());
    return file;
}

std::filesystem::path DesktopMailer::freshFileName() const {
    std::string stem = "support-" + formatUtc(engine::Clock::now(), "%Y%m%d-%H%M%S");
    auto file = folder_ / (stem + ".eml");
    // Mails of the same second are numbered from 2: after "support-20240301-200000.eml" comes
    // "support-20240301-200000-2.eml".
    for (int n = 2; std::filesystem::exists(file); ++n)
        file = folder_ / (stem + "-" + std::to_string(n) + ".eml");
    return file;
}

}  // namespace platform
