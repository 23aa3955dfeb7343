#pragma once
// The resource pack of one promoted app: a zip holding "manifest.json" and the assets it lists.
//
//     manifest.json  {"format": 1, "assets": ["tile.json", "icon.png", ...]}
//
// The first asset is the tile template (an object tree as templates are written); the others are
// PNG images, which the template names by their file name in its "sprite" fields. Asset names are
// plain file names. The packs are built by `orvanta-content build-push-assets`.
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Resources;
struct Template;
}  // namespace engine

namespace PushUtil {

class PushAssetLoading;

class PushAssetPack {
public:
    static constexpr std::string_view kManifest = "manifest.json";
    static constexpr int kFormat = 1;
    static constexpr std::size_t kMaxAssets = 16;
    static constexpr std::size_t kMaxPackBytes = 8u << 20;

    struct Image {
        std::string name;  // a plain file name ending in ".png"
        std::string png;
    };

    nlohmann::json tile;
    std::vector<Image> images;

    // The pack's bytes; nullopt and `error` when an asset name is not a plain ".png" file name.
    static std::optional<std::string> Write(const nlohmann::json& tile, const std::vector<Image>& images,
                                            std::string* error = nullptr);
    // The pack in `bytes`; nullopt and `error` when it is not a pack of this format. Safe on any thread.
    static std::optional<PushAssetPack> Read(std::string_view bytes, std::string* error = nullptr);

    // Puts the images among the resources as "PushAsset/<package>/<name>" and gives the tile
    // template with its sprites pointing there. Main thread.
    std::shared_ptr<const engine::Template> Install(engine::Resources& resources,
                                                    std::string_view packageId) const;

    // Reads and unpacks the file on a worker thread.
    static std::shared_ptr<const PushAssetLoading> LoadAsync(std::filesystem::path file);

    static bool IsAssetName(std::string_view name);
};

// A pack being read from a file and unpacked on a worker thread. Whoever stops waiting simply
// drops it; the worker finishes on its own.
class PushAssetLoading {
public:
    bool isDone() const { return done_.load(std::memory_order_acquire); }
    // Once done: the pack, or nullopt with error() saying why.
    const std::optional<PushAssetPack>& pack() const { return pack_; }
    const std::string& error() const { return error_; }

private:
    friend class PushAssetPack;
    std::atomic<bool> done_{false};
    std::optional<PushAssetPack> pack_;
    std::string error_;
};

}  // namespace PushUtil
