#pragma once
// The cipher of the packaged word lists, keyed by the setting "cipher.secondTextKey".
// Configure once at start-up (and in tools and tests); until then every call fails cleanly.
#include <string>
#include <string_view>

#include "engine/core/Settings.h"
#include "game/core/util/SwappedAesTextCipher.h"

namespace quelt::utils {

class SafetyUtils {
public:
    static constexpr std::string_view kKeySetting = "cipher.secondTextKey";

    // False (and a log line, and no key in use) when the setting is missing or not an 8-character key.
    static bool Configure(const engine::Settings& settings);

    static std::string Encrypt(std::string_view text);
    static DecryptResult Decrypt(std::string_view content);
};

}  // namespace quelt::utils
