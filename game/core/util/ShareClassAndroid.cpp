// The Android helpers of ShareClass, on the platform stand-ins.
#include <algorithm>
#include <array>
#include <utility>

#include "game/GameServices.h"
#include "game/core/config/NewCelue.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/core/util/AndroidUtils.h"
#include "game/core/util/PlatformContext.h"

namespace {
// Preference key -> package id of each sibling app.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kSiblingApps{{
    {"HestraInstallState", "com.hestra.app"},
    {"ZelmorInstallState", "com.zelmor.app"},
    {"VantixInstallState", "com.vantix.app"},
    {"QuorbelInstallState", "com.quorbel.app"},
}};
}  // namespace

// A missing device gives true as well. A false result therefore means that device() is not null,
// which IsAppInstalled relies on when it dereferences it.
bool ShareClass::IfNotAndroid() {
    auto* device = PlatformContext::device();
    return !device || !device->isPhonePlatform();
}

std::string ShareClass::GetISOCountryCode() {
    auto* device = PlatformContext::device();
    return device ? device->networkCountry() : std::string();
}

// The key is the preference key, not the package: "ZelmorInstallState" looks up "com.zelmor.app".
// A hit stores 1, while a miss or an unknown key stores nothing.
bool ShareClass::IsAppInstalled(std::string_view key) {
    if (IfNotAndroid()) return false;
    auto app = std::find_if(kSiblingApps.begin(), kSiblingApps.end(),
                            [key](const auto& e) { return e.first == key; });
    if (app == kSiblingApps.end()) return false;
    bool installed = PlatformContext::device()->isPackageInstalled(app->second);
    if (installed) GameContext::prefs().SetInt(key, 1);
    return installed;
}

// Leaves each key at 1 or 0: IsAppInstalled stores the 1 itself, so only the 0 is written here.
// Off a phone platform they all become 0.
void ShareClass::InitAppsInstalledState() {
    for (std::string_view key : isAppsInstalledArr)
        if (!IsAppInstalled(key)) GameContext::prefs().SetInt(key, 0);
}

// The preference and the pause type are set before the platform test, so they change even where no
// store page opens.
void ShareClass::rate() {
    PlaySound::Play(SoundEffect::Click);
    PrefKeys::rted.SetInt(1);
    GameServices::current().ads->SetPauseType(1);
    if (IfNotAndroid()) return;
    // The configuration object may be absent; the built-in id then takes its place.
    std::string appId = NewCelue::single ? NewCelue::single->GetAppid() : std::string(NewCelue::kAppId);
    quelt::utils::AndroidUtils::OpenStorePage(appId);
}

void ShareClass::JumpToGoolge(std::string_view package) {
    GameServices::current().ads->SetPauseType(1);
    if (!IfNotAndroid()) quelt::utils::AndroidUtils::OpenStorePage(package);
}
