#pragma once
// The promotion configuration the content server sends ("WordServer/CrossPromote_Quil9R/
// PushConfig"): which sibling apps to promote, in display order, and how the strip is sized.
// Fields that are missing or of the wrong type take the type's default; an entry whose package id
// is not a package id is dropped (it would name a cache file and a preference key).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Server::Data {

struct PushItem {
    std::string packageName;
    float assetSize = 0;  // expected length of the app's resource pack in bytes
    bool PushMode_Install = false;
};

struct PanelSetting {
    float PanelWidth = 0, PanelHeight = 0;
    float ItemWidth = 0, ItemHeight = 0;
    float SpacingWidth = 0, SpaceHeight = 0;
};

struct PushConfig {
    std::vector<PushItem> PushList;
    PanelSetting panelSetting;  // "PanelSetting"
    int minPushCount = 0;
    bool PushMode_random = false;
    bool PushMode_Install = false;

    // Nullopt when `text` is empty, is not JSON or is not an object.
    static std::optional<PushConfig> Parse(std::string_view text);

    // Android package-id syntax: two or more dot-separated parts, each a letter followed by
    // letters, digits or '_'; at most 255 characters. Names of the game's own preference keys are
    // refused as well.
    static bool IsPackageId(std::string_view name);
};

}  // namespace Server::Data
