/*
 * Builds sprites and sprite sets from an image resource and the JSON beside it. A path with a '#'
 * frame goes through set(), which needs the frame list; another path becomes one sprite of the
 * whole image, where the JSON is optional. Both fetch bytes with imageBytes and decode them with
 * readImage. Problems end up in the error text of SpriteLoad, which can accompany a usable sprite
 * or set, so callers must look at both.
 */
#include "engine/assets/SpriteReader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/serial/JsonLimits.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteSet.h"

namespace engine {
namespace {
// The order is also the search order: if both "UI/Coin.png" and "UI/Coin.svg" exist, "UI/Coin"
// means the PNG.
constexpr std::string_view kImageExtensions[] = {".png", ".svg", ".jpg", ".jpeg"};

// A whole PNG, or an SVG that states its size, is decoded when first drawn; other images now.
std::optional<LazyBitmap> readImage(std::string bytes, const std::string& path) {
    // The bytes are moved only in a branch that returns, so the checks after it still see them
    // intact.
    if (LazyBitmap::pngSize(bytes)) return LazyBitmap::png(std::move(bytes), path);
    if (LazyBitmap::svgSize(bytes)) return LazyBitmap::svg(std::move(bytes), path);
    if (BitmapPtr bitmap = loadBitmap(bytes)) return LazyBitmap(std::move(bitmap));
    return std::nullopt;
}

bool hasImageExtension(const std::string& path) {
    std::string key = Resources::normalise(path);
    return std::any_of(std::begin(kImageExtensions), std::end(kImageExtensions),
                       [&](std::string_view ext) { return key.ends_with(ext); });
}
}  // namespace

// Cuts at the first '#', so "UI/Atlas#a#b" gives the frame "a#b".
std::pair<std::string, std::string> SpriteReader::splitFrame(const std::string& path) {
    auto hash = path.find('#');
    if (hash == std::string::npos) return {path, ""};
    return {path.substr(0, hash), path.substr(hash + 1)};
}

std::string SpriteReader::imageBase(const std::string& path) {
    // Only a known image extension is cut; the dot in "UI/v1.2" belongs to the name.
    if (!hasImageExtension(path)) return path;
    return path.substr(0, path.rfind('.'));
}

std::optional<std::string> SpriteReader::imageBytes(const std::string& path) const {
    if (hasImageExtension(path)) return resources_.loadBytes(path);
    // Next to its frame list or side file, "UI/Coin" must mean the image, not the JSON.
    for (std::string_view ext : kImageExtensions)
        if (auto bytes = resources_.loadExact(path + std::string(ext))) return bytes;
    return resources_.loadBytes(path);
}

SpriteLoad SpriteReader::sprite(const std::string& path) const {
    auto [base, frame] = splitFrame(path);
    if (!frame.empty()) {
        SpriteLoad load = set(base);
        // When the set failed to load, its own error is kept. When only the frame is missing, the
        // set is still returned along with the error.
        if (load.set && !(load.sprite = load.set->frame(frame)))
            load.error = "sprite set '" + base + "' has no frame '" + frame + "'";
        return load;
    }
    auto bytes = imageBytes(path);
    if (!bytes) return {nullptr, nullptr, "missing sprite '" + path + "'"};
    auto bitmap = readImage(std::move(*bytes), path);
    if (!bitmap) return {nullptr, nullptr, "sprite '" + path + "' is not a readable image"};
    // Copied into a Sprite that can be changed, so the side file's values can be filled in before
    // it is shared as const.
    auto sprite = std::make_shared<Sprite>(*Sprite::whole(path, std::move(*bitmap)));
    if (auto side = resources_.loadExact(imageBase(path) + ".json")) {
        auto json = engine::parseJson(*side);
        try {
            if (json.is_object() && json.contains("border"))
                sprite->border = json["border"].get<SpriteBorder>();
            // Zero and negative values become 0.001, which keeps the scale positive.
            if (json.is_object() && json.contains("pixelsPerUnit"))
                sprite->pixelsPerUnit = std::max(json["pixelsPerUnit"].get<float>(), 0.001f);
        } catch (const nlohmann::json::exception&) {
            // The image is still usable, so it is returned with the error. get() throws before its
            // assignment, so a bad value leaves its field alone, and a border already read stays
            // when pixelsPerUnit is the bad one.
            return {sprite, nullptr,
                    "sprite '" + path + "': the border or pixelsPerUnit beside it is malformed; ignored"};
        }
    }
    return {std::move(sprite), nullptr, ""};
}

SpriteLoad SpriteReader::set(const std::string& path) const {
    std::string base = imageBase(path);
    auto bytes = imageBytes(path);
    if (!bytes) return {nullptr, nullptr, "missing sprite set image '" + path + "'"};
    // The list is looked up by the base, so "UI/Atlas.png" also finds "UI/Atlas.json". It is
    // fetched and parsed before the image is read, so a bad list costs no decoding.
    auto list = resources_.loadExact(base + ".json");
    if (!list) return {nullptr, nullptr, "sprite set '" + path + "' has no frame list '" + base + ".json'"};
    auto json = engine::parseJson(*list);
    if (json.is_discarded()) return {nullptr, nullptr, "frame list '" + base + ".json' is not valid JSON"};
    auto bitmap = readImage(std::move(*bytes), path);
    if (!bitmap) return {nullptr, nullptr, "sprite set '" + path + "' is not a readable image"};
    // cut() logs what it leaves out; a set without frames is still a set.
    auto set = SpriteSet::cut(base, std::move(*bitmap), json);
    return {nullptr, set, set ? "" : "sprite set '" + path + "' could not be cut"};
}

}  // namespace engine
