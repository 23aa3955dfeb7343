#pragma once
// The promotion of the made-up sibling apps listed in push_apps.json: one resource pack per app
// ("PushAsset/<package id>": its tile template and icon), the packaged promotion configuration
// "Config/PushConfig" naming each pack's length, and the home icon's sprite set
// "Sprite/recommend" (frames "0" to "3" in the order of the list). Deterministic.
#include <filesystem>
#include <optional>
#include <string>

namespace content {

class PushAssetBuild {
public:
    // How many packs were written; nullopt and `error` on failure.
    static std::optional<int> Build(const std::filesystem::path& outDir,
                                    const std::filesystem::path& appsFile,
                                    const std::filesystem::path& artCache, std::string* error);
};

}  // namespace content
