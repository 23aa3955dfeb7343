/*
 * Puts platform services, reached through PlatformContext, and the renderer behind static calls
 * that keep no state of their own. A missing link, device or mail service ends the call early
 * without an exception. The path from ScreenCapture can go straight to ShareImageByEmail as the
 * attachment.
 */
#include "game/core/util/AndroidUtils.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/render/Bitmap.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/ShareClass.h"
#include "game/core/util/PlatformContext.h"
#include "platform/links/LinkOpener.h"

namespace quelt::utils {
namespace {
constexpr std::string_view kTag = "Android";

std::string joined(const std::vector<std::string>& parts) {
    std::string all;
    // The separator is added once some text is there, so "a" and "b" give "a, b".
    for (const auto& p : parts) all += (all.empty() ? "" : ", ") + p;
    return all;
}
}  // namespace

std::string AndroidUtils::GetISOCountryCode() {
    std::string code = ShareClass::GetISOCountryCode();
    engine::Log::debug(kTag, "iso Code:" + code);
    return code.empty() ? "null" : code;
}

bool AndroidUtils::OpenStorePage(std::string_view package) {
    auto* links = PlatformContext::links();
    auto* device = PlatformContext::device();
    if (!links || !device) return false;
    if (device->isPackageInstalled(kStorePackage)) return links->openStorePage(package);
    // The same check as the store link: only a real package id goes into the address.
    if (platform::storePageUrl(package).empty()) {
        engine::Log::warning(kTag, "no store page for '" + std::string(package) + "'");
        return false;
    }
    std::string base =
        GameContext::IsSet() ? GameContext::engine().settings().getString(kStoreWebPageSetting) : "";
    // Without a configured address there is no page to open, and the caller gets false.
    if (base.empty()) return false;
    return links->openUrl(base + std::string(package));
}

std::filesystem::path AndroidUtils::ScreenCapture(std::string_view name) {
    std::filesystem::path file(name);
    // A name with a folder in it differs from its own filename(), so "a/b.jpg" is refused; "." and
    // ".." equal theirs and need a test of their own.
    if (name.empty() || file != file.filename() || file == "." || file == "..") {
        engine::Log::warning(kTag, "refused screen capture name '" + std::string(name) + "'");
        return {};
    }
    auto& eng = GameContext::engine();
    std::filesystem::path path = eng.dataDir() / file;
    auto screen = eng.renderer().readBack();
    // A failed read-back leaves jpeg empty just as a failed encoding does, so both end in the same
    // warning.
    auto jpeg = screen ? engine::encodeJpeg(*screen, kJpegQuality) : std::nullopt;
    if (!jpeg)
        engine::Log::warning(kTag, "the screen could not be read");
    else if (!engine::writeFileAtomic(path, *jpeg))
        engine::Log::warning(kTag, "the screen capture could not be written");
    // The path is returned even when nothing was written, so its presence does not prove that the
    // file exists.
    return path;
}

void AndroidUtils::ShareImageByEmail(const std::filesystem::path& path,
                                     const std::vector<std::string>& recipients, std::string_view title,
                                     std::string_view text) {
    // With an error_code, a file system error counts as "no regular file" and does not throw.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;
    auto* mail = PlatformContext::mail();
    if (!mail) return;
    platform::SupportMail message{joined(recipients), std::string(title), std::string(text), path};
    if (!mail->send(message)) engine::Log::info(kTag, "the mail program could not take the mail");
}

}  // namespace quelt::utils
