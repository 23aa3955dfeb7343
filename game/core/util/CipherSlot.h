#pragma once
// One configured cipher shared across threads: set at start-up, read by workers.
#include <memory>
#include <mutex>
#include <string_view>

#include "engine/core/Settings.h"
#include "game/core/util/SwappedAesTextCipher.h"

namespace quelt::utils {

class CipherSlot {
public:
    CipherSlot(std::string_view keySetting, size_t tailLength) : keySetting_(keySetting), tailLength_(tailLength) {}

    bool Configure(const engine::Settings& settings);
    // Null until a valid key was configured.
    std::shared_ptr<const SwappedAesTextCipher> Get() const;

    std::string Encrypt(std::string_view text) const;
    DecryptResult Decrypt(std::string_view content) const;

private:
    std::string_view keySetting_;
    size_t tailLength_;
    mutable std::mutex mutex_;
    std::shared_ptr<const SwappedAesTextCipher> cipher_;
};

}  // namespace quelt::utils
