/*
 * Packs a JSON tile and its PNG images into a zip archive, reads such an archive back and turns it
 * into an engine template. Write lists the tile first in a manifest, and Read follows that list,
 * taking the first asset as the tile. Install registers the images in memory and points the tile's
 * sprites at them. LoadAsync does the reading on its own thread and publishes the outcome through
 * a flag.
 */
#include "game/promo/PushAssetPack.h"

#include <thread>

#include "engine/assets/Resources.h"
#include "engine/files/DataFolder.h"
#include "engine/serial/JsonLimits.h"
#include "game/core/content/DecryptTool.h"
#include "game/core/content/LevelArchiveWriter.h"

namespace PushUtil {
namespace {
std::optional<std::string> entry(std::string_view bytes, std::string_view name, std::string& why) {
    auto found = quelt::model::DecryptTool::DecryptFile(bytes, name, "");
    if (found) return std::move(found.text);
    // A missing entry gets a message with its name; other failures pass on the archive reader's
    // own text.
    why = found.status == quelt::model::ZipEntryText::Status::NoEntry ? "no entry " + std::string(name)
                                                                      : found.error;
    return std::nullopt;
}

std::optional<PushAssetPack> fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

// Sprite names of the pack's images become their resource paths; other values stay.
void pointSprites(nlohmann::json& node, const std::vector<PushAssetPack::Image>& images,
                  const std::string& prefix, int depth = 0) {
    // Bounds the recursion; nodes below the limit keep their sprite names.
    if (depth > engine::kMaxJsonDepth) return;
    if (auto components = node.find("components"); components != node.end() && components->is_array())
        for (auto& component : *components) {
            // A component that is not an object yields end() and is skipped like one without a
            // sprite.
            auto sprite = component.is_object() ? component.find("sprite") : component.end();
            if (sprite == component.end() || !sprite->is_string()) continue;
            // The new path contains slashes, which IsAssetName bars from names in a pack that was
            // read, so a replaced sprite cannot match a later image.
            for (const auto& image : images)
                if (image.name == sprite->get<std::string>()) *sprite = prefix + image.name;
        }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (auto& child : *children) pointSprites(child, images, prefix, depth + 1);
}
}  // namespace

bool PushAssetPack::IsAssetName(std::string_view name) {
    // A leading dot is refused, which rules out "..", and the character list below lets no slash
    // through.
    if (name.empty() || name.size() > 64 || name.front() == '.') return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
              c == '-' || c == '.'))
            return false;
    // The manifest's own name is reserved, so it cannot be listed as an asset.
    return name != kManifest;
}

std::optional<std::string> PushAssetPack::Write(const nlohmann::json& tile, const std::vector<Image>& images,
                                                std::string* error) {
    nlohmann::json manifest{{"format", kFormat}, {"assets", nlohmann::json::array({"tile.json"})}};
    std::vector<quelt::model::ArchiveEntry> entries{{"tile.json", tile.dump(1)}};
    for (const auto& image : images) {
        if (!IsAssetName(image.name) || !image.name.ends_with(".png") || image.name == "tile.json") {
            if (error) *error = "\"" + image.name + "\" is not a plain .png file name";
            return std::nullopt;
        }
        manifest["assets"].push_back(image.name);
        entries.emplace_back(image.name, image.png);
    }
    // The manifest is complete only after the loop, yet it goes in as the first entry.
    entries.insert(entries.begin(), {std::string(kManifest), manifest.dump(1)});
    // Unencrypted, so that a pack's bytes, and so its length in the configuration, depend on its
    // contents only.
    return quelt::model::LevelArchiveWriter::Zip(entries, "", error);
}

std::optional<PushAssetPack> PushAssetPack::Read(std::string_view bytes, std::string* error) {
    if (bytes.size() > kMaxPackBytes) return fail(error, "the pack is larger than its limit");
    std::string why;
    auto manifestText = entry(bytes, kManifest, why);
    if (!manifestText) return fail(error, why);
    nlohmann::json manifest = engine::parseJson(*manifestText);
    auto assets = manifest.is_object() ? manifest.find("assets") : manifest.end();
    // The order matters: value() throws on anything but an object, and assets may be used only
    // once it is known not to be end().
    if (manifest.is_discarded() || !manifest.is_object() || manifest.value("format", 0) != kFormat ||
        assets == manifest.end() || !assets->is_array() || assets->empty() || assets->size() > kMaxAssets)
        return fail(error, "the manifest is not one of format " + std::to_string(kFormat));
    PushAssetPack pack;
    for (std::size_t i = 0; i < assets->size(); ++i) {
        const auto& name = (*assets)[i];
        if (!name.is_string() || !IsAssetName(name.get<std::string>()))
            return fail(error, "the manifest names an asset that is not a plain file name");
        auto data = entry(bytes, name.get<std::string>(), why);
        if (!data) return fail(error, why);
        // Position, not name, marks the tile, so a manifest with one asset gives a tile without
        // images.
        if (i == 0) {
            pack.tile = engine::parseJson(*data);
            if (pack.tile.is_discarded() || !pack.tile.is_object())
                return fail(error, "the tile template is not an object tree");
        } else {
            pack.images.push_back({name.get<std::string>(), std::move(*data)});
        }
    }
    return pack;
}

std::shared_ptr<const engine::Template> PushAssetPack::Install(engine::Resources& resources,
                                                               std::string_view packageId) const {
    // Package "a.b" with "icon.png" gives "PushAsset/a.b/icon.png", which keeps equal image names
    // of two packages apart.
    const std::string prefix = "PushAsset/" + std::string(packageId) + "/";
    for (const auto& image : images) resources.addMemory(prefix + image.name, image.png);
    auto tpl = std::make_shared<engine::Template>();
    tpl->name = tile.value("name", std::string(packageId));
    // The sprites are rewritten in this copy, so the pack's own tile keeps the plain names.
    tpl->root = tile;
    pointSprites(tpl->root, images, prefix);
    return tpl;
}

std::shared_ptr<const PushAssetLoading> PushAssetPack::LoadAsync(std::filesystem::path file) {
    auto loading = std::make_shared<PushAssetLoading>();
    // The thread shares ownership of the result, so a caller may drop its pointer before the
    // reading ends.
    std::thread([loading, file = std::move(file)] {
        if (auto bytes = engine::readFile(file, kMaxPackBytes))
            loading->pack_ = Read(*bytes, &loading->error_);
        else
            loading->error_ = "cannot read " + file.string();
        // Stored last with release order: a reader that sees true through an acquire load also
        // sees the finished pack or error.
        loading->done_.store(true, std::memory_order_release);
    }).detach();
    return loading;
}

}  // namespace PushUtil
