/*
 * Reads a JSON list of apps and writes, for each, a resource pack with a tile template and a drawn
 * icon, then a credits text, a configuration and a sprite set covering them all. Build runs the
 * whole path: it checks the list and the emoji art, then drawIcon and tileTemplate supply the
 * parts of each pack, whose size goes into the configuration. The icons gather in list order and
 * become the sprite set at the end. The first failure stops the build, and packs written until
 * then stay.
 */
#include "tools/orvanta-content/PushAssetBuild.h"

#include <nlohmann/json.hpp>

#include "engine/files/DataFolder.h"
#include "game/promo/PushAssetPack.h"
#include "game/promo/PushConfig.h"
#include "tools/orvanta-content/IconArt.h"
#include "tools/orvanta-content/ShapeDrawing.h"
#include "tools/orvanta-content/SpriteBuild.h"

namespace content {
namespace {
constexpr int kIconSize = 180;
constexpr int kEmojiSize = 120;

struct App {
    std::string package, name, emoji;
    float hue = 0;
};

// A rounded square shading from a light to a deep tone of the app's hue, the emoji in the middle.
std::optional<engine::Bitmap> drawIcon(const IconArt& art, const App& app, std::string* error) {
    auto emoji = art.Emoji(app.emoji, kEmojiSize, error);
    if (!emoji) return std::nullopt;
    engine::Bitmap icon(kIconSize, kIconSize);
    const float radius = kIconSize * 0.22f;
    // The same full rounded square is painted once per pixel row, with `row` limiting each pass to
    // its own line, so the corners stay round while the colour changes. `t` goes from 0 at the top
    // to 1 at band 179, taking saturation from 0.35 to 0.75 and value from 0.98 to 0.73.
    for (int band = 0; band < kIconSize; ++band) {
        const float t = float(band) / float(kIconSize - 1);
        PixelBox row{0, band, kIconSize, band + 1};
        Paint(icon, RoundRect(0, 0, kIconSize, kIconSize, radius),
              Hsv(app.hue, 0.35f + 0.4f * t, 0.98f - 0.25f * t), row);
    }
    Paint(icon, Outline(RoundRect(3, 3, kIconSize - 6, kIconSize - 6, radius - 3), 3), {1, 1, 1, 0.45f});
    // (180 - 120) / 2 puts the emoji's corner at (30, 30), which centres a 120-pixel square.
    const int offset = (kIconSize - kEmojiSize) / 2;
    Stamp(icon, *emoji, offset, offset);
    return icon;
}

// Describes the tile as a tree: a panel with the icon and the name label as children. "icon.png"
// is the name under which Build stores the image in the pack, so the two have to change together.
// json::array states outright that a list is an array; from bare braces nlohmann picks array or
// object by their contents.
nlohmann::json tileTemplate(const App& app) {
    using nlohmann::json;
    json icon{{"name", "Icon"},
              {"rect",
               {{"anchorMin", {0.5, 1}},
                {"anchorMax", {0.5, 1}},
                {"pivot", {0.5, 1}},
                {"pos", {0, -10}},
                {"size", {150, 150}}}},
              {"components", json::array({{{"type", "Image"},
                                           {"sprite", "icon.png"},
                                           {"raycastTarget", false},
                                           {"preserveAspect", true}}})}};
    json label{{"name", "Name"},
               {"rect",
                {{"anchorMin", {0, 0}},
                 {"anchorMax", {1, 0}},
                 {"pivot", {0.5, 0}},
                 {"pos", {0, 8}},
                 {"size", {-20, 48}}}},
               {"components", json::array({{{"type", "Text"},
                                            {"text", app.name},
                                            {"fontSize", 34},
                                            {"alignment", "MiddleCenter"},
                                            {"color", "#1f4a37ff"},
                                            {"bold", true},
                                            {"bestFit", true},
                                            {"minSize", 18},
                                            {"maxSize", 34},
                                            {"raycastTarget", false}}})}};
    return json{{"name", "Tile_" + app.name},
                {"rect", {{"size", {220, 220}}}},
                {"components", json::array({{{"type", "Image"},
                                             {"sprite", "Sprite/Common/Panel"},
                                             {"imageType", "Sliced"},
                                             {"color", "#ffffffff"}}})},
                {"children", json::array({icon, label})}};
}

// Lets Build set the error and return in one statement; `error` may be null.
std::optional<int> failed(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}
}  // namespace

std::optional<int> PushAssetBuild::Build(const std::filesystem::path& outDir,
                                         const std::filesystem::path& appsFile,
                                         const std::filesystem::path& artCache, std::string* error) {
    auto text = engine::readFile(appsFile);
    // Parse exceptions are off, so an unreadable file and bad JSON both arrive here as a value
    // that is not an object.
    auto list = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!list.is_object() || !list.contains("apps") || !list["apps"].is_array())
        return failed(error, "cannot read the app list " + appsFile.string());
    IconArt art(artCache);
    if (!art.Available(error)) return std::nullopt;

    // ordered_json keeps the keys in the order written here, so the dumped file reads in that
    // order.
    nlohmann::ordered_json config{{"PushList", nlohmann::ordered_json::array()},
                                  {"PanelSetting",
                                   {{"PanelWidth", 1080},
                                    {"PanelHeight", 280},
                                    {"ItemWidth", 220},
                                    {"ItemHeight", 220},
                                    {"SpacingWidth", 20},
                                    {"SpaceHeight", 0}}},
                                  {"minPushCount", list.value("minPushCount", 1)},
                                  {"PushMode_random", false},
                                  {"PushMode_Install", false}};
    std::vector<SpriteBuild::Frame> icons;
    std::string credits =
        "Sibling-app icons\n=================\nThe icons of Sprite/recommend and of the PushAsset packs lay "
        "Twemoji graphics\n"
        "(npm package @twemoji/svg 15.0.0, Copyright 2019 Twitter, Inc and other contributors, CC-BY 4.0,\n"
        "https://creativecommons.org/licenses/by/4.0/; see CREDITS.txt) over drawn backgrounds. Used:";
    for (const auto& entry : list["apps"]) {
        App app{entry.value("package", ""), entry.value("name", ""), entry.value("emoji", ""),
                entry.value("hue", 0.f)};
        // The package id becomes a file name below, so it is checked before anything is written
        // for this app.
        if (!Server::Data::PushConfig::IsPackageId(app.package))
            return failed(error, "\"" + app.package + "\" in " + appsFile.string() + " is not a package id");
        auto icon = drawIcon(art, app, error);
        if (!icon) return std::nullopt;
        auto png = engine::encodePng(*icon);
        if (!png) return failed(error, "cannot encode the icon of " + app.name);
        auto pack = PushUtil::PushAssetPack::Write(tileTemplate(app), {{"icon.png", *png}}, error);
        if (!pack) return std::nullopt;
        const auto file = outDir / "PushAsset" / app.package;
        // The folder error is not looked at: if the folder could not be made, the write that
        // follows fails and reports it.
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (!engine::writeFileAtomic(file, *pack)) return failed(error, "cannot write " + file.string());
        // The entry is added only after the pack has been written, with the size of the very data
        // that went to the file.
        config["PushList"].push_back(
            {{"packageName", app.package}, {"assetSize", pack->size()}, {"PushMode_Install", false}});
        // The count before adding is the name, so frames run "0", "1", "2" in list order. The icon
        // is moved away here, so it has to be encoded first.
        icons.emplace_back(std::to_string(icons.size()), std::move(*icon));
        credits += " " + app.emoji + " (" + app.name + ")";
    }
    if (!engine::writeFileAtomic(outDir / "CREDITS-promotion.txt", credits + "\n"))
        return failed(error, "cannot write the promotion credits");
    const auto configFile = outDir / "Config" / "PushConfig.json";
    std::error_code ec;
    std::filesystem::create_directories(configFile.parent_path(), ec);
    if (!engine::writeFileAtomic(configFile, config.dump(2) + "\n"))
        return failed(error, "cannot write " + configFile.string());
    if (!SpriteBuild::WriteSet(outDir / "Sprite" / "recommend", icons, error)) return std::nullopt;
    return int(icons.size());
}

}  // namespace content
