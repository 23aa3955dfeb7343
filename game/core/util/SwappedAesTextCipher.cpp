/*
 * Encrypts text by running OpenSSL's AES over it, exchanging two bytes and encoding the result as
 * Base64; Decrypt cuts the tail and then undoes these steps in reverse order. Both directions
 * share runCipher and the key bytes made by the constructor. The constructor accepts a key of any
 * length, so both methods test valid() before they use it. Encrypt logs its failures, while
 * Decrypt logs nothing and hands the reason to its caller.
 */
#include "game/core/util/SwappedAesTextCipher.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/Log.h"
#include "game/core/util/Base64.h"

namespace quelt::utils {
namespace {
constexpr std::string_view kTag = "TextCipher";

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The key string as UTF-16LE bytes; surrogate pairs for characters beyond the BMP.
std::vector<uint8_t> utf16leBytes(std::string_view s) {
    std::vector<uint8_t> out;
    auto push = [&out](uint32_t unit) {
        out.push_back(uint8_t(unit & 0xff));
        out.push_back(uint8_t(unit >> 8));
    };
    for (size_t i = 0; i < s.size();) {
        auto b = uint8_t(s[i]);
        int extra = b < 0x80 ? 0 : b < 0xe0 ? 1 : b < 0xf0 ? 2 : 3;
        // Keeps the payload bits of the lead byte. For C3 A9, extra is 1 and the mask 0x1f, which
        // leaves 3; the next byte adds 0x29, giving 0xE9, stored as E9 00.
        uint32_t cp = extra == 0 ? b : b & (0x3f >> extra);
        for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = (cp << 6) | (uint8_t(s[i + k]) & 0x3f);
        i += size_t(extra) + 1;
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
            cp -= 0x10000;
            push(0xd800 + (cp >> 10));
            push(0xdc00 + (cp & 0x3ff));
        } else {
            push(cp);
        }
    }
    return out;
}

// Drops the last `count` UTF-8 characters; nullopt when the text has fewer.
std::optional<std::string_view> withoutTail(std::string_view s, size_t count) {
    size_t end = s.size();
    for (size_t k = 0; k < count; ++k) {
        if (end == 0) return std::nullopt;
        // Steps back over continuation bytes to the lead byte, so a character is never cut in
        // half: one character off 61 C3 A9 leaves 61.
        do --end;
        while (end > 0 && (uint8_t(s[end]) & 0xc0) == 0x80);
    }
    return s.substr(0, end);
}

std::optional<std::vector<uint8_t>> runCipher(bool encrypt, const std::vector<uint8_t>& key,
                                              const uint8_t* data, size_t size) {
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), key.data(), encrypt ? 1 : 0) !=
        1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so 5 bytes become 16 and 16 become 32; the extra block covers
    // the largest growth.
    std::vector<uint8_t> out(size + 16);
    int len = 0;
    int tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &len, data, int(size)) != 1) return std::nullopt;
    // When decrypting, this call checks the padding and fails on an incomplete block; a wrong key
    // usually shows here.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + len, &tail) != 1) return std::nullopt;
    out.resize(size_t(len + tail));
    return out;
}
}  // namespace

// valid() wants 16 bytes, that is eight UTF-16 units, so a character beyond the BMP counts as two.
SwappedAesTextCipher::SwappedAesTextCipher(std::string_view key, size_t tailLength)
    : key_(utf16leBytes(key)), tailLength_(tailLength) {}

void SwappedAesTextCipher::Swap(std::vector<uint8_t>& bytes) {
    // In a 16-byte text, bytes 0 and 14 change places.
    if (bytes.size() >= 2) std::swap(bytes[0], bytes[bytes.size() - 2]);
}

std::string SwappedAesTextCipher::Encrypt(std::string_view text) const {
    if (!valid()) {
        engine::Log::error(kTag, "encrypt failed: the key must be 8 characters");
        return {};
    }
    // Even an empty text yields a full block of padding, so an empty result of Encrypt means
    // failure.
    auto bytes = runCipher(true, key_, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (!bytes) {
        engine::Log::error(kTag, "encrypt failed");
        return {};
    }
    Swap(*bytes);
    return Base64::Encode(*bytes);
}

DecryptResult SwappedAesTextCipher::Decrypt(std::string_view content) const {
    if (!valid()) return DecryptResult::failure("the key must be 8 characters");
    auto body = withoutTail(content, tailLength_);
    if (!body)
        return DecryptResult::failure("text shorter than its " + std::to_string(tailLength_) +
                                      "-character tail");
    auto bytes = Base64::Decode(*body);
    if (!bytes) return DecryptResult::failure("not valid Base64");
    if (bytes->size() < 2) return DecryptResult::failure("cipher text shorter than 2 bytes");
    Swap(*bytes);
    auto plain = runCipher(false, key_, bytes->data(), bytes->size());
    if (!plain) return DecryptResult::failure("does not decrypt (wrong key or damaged text)");
    return {std::string(plain->begin(), plain->end()), {}};
}

}  // namespace quelt::utils
