/*
 * Converts between bytes and Base64 text with OpenSSL's block functions and does what those leave
 * to the caller: sizing the output, checking the input strictly and cutting off the bytes that
 * padding stands for.
 */
#include "game/core/util/Base64.h"

#include <openssl/evp.h>

namespace Base64 {
namespace {
bool isBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
}  // namespace

std::string Encode(std::string_view bytes) {
    // Each started group of three bytes takes four characters: 4 bytes give 4 * ((4 + 2) / 3) = 8.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    out.resize(size_t(n));
    return out;
}

std::string Encode(const std::vector<uint8_t>& bytes) {
    return Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<uint8_t>> Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        clean.push_back(c);
    }
    if (clean.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    while (padding < 2 && padding < clean.size() && clean[clean.size() - 1 - padding] == '=') ++padding;
    // Beyond the one or two closing "=", every character must be from the alphabet, so "A=BC"
    // fails.
    for (size_t i = 0; i + padding < clean.size(); ++i)
        if (!isBase64Char(clean[i])) return std::nullopt;
    std::vector<uint8_t> out(clean.size() / 4 * 3);
    if (clean.empty()) return out;
    int n =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()), int(clean.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" yields 3, and less 2 leaves one.
    out.resize(size_t(n) - padding);
    return out;
}

}  // namespace Base64
