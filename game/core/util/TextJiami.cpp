/*
 * Forwards its static calls to a CipherSlot of its own, apart from that of SafetyUtils.
 */
#include "game/core/util/TextJiami.h"

#include "game/core/util/CipherSlot.h"

namespace quelt::utils {
namespace {
CipherSlot& slot() {
    // SwappedAesTextCipher cuts the tail in Decrypt only; its Encrypt appends none.
    static CipherSlot s(TextJiami::kKeySetting, TextJiami::kTailLength);
    return s;
}
}  // namespace

bool TextJiami::Configure(const engine::Settings& settings) { return slot().Configure(settings); }
std::string TextJiami::Encrypt(std::string_view text) { return slot().Encrypt(text); }
DecryptResult TextJiami::Decrypt(std::string_view content) { return slot().Decrypt(content); }

}  // namespace quelt::utils
