#pragma once
// The cipher of the board's text resources, keyed by the setting "cipher.firstTextKey"; its
// inputs carry a 9-character tail that decryption cuts off first.
#include <string>
#include <string_view>

#include "engine/core/Settings.h"
#include "game/core/util/SwappedAesTextCipher.h"

namespace quelt::utils {

class TextJiami {
public:
    static constexpr std::string_view kKeySetting = "cipher.firstTextKey";
    static constexpr size_t kTailLength = 9;

    static bool Configure(const engine::Settings& settings);

    static std::string Encrypt(std::string_view text);
    static DecryptResult Decrypt(std::string_view content);
};

}  // namespace quelt::utils
