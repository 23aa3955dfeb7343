/*
 * Checks the messages DesktopMailer writes by reading the .eml files back with a small MIME
 * reader. parsePart splits headers from body, parts cuts a multipart body at its boundary and
 * hands each piece to parsePart again, and decodeBase64 recovers the bytes. The fixture holds the
 * engine clock at a fixed time, so the Date header can be compared as text.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <map>

#include "engine/files/DataFolder.h"
#include "engine/time/Clock.h"
#include "platform/mail/DesktopMailer.h"
#include "tests/support/TempDir.h"

namespace {
using namespace std::chrono_literals;

std::string decodeBase64(std::string text) {
    // EVP_DecodeBlock does not skip line breaks inside the text, so they are taken out first.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    std::string out(text.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (n < 0) return "<bad base64>";
    // EVP_DecodeBlock counts padding as decoded zero bytes. For "TQ==" it returns 3, and taking
    // off 2 for the two "=" leaves the single byte "M".
    size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    out.resize(size_t(n) - padding);
    return out;
}

struct Part {
    std::map<std::string, std::string> headers;
    std::string body;
};

// Headers up to the first empty line; every line must end in CRLF.
Part parsePart(std::string_view text) {
    // The text must contain the empty line, and each header line must contain ": ". Folded headers
    // are not joined.
    Part part;
    auto end = text.find("\r\n\r\n");
    std::string_view head = text.substr(0, end);
    part.body = std::string(text.substr(end + 4));
    size_t start = 0;
    while (start < head.size()) {
        // head stops before the CRLF of its last line, so there find returns npos and min falls
        // back to the end of head.
        auto lineEnd = std::min(head.find("\r\n", start), head.size());
        auto line = head.substr(start, lineEnd - start);
        auto colon = line.find(": ");
        part.headers[std::string(line.substr(0, colon))] = std::string(line.substr(colon + 2));
        start = lineEnd + 2;
    }
    return part;
}

// Finds only the quoted form: from `image/jpeg; name="a.jpg"` the name "name" gives a.jpg. The 2
// added below steps over the equals sign and the opening quote. A missing parameter gives an empty
// string.
std::string parameter(const std::string& header, const std::string& name) {
    auto at = header.find(name + "=\"");
    if (at == std::string::npos) return {};
    at += name.size() + 2;
    return header.substr(at, header.find('"', at) - at);
}

std::vector<Part> parts(const Part& message) {
    std::string boundary = "--" + parameter(message.headers.at("Content-Type"), "boundary");
    std::vector<Part> out;
    std::string_view body = message.body;
    size_t at = body.find(boundary + "\r\n");
    while (at != std::string_view::npos) {
        size_t start = at + boundary.size() + 2;
        size_t next = body.find("\r\n" + boundary, start);
        // Without a further boundary the piece is unfinished and is dropped, so a message cut
        // short shows up as too few parts.
        if (next == std::string_view::npos) break;
        // The 2 keeps the CRLF ahead of the boundary in the piece, so a text sent as "two" is
        // compared with "two\r\n". It also lets parsePart find the empty line when a part has no
        // body.
        out.push_back(parsePart(body.substr(start, next + 2 - start)));
        // A boundary followed by "--" closes the message and ends the loop; otherwise the boundary
        // just found opens the next part.
        at = body.compare(next + 2, boundary.size() + 2, boundary + "--") == 0 ? std::string_view::npos
                                                                               : next + 2;
    }
    return out;
}

class Mail : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is set through static calls and so outlives a single test; TearDown resets it
        // to keep this time out of other tests.
        engine::Clock::set(std::chrono::sys_days{std::chrono::year{2024} / 3 / 5} + 14h + 7min);
    }
    void TearDown() override { engine::Clock::reset(); }

    std::filesystem::path send(const platform::SupportMail& mail) {
        auto file = mailer.send(mail);
        EXPECT_TRUE(file.has_value());
        return file.value_or("");
    }

    // dir must be declared before mailer, whose initializer reads its path.
    testing_support::TempDir dir;
    platform::DesktopMailer mailer{dir.path()};
};

TEST_F(Mail, EmlParsesBackWithTheAttachmentBytes) {
    // 37 is odd, so i * 37 % 256 runs through all 256 values in every 256 steps: 0, 37, ... 222,
    // then 259 % 256 = 3.
    std::string picture;
    for (int i = 0; i < 1000; ++i) picture += char(i * 37 % 256);  // every byte value, CR and LF among them
    ASSERT_TRUE(engine::writeFileAtomic(dir / "EmailScreenCapture.jpg", picture));

    auto file = send({"support@orvanta.example", "Support (Pallidor)", "Hello,\nthe level is stuck.\n",
                      dir / "EmailScreenCapture.jpg"});
    EXPECT_EQ(file.parent_path(), dir / "mail");
    EXPECT_EQ(file.extension(), ".eml");
    auto text = engine::readFile(file).value();

    Part message = parsePart(text);
    EXPECT_EQ(message.headers["To"], "support@orvanta.example");
    EXPECT_EQ(message.headers["Subject"], "Support (Pallidor)");
    EXPECT_EQ(message.headers["Date"], "Tue, 05 Mar 2024 14:07:00 +0000");
    EXPECT_EQ(message.headers["MIME-Version"], "1.0");
    auto body = parts(message);
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[0].headers["Content-Type"], "text/plain; charset=UTF-8");
    EXPECT_EQ(body[0].body, "Hello,\r\nthe level is stuck.\r\n");
    EXPECT_EQ(body[1].headers["Content-Type"], "image/jpeg; name=\"EmailScreenCapture.jpg\"");
    EXPECT_EQ(body[1].headers["Content-Disposition"], "attachment; filename=\"EmailScreenCapture.jpg\"");
    EXPECT_EQ(body[1].headers["Content-Transfer-Encoding"], "base64");
    EXPECT_EQ(decodeBase64(body[1].body), picture);
    // MIME allows at most 76 characters in a base64 line. The body ends in the CRLF that parts
    // keeps, so each search in the loop finds a line end.
    for (size_t at = 0; at < body[1].body.size(); at = body[1].body.find("\r\n", at) + 2)
        EXPECT_LE(body[1].body.find("\r\n", at) - at, 76u);
}

TEST_F(Mail, HeadersCannotBeInjectedAndTextOutsideAsciiIsEncoded) {
    // CR and LF must each become a space, which leaves the Bcc text inside the To value, after two
    // spaces, instead of starting a header of its own.
    auto file =
        send({"support@orvanta.example\r\nBcc: victim@orvanta.example", "Hilfe f\xc3\xbcr Level 3", "", {}});
    Part message = parsePart(engine::readFile(file).value());
    EXPECT_EQ(message.headers.count("Bcc"), 0u);
    EXPECT_EQ(message.headers["To"], "support@orvanta.example  Bcc: victim@orvanta.example");
    const std::string& subject = message.headers["Subject"];
    ASSERT_TRUE(subject.starts_with("=?UTF-8?B?") && subject.ends_with("?="));
    // The prefix "=?UTF-8?B?" is 10 characters and the closing "?=" is 2, hence 10 and size - 12.
    EXPECT_EQ(decodeBase64(subject.substr(10, subject.size() - 12)), "Hilfe f\xc3\xbcr Level 3");
    EXPECT_EQ(parts(message).size(), 1u);
}

TEST_F(Mail, MissingAttachmentStillSendsAndMailsDoNotOverwriteEachOther) {
    // gone.jpg is never written, so this mail carries only its text part. The clock stands still
    // between the two sends, so the time alone could not tell the file names apart.
    auto first = send({"support@orvanta.example", "a", "one", dir / "gone.jpg"});
    auto second = send({"support@orvanta.example", "b", "two", {}});
    EXPECT_NE(first, second);
    EXPECT_EQ(parts(parsePart(engine::readFile(first).value())).size(), 1u);
    EXPECT_EQ(parts(parsePart(engine::readFile(second).value()))[0].body, "two\r\n");
}

TEST_F(Mail, LongLinesAreSentInBase64) {
    // Mail standards cap a line at 998 characters, so 2000 cannot go out as plain text. The
    // closing CRLF is added before encoding, as the decoded text shows.
    std::string line(2000, 'x');
    auto file = send({"support@orvanta.example", "long", line, {}});
    auto body = parts(parsePart(engine::readFile(file).value()));
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0].headers["Content-Transfer-Encoding"], "base64");
    EXPECT_EQ(decodeBase64(body[0].body), line + "\r\n");
}

}  // namespace
