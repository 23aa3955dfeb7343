/*
 * Holds the text cipher to its stored format: UTF-8 text is padded and enciphered with AES, two
 * bytes of the result are swapped, and the whole is written as Base64. Decryption undoes these
 * steps in reverse, after cutting a tail of fixed length where one is set. The first tests build
 * the cipher directly from a key; the later ones go through CipherSlot, SafetyUtils and TextJiami,
 * which must be configured from settings before they can encipher or decipher.
 */
#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "game/core/util/CipherSlot.h"
#include "game/core/util/SafetyUtils.h"
#include "game/core/util/SwappedAesTextCipher.h"
#include "game/core/util/TextJiami.h"

namespace {
using quelt::utils::CipherSlot;
using quelt::utils::SafetyUtils;
using quelt::utils::SwappedAesTextCipher;
using quelt::utils::TextJiami;

// Reads the file afresh on each call, so no test sees settings changed by another. A failed read
// is recorded as a test failure, but the settings are still returned.
engine::Settings shippedSettings() {
    engine::Settings s;
    EXPECT_TRUE(s.mergeFile(std::string(ORVANTA_ASSETS_DIR) + "/settings.json"));
    return s;
}

// The keys live in the settings only.
std::string wordListKey() { return shippedSettings().getString(SafetyUtils::kKeySetting); }
std::string boardKey() { return shippedSettings().getString(TextJiami::kKeySetting); }

// Texts of 0, 15, 16 and 17 UTF-8 bytes: one block, one block, two blocks, two blocks.
TEST(SwappedAesTextCipher, RoundTripsAcrossBlockBoundaries) {
    SwappedAesTextCipher cipher(wordListKey());
    struct Case {
        std::string text;
        size_t cipherBytes;
    };
    // Padding adds at least one byte, which is why 16 bytes of text need a second block. The last
    // text has 11 letters and spaces but 15 UTF-8 bytes, so it still fits in one.
    for (const auto& c : std::vector<Case>{{"", 16},
                                           {"ABCDEFGHIJKLMNO", 16},
                                           {"ABCDEFGHIJKLMNOP", 32},
                                           {"ABCDEFGHIJKLMNOPQ", 32},
                                           {"STRAßE ÖL ก", 16}}) {
        std::string enciphered = cipher.Encrypt(c.text);
        // Base64 writes 4 characters for each 3 bytes begun: 16 bytes give 24 characters, 32 bytes
        // give 44.
        EXPECT_EQ(enciphered.size(), 4 * ((c.cipherBytes + 2) / 3)) << c.text;
        auto plain = cipher.Decrypt(enciphered);
        ASSERT_TRUE(plain) << c.text << ": " << plain.error;
        EXPECT_EQ(*plain.text, c.text);
    }
}

// Cross-checked with an independent AES-128-CBC over the UTF-16LE key, then the swap.
TEST(SwappedAesTextCipher, MatchesTheWordListFormat) {
    SwappedAesTextCipher cipher(wordListKey());
    // The same key and text must give the same cipher text each time, so nothing random may enter
    // the encryption.
    EXPECT_EQ(cipher.Encrypt("1-CAT;ACT\n2-TEA;EAT"), "25Oyfkh17/lbnZtU9USWIcfh95tIEfL9KCcna9KqI2o=");
    // The line break after the Base64 text must be ignored.
    auto plain = cipher.Decrypt("6t8vt6dXtE0zy5bLZcfUjQ==\n");
    ASSERT_TRUE(plain) << plain.error;
    EXPECT_EQ(*plain.text, "ß Ölü ก");
}

TEST(SwappedAesTextCipher, SwapExchangesFirstAndSecondToLastByte) {
    std::vector<uint8_t> bytes(16);
    // Each byte holds its own index, so a moved byte shows where it came from. The second swap
    // restores the order, which lets one function serve both directions.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i);
    SwappedAesTextCipher::Swap(bytes);
    EXPECT_EQ(bytes[0], 14);
    EXPECT_EQ(bytes[14], 0);
    EXPECT_EQ(bytes[15], 15);
    SwappedAesTextCipher::Swap(bytes);
    for (size_t i = 0; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], i);
    // A single byte has no second-to-last one and must stay as it is.
    std::vector<uint8_t> one{7};
    SwappedAesTextCipher::Swap(one);
    EXPECT_EQ(one, std::vector<uint8_t>{7});
}

TEST(SwappedAesTextCipher, MalformedInputIsAnErrorValue) {
    SwappedAesTextCipher cipher(wordListKey());
    SwappedAesTextCipher other(boardKey());
    SwappedAesTextCipher shortKey("short");
    std::string good = cipher.Encrypt("HELLO");
    struct Case {
        const SwappedAesTextCipher& cipher;
        std::string input;
        std::string why;
    };
    // Each row gets one stage further: bad characters, a length that is no multiple of 4, one
    // decoded byte where the swap needs two, then a whole 16-byte block that fails in decryption.
    // A wrong key shows up only at that last stage.
    for (const auto& c : std::vector<Case>{{cipher, "not base64!", "not valid Base64"},
                                           {cipher, "QUJD=", "not valid Base64"},
                                           {cipher, "QQ==", "cipher text shorter than 2 bytes"},
                                           {cipher, "AAAAAAAAAAAAAAAAAAAAAA==", "does not decrypt"},
                                           {other, good, "does not decrypt"},
                                           {shortKey, good, "8 characters"}}) {
        auto result = c.cipher.Decrypt(c.input);
        EXPECT_FALSE(result) << c.input;
        EXPECT_NE(result.error.find(c.why), std::string::npos) << c.input << ": " << result.error;
    }
    // Encrypt reports failure as an empty string. That cannot be confused with a result, since
    // even an empty text enciphers to 24 characters.
    EXPECT_EQ(shortKey.Encrypt("X"), "");
}

TEST(SwappedAesTextCipher, TailIsCutBeforeDecoding) {
    SwappedAesTextCipher board(boardKey(), TextJiami::kTailLength);
    SwappedAesTextCipher plainKey(boardKey());
    // The nine digits are valid Base64 characters, so they would spoil the decoding if they were
    // not cut first. Eight characters, as below, are too few to hold the tail.
    auto result = board.Decrypt(plainKey.Encrypt("GRID") + "123456789");
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(*result.text, "GRID");
    auto tooShort = board.Decrypt("12345678");
    EXPECT_FALSE(tooShort);
    EXPECT_NE(tooShort.error.find("tail"), std::string::npos);
}

TEST(CipherSlot, FailsCleanlyUntilConfiguredWithAValidKey) {
    CipherSlot slot("cipher.secondTextKey", 0);
    EXPECT_EQ(slot.Encrypt("X"), "");
    EXPECT_FALSE(slot.Decrypt("QUJDRA=="));
    // Seven characters, one short of the length a key needs. The refused key leaves the slot
    // empty, and the same slot can still be configured afterwards.
    engine::Settings bad(nlohmann::json::parse(R"({"cipher":{"secondTextKey":"1234567"}})"));
    EXPECT_FALSE(slot.Configure(bad));
    EXPECT_FALSE(slot.Get());
    EXPECT_TRUE(slot.Configure(shippedSettings()));
    auto round = slot.Decrypt(slot.Encrypt("X"));
    ASSERT_TRUE(round);
    EXPECT_EQ(*round.text, "X");
}

// The shipped settings carry the keys the packaged word lists were written with.
TEST(SafetyUtils, ShippedSettingsKeyTheWordListCipher) {
    ASSERT_TRUE(SafetyUtils::Configure(shippedSettings()));
    ASSERT_TRUE(TextJiami::Configure(shippedSettings()));
    EXPECT_EQ(SafetyUtils::Encrypt("1-CAT;ACT\n2-TEA;EAT"), "25Oyfkh17/lbnZtU9USWIcfh95tIEfL9KCcna9KqI2o=");
    auto jiami = TextJiami::Decrypt(SwappedAesTextCipher(boardKey()).Encrypt("T") + "ABCDEFGHI");
    ASSERT_TRUE(jiami) << jiami.error;
    EXPECT_EQ(*jiami.text, "T");
}

}  // namespace
