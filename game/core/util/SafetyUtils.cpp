/*
 * Forwards its static calls to one file-local CipherSlot, so the key taken by Configure serves the
 * later calls.
 */
#include "game/core/util/SafetyUtils.h"

#include "game/core/util/CipherSlot.h"

namespace quelt::utils {
namespace {
CipherSlot& slot() {
    // Built on first use; the 0 stands where TextJiami passes its tail length.
    static CipherSlot s(SafetyUtils::kKeySetting, 0);
    return s;
}
}  // namespace

bool SafetyUtils::Configure(const engine::Settings& settings) { return slot().Configure(settings); }
std::string SafetyUtils::Encrypt(std::string_view text) { return slot().Encrypt(text); }
DecryptResult SafetyUtils::Decrypt(std::string_view content) { return slot().Decrypt(content); }

}  // namespace quelt::utils
