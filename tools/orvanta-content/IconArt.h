#pragma once
// Icon art from the two freely licensed sets scripts/setup-deps unpacks into the art cache: the
// colour emoji of "@twemoji/svg" (CC-BY 4.0) and the line icons of "@tabler/icons" (MIT). The
// content build rasterises the SVGs it names at the sizes the screens draw them, into the sprite
// set "Sprite/icons", into the panel and home sets that show a coin, a leaf or a book, and into
// the languages' flags.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "tools/orvanta-content/SpriteBuild.h"

namespace content {

class IconArt {
public:
    // Where setup-deps keeps the npm data (scripts/npm-data.txt) when no folder is given.
    static std::filesystem::path DefaultCache();
    // The folders of the two pinned packages under `cache`.
    static constexpr std::string_view kEmojiPackage = "@twemoji/svg@15.0.0";
    static constexpr std::string_view kLinePackage = "@tabler/icons@3.57.0";

    explicit IconArt(std::filesystem::path cache) : cache_(std::move(cache)) {}

    // False with `error` naming the missing folder (and what installs it).
    bool Available(std::string* error) const;
    // An emoji by its code point file name ("1fa99" is the coin), `size` pixels square.
    std::optional<engine::Bitmap> Emoji(std::string_view code, int size, std::string* error) const;
    // An outline icon by name ("player-pause"), its strokes in `colour`, `size` pixels square.
    std::optional<engine::Bitmap> Line(std::string_view name, int size, engine::Color colour,
                                       std::string* error) const;

    // The Twemoji file of a country's flag: the country's two-letter code as a pair of regional
    // indicator symbols ("DE" is "1f1e9-1f1ea"); nullopt unless `country` is two letters A-Z.
    static std::optional<std::string> FlagFile(std::string_view country);
    // A country's flag `width` pixels wide, cut to the flag itself (the emoji pads it to a square).
    std::optional<engine::Bitmap> Flag(std::string_view country, int width, std::string* error) const;

    // The frames of "Sprite/icons"; nullopt with `error` when a source file is missing.
    std::optional<std::vector<SpriteBuild::Frame>> IconFrames(std::string* error) const;
    // The credits file shipped with the assets: what is used, from where, under which licence,
    // with the packages' own licence texts. `flags` are the countries whose flags are drawn.
    std::optional<std::string> Credits(const std::vector<std::string>& flags, std::string* error) const;

private:
    std::optional<engine::Bitmap> Rasterise(const std::filesystem::path& file, std::string svg, int size,
                                            std::string* error) const;
    std::filesystem::path cache_;
};

}  // namespace content
