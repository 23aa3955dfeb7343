#pragma once
// AES-128-CBC with PKCS#7 padding over UTF-8 text, Base64 on the outside, and bytes 0 and
// length-2 of the cipher text exchanged. The key string (8 characters) is used as UTF-16LE
// bytes, both as the key and as the IV. Keys come from the settings; never log them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelt::utils {

// A decryption either gives the text or says why it failed; it never throws.
struct DecryptResult {
    std::optional<std::string> text;
    std::string error;

    explicit operator bool() const { return text.has_value(); }
    static DecryptResult failure(std::string why) { return {std::nullopt, std::move(why)}; }
};

class SwappedAesTextCipher {
public:
    // tailLength: characters cut from the end of an input before it is decoded.
    explicit SwappedAesTextCipher(std::string_view key, size_t tailLength = 0);

    bool valid() const { return key_.size() == 16; }

    // Base64 cipher text; empty (and a log line) on failure.
    std::string Encrypt(std::string_view text) const;
    DecryptResult Decrypt(std::string_view content) const;

    // Exchanges byte 0 with byte length-2; its own inverse. Shorter inputs stay as they are.
    static void Swap(std::vector<uint8_t>& bytes);

private:
    std::vector<uint8_t> key_;
    size_t tailLength_;
};

}  // namespace quelt::utils
