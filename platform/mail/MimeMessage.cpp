/*
 * Builds a multipart mail as one string: the headers, a text part, an optional attachment part and
 * the closing boundary. Text is brought to CRLF line ends first, because the choice between 8bit
 * and base64 depends on the resulting line lengths. Header text and file names are cleaned before
 * they are inserted. Each part ends with a line break, so the next boundary always starts a line
 * of its own.
 */
#include "platform/mail/MimeMessage.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>

#include "platform/common/AsciiText.h"
#include "platform/common/UtcTime.h"

namespace platform {
namespace {
constexpr size_t kBase64LineLength = 76;
constexpr size_t kMaxLineLength = 998;

struct MediaType {
    std::string_view extension;
    std::string_view type;
};
constexpr MediaType kMediaTypes[] = {
    {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"},       {".png", "image/png"},
    {".txt", "text/plain"}, {".json", "application/json"},
};

std::string base64(std::string_view bytes) {
    // Four characters for every three bytes begun, plus one for the NUL that EVP_EncodeBlock
    // appends: 5 bytes need 4 * 2 + 1 = 9. The resize below drops the NUL again.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    out.resize(size_t(n));
    return out;
}

bool isAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Header values are one line: a CR or LF in them could add headers of their own.
std::string headerValue(std::string_view text) {
    std::string out(text);
    // Each character is replaced by one space, so a CR LF pair leaves two.
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return out;
}

// RFC 2047 encoded word for text outside ASCII.
std::string encodedHeaderText(std::string_view text) {
    std::string value = headerValue(text);
    // Line breaks are gone before encoding, so they cannot return when a reader decodes the word.
    // "é" becomes "=?UTF-8?B?w6k=?=".
    return isAscii(value) ? value : "=?UTF-8?B?" + base64(value) + "?=";
}

// Accepts CR LF, a lone LF and a lone CR as line ends: "a\rb\nc" becomes three lines. The result
// ends in CR LF even for empty text, which hasLongLine and the boundary after the part depend on.
std::string crlfLines(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            // Skips the LF of a pair, which would otherwise count as a second line end.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\r\n";
        } else if (text[i] == '\n') {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    if (!out.ends_with("\r\n")) out += "\r\n";
    return out;
}

bool hasLongLine(std::string_view crlfText) {
    size_t start = 0;
    while (start < crlfText.size()) {
        size_t end = crlfText.find("\r\n", start);
        // The length leaves out the CR LF, so 998 characters still pass and 999 do not. The find
        // succeeds only because the text ends in CR LF.
        if (end - start > kMaxLineLength) return true;
        start = end + 2;
    }
    return false;
}

std::string mediaTypeOf(std::string_view fileName) {
    // Extensions match in any case, so "Shot.JPG" is image/jpeg.
    std::string lower = asciiLower(fileName);
    for (const auto& entry : kMediaTypes)
        if (lower.ends_with(entry.extension)) return std::string(entry.type);
    return "application/octet-stream";
}

// Printable ASCII without quotes or backslashes, so the name fits a quoted parameter as it is.
std::string safeFileName(std::string_view name) {
    std::string out(name);
    // Bytes of UTF-8 characters are caught whether char is signed (below the space) or unsigned
    // (above 0x7f), one underscore for each byte: "é.png" becomes "__.png".
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c <= ' ' || c >= 0x7f || c == '"' || c == '\\'; }, '_');
    return out.empty() ? "attachment" : out;
}

std::string textPart(std::string_view body) {
    std::string text = crlfLines(body);
    // base64 is used only when a line is too long, so ordinary mails stay readable in the file.
    bool wrap = hasLongLine(text);
    return "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: " +
           std::string(wrap ? "base64" : "8bit") + "\r\n\r\n" + (wrap ? base64Lines(text) : text);
}

std::string attachmentPart(const MailAttachment& attachment) {
    std::string name = safeFileName(attachment.fileName);
    return "Content-Type: " + mediaTypeOf(name) + "; name=\"" + name +
           "\"\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment; filename=\"" + name +
           "\"\r\n\r\n" + base64Lines(attachment.bytes);
}

// A boundary that occurs nowhere in the parts (base64 never holds "=_").
std::string boundaryFor(std::string_view body) {
    std::string boundary = "=_orvanta_part";
    // The new candidate is tested again before use: if the body holds the plain boundary, "_0" is
    // appended, then "_1" and so on until one is absent.
    for (int n = 0; body.find(boundary) != std::string_view::npos; ++n)
        boundary = "=_orvanta_part_" + std::to_string(n);
    return boundary;
}

}  // namespace

std::string base64Lines(std::string_view bytes) {
    std::string encoded = base64(bytes);
    std::string out;
    // 57 bytes fill one line of 76 characters; the last line may be shorter, and empty input gives
    // no line at all.
    for (size_t i = 0; i < encoded.size(); i += kBase64LineLength)
        out += encoded.substr(i, kBase64LineLength) + "\r\n";
    return out;
}

std::string mailDate(engine::Clock::time_point t) {
    // Mail dates need English names whatever the locale, so they come from these tables, indexed
    // by tm_wday (Sunday is 0) and tm_mon (January is 0). 1 March 2024, 20:00 gives "Fri, 01 Mar
    // 2024 20:00:00 +0000".
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm utc = utcCalendar(t);
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[utc.tm_wday], utc.tm_mday,
                  kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::string formatMimeMessage(const SupportMail& mail, const MailAttachment* attachment,
                              engine::Clock::time_point date) {
    std::string boundary = boundaryFor(mail.body);
    std::string message =
        "Date: " + mailDate(date) + "\r\nTo: " + headerValue(mail.to) +
        "\r\nSubject: " + encodedHeaderText(mail.subject) +
        // Opens as a draft in mail programs that know this header.
        "\r\nX-Unsent: 1\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"" + boundary +
        "\"\r\n\r\n";
    message += "--" + boundary + "\r\n" + textPart(mail.body);
    if (attachment) message += "--" + boundary + "\r\n" + attachmentPart(*attachment);
    // The two trailing dashes mark the end of the last part.
    message += "--" + boundary + "--\r\n";
    return message;
}

}  // namespace platform
