/*
 * Asks the phone whether a package is installed and opens a package's store page on the web, with
 * both calls first passing the onPhone check.
 */
#include "game/promo/AndroidUtil.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/core/state/GameContext.h"
#include "game/core/util/AndroidUtils.h"
#include "game/core/util/PlatformContext.h"
#include "platform/links/LinkOpener.h"

namespace PushUtil {
namespace {
constexpr std::string_view kTag = "PushManager";

bool onPhone() {
    auto* device = PlatformContext::device();
    return device && device->isPhonePlatform();
}
}  // namespace

bool AndroidUtil::IsPackageInstalled(std::string_view package) {
    // onPhone also proves that the device pointer is not null, so it must stay on the left of the
    // &&.
    return onPhone() && PlatformContext::device()->isPackageInstalled(package);
}

void AndroidUtil::JumpToGoolge(std::string_view package) {
    auto* links = PlatformContext::links();
    if (!onPhone() || !links || !GameContext::IsSet()) {
        engine::Log::info(kTag, "no store page off the phone for " + std::string(package));
        return;
    }
    std::string base =
        GameContext::engine().settings().getString(quelt::utils::AndroidUtils::kStoreWebPageSetting);
    // storePageUrl serves only as a check: an empty result stops the jump, while the address
    // opened is the configured base with the package name appended directly.
    if (base.empty() || platform::storePageUrl(package).empty()) {
        engine::Log::warning(kTag, "no store page for " + std::string(package));
        return;
    }
    links->openUrl(base + std::string(package));
}

}  // namespace PushUtil
