/*
 * Keeps a cipher behind a mutex as a shared pointer to a const object, so Configure can replace it
 * while other threads work. Encrypt and Decrypt take their own reference through Get and run
 * outside the lock; a replaced cipher lives until the last such call ends.
 */
#include "game/core/util/CipherSlot.h"

#include "engine/core/Log.h"

namespace quelt::utils {
namespace {
constexpr std::string_view kTag = "TextCipher";
}

bool CipherSlot::Configure(const engine::Settings& settings) {
    // Built before locking, so readers do not wait for it. The setting name is held as a view and
    // must outlive the slot.
    auto cipher = std::make_shared<const SwappedAesTextCipher>(settings.getString(keySetting_), tailLength_);
    if (!cipher->valid()) {
        std::lock_guard lock(mutex_);
        cipher_.reset();  // a bad key must not leave an older one in use
        engine::Log::error(kTag, "setting " + std::string(keySetting_) + " is missing or not an 8-character key");
        return false;
    }
    std::lock_guard lock(mutex_);
    cipher_ = std::move(cipher);
    return true;
}

std::shared_ptr<const SwappedAesTextCipher> CipherSlot::Get() const {
    std::lock_guard lock(mutex_);
    return cipher_;
}

std::string CipherSlot::Encrypt(std::string_view text) const {
    auto cipher = Get();
    if (!cipher) {
        engine::Log::error(kTag, "encrypt failed: no key configured");
        return {};
    }
    return cipher->Encrypt(text);
}

DecryptResult CipherSlot::Decrypt(std::string_view content) const {
    auto cipher = Get();
    if (!cipher) return DecryptResult::failure("no key configured");
    return cipher->Decrypt(content);
}

}  // namespace quelt::utils
