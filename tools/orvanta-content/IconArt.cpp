/*
 * Turns SVG files from two unpacked icon packages into bitmaps and composes the credits text that
 * goes with them. kIcons links the two jobs: IconFrames walks it to rasterise one frame per entry
 * and Credits walks it to list what was used, so an icon added there is both drawn and credited.
 * Emoji and Line build a path under the cache folder, read the file and pass its text to
 * Rasterise; Flag goes through Emoji and crops the result. Failures come back as an empty
 * optional, with the reason in `error` when the caller passed one.
 */
#include "tools/orvanta-content/IconArt.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/files/DataFolder.h"

namespace content {
namespace {
using engine::Color;

// Decides which package an icon is read from and how: emoji keep their own colours, line icons are
// recoloured as they load.
enum class Source { Emoji, Line };

struct Icon {
    // The name the sprite set stores the picture under. Two entries may share one file under
    // different names, as "hand-finger" and "hand" do.
    const char* frame;
    Source source;
    const char* file;  // emoji code point or line icon name
    int size;
};

// What the screens draw. Line icons are white: the scenes tint them.
constexpr Icon kIcons[] = {
    {"coin", Source::Emoji, "1fa99", 96},
    {"bulb", Source::Emoji, "1f4a1", 96},
    {"leaf", Source::Emoji, "1f343", 96},
    {"seedling", Source::Emoji, "1f331", 128},
    {"tree", Source::Emoji, "1f333", 256},
    {"calendar", Source::Emoji, "1f4c5", 96},
    {"gift", Source::Emoji, "1f381", 96},
    {"gear", Source::Emoji, "2699", 96},
    {"star", Source::Emoji, "2b50", 96},
    {"book", Source::Emoji, "1f4d6", 96},
    {"lock", Source::Emoji, "1f512", 96},
    {"film", Source::Emoji, "1f3ac", 96},
    {"games", Source::Emoji, "1f3ae", 96},
    {"pause", Source::Line, "player-pause", 96},
    {"back", Source::Line, "arrow-left", 96},
    {"shuffle", Source::Line, "arrows-shuffle", 96},
    {"settings", Source::Line, "settings", 96},
    {"play", Source::Line, "player-play", 96},
    {"palette", Source::Line, "palette", 96},
    {"close", Source::Line, "x", 96},
    {"check", Source::Line, "check", 96},
    {"hand-finger", Source::Emoji, "1f446", 128},
    // clang-format off
    {"volume", Source::Line, "volume", 96},       {"volume-off", Source::Line, "volume-off", 96},
    {"music", Source::Line, "music", 96},         {"bell", Source::Line, "bell", 96},
    {"help", Source::Line, "help", 96},           {"language", Source::Line, "language", 96},
    {"mail", Source::Line, "mail", 96},           {"cloud", Source::Line, "cloud", 96},
    {"home", Source::Line, "home", 96},           {"list", Source::Line, "list", 96},
    {"shield", Source::Line, "shield-check", 96}, {"next", Source::Line, "chevron-right", 96},
    {"previous", Source::Line, "chevron-left", 96}, {"logout", Source::Line, "logout", 96},
    {"hand", Source::Emoji, "1f446", 128},
    {"moneybag", Source::Emoji, "1f4b0", 96},     {"gem", Source::Emoji, "1f48e", 96},
    {"fire", Source::Emoji, "1f525", 96},         {"thumbs-up", Source::Emoji, "1f44d", 192},
    {"restore", Source::Line, "restore", 96},     {"hash", Source::Line, "hash", 96},
    {"slot", Source::Emoji, "1f3b0", 128},      {"hourglass", Source::Emoji, "23f3", 96},
    // clang-format on
};

// The search resumes after the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty: an empty string is found at every position and the loop would
// not end.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Channels are expected in 0 to 1 and are rounded to the nearest byte: 0.5 becomes int(128.0),
// written "80". Alpha is dropped. The buffer holds exactly the #, six digits and the closing zero.
std::string Hex(Color c) {
    auto byte = [](float v) { return int(v * 255 + 0.5f); };
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return buffer;
}

// The smallest part of `image` that holds every pixel that is not fully transparent.
std::optional<engine::Bitmap> CropToContent(const engine::Bitmap& image) {
    // The bounds start inside out, so the first visible pixel sets all four. A `right` still at -1
    // after the scan means that no pixel was visible.
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.pixel(x, y).a > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return std::nullopt;
    // Both bounds are inclusive, hence the + 1: content in columns 2 to 5 is 4 wide.
    engine::Bitmap cropped(right - left + 1, bottom - top + 1);
    for (int y = 0; y < cropped.height; ++y)
        for (int x = 0; x < cropped.width; ++x) cropped.setPixel(x, y, image.pixel(left + x, top + y));
    return cropped;
}
}  // namespace

std::filesystem::path IconArt::DefaultCache() {
    // The first variable that is set and not empty wins. This one names the package folder itself,
    // while the other two get the orvanta/npm part added. DataCacheDir does not read it, so it
    // moves the icon art but not the word sources.
    if (const char* set = std::getenv("ORVANTA_ART_CACHE"); set && *set) return set;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "orvanta" / "npm";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".cache" / "orvanta" / "npm";
}

bool IconArt::Available(std::string* error) const {
    // A package counts as present when its folder holds the .verified marker; the pictures
    // themselves are not looked at. The first package without one ends the check and is the one
    // named in `error`.
    for (auto package : {kEmojiPackage, kLinePackage})
        if (!std::filesystem::exists(cache_ / package / ".verified")) {
            if (error)
                *error = "the icon art " + std::string(package) + " is not in " + cache_.string() +
                         ": run scripts/setup-deps";
            return false;
        }
    return true;
}

// `file` serves the error message alone; the picture comes from `svg`, which Line has already
// altered by the time it gets here.
std::optional<engine::Bitmap> IconArt::Rasterise(const std::filesystem::path& file, std::string svg, int size,
                                                 std::string* error) const {
    engine::BitmapPtr bitmap = engine::rasteriseSvg(svg, size, size);
    if (!bitmap) {
        if (error) *error = "cannot rasterise " + file.string();
        return std::nullopt;
    }
    return *bitmap;
}

std::optional<engine::Bitmap> IconArt::Emoji(std::string_view code, int size, std::string* error) const {
    auto file = cache_ / kEmojiPackage / (std::string(code) + ".svg");
    auto svg = engine::readFile(file);
    if (!svg) {
        if (error) *error = "cannot read " + file.string() + ": run scripts/setup-deps";
        return std::nullopt;
    }
    return Rasterise(file, std::move(*svg), size, error);
}

std::optional<engine::Bitmap> IconArt::Line(std::string_view name, int size, Color colour,
                                            std::string* error) const {
    auto file = cache_ / kLinePackage / "icons" / "outline" / (std::string(name) + ".svg");
    auto svg = engine::readFile(file);
    if (!svg) {
        if (error) *error = "cannot read " + file.string() + ": run scripts/setup-deps";
        return std::nullopt;
    }
    // The strokes take the text colour of the page they sit on; the rasteriser has none. Drawn at
    // 24 units the 2-unit stroke is thin on a big button, so it is thickened a little.
    std::string drawn = Replace(std::move(*svg), "currentColor", Hex(colour));
    // Matches the exact attribute text, so a stroke of another width stays as it is. On a 96 pixel
    // icon the stroke grows from 8 to 9.6 pixels.
    drawn = Replace(std::move(drawn), "stroke-width=\"2\"", "stroke-width=\"2.4\"");
    return Rasterise(file, std::move(drawn), size, error);
}

// Checks the form of the code, not whether such a country exists; lower-case letters are refused.
std::optional<std::string> IconArt::FlagFile(std::string_view country) {
    if (country.size() != 2) return std::nullopt;
    std::string file;
    for (char letter : country) {
        if (letter < 'A' || letter > 'Z') return std::nullopt;
        char symbol[8];
        // The regional indicator symbols follow each other in alphabetical order from U+1F1E6 for
        // A, so the letter's offset is enough: "FR" has offsets 5 and 17 and gives "1f1eb-1f1f7".
        std::snprintf(symbol, sizeof symbol, "%x", 0x1f1e6 + (letter - 'A'));
        file += (file.empty() ? "" : "-") + std::string(symbol);
    }
    return file;
}

std::optional<engine::Bitmap> IconArt::Flag(std::string_view country, int width, std::string* error) const {
    auto file = FlagFile(country);
    if (!file) {
        if (error) *error = "\"" + std::string(country) + "\" is not a two-letter country code";
        return std::nullopt;
    }
    // A missing flag is reported as such only when the packages are installed. Otherwise the call
    // goes on to Emoji, whose message says how to install them.
    if (Available(nullptr) && !std::filesystem::exists(cache_ / kEmojiPackage / (*file + ".svg"))) {
        if (error) *error = "the emoji set has no flag for " + std::string(country) + " (" + *file + ".svg)";
        return std::nullopt;
    }
    // `width` is the side of the whole square, transparent padding included. Cropping can only
    // shrink it, so the flag is at most this wide and this high.
    auto square = Emoji(*file, width, error);
    if (!square) return std::nullopt;
    auto flag = CropToContent(*square);
    if (!flag && error) *error = "the flag " + *file + " draws nothing";
    return flag;
}

// All or nothing: the first icon that cannot be read or rasterised ends the run, and the frames
// made so far are dropped. The frames keep the order of kIcons.
std::optional<std::vector<SpriteBuild::Frame>> IconArt::IconFrames(std::string* error) const {
    if (!Available(error)) return std::nullopt;
    std::vector<SpriteBuild::Frame> frames;
    for (const Icon& icon : kIcons) {
        auto bitmap = icon.source == Source::Emoji ? Emoji(icon.file, icon.size, error)
                                                   : Line(icon.file, icon.size, Color::white(), error);
        if (!bitmap) return std::nullopt;
        frames.emplace_back(icon.frame, std::move(*bitmap));
    }
    return frames;
}

// Both licence files have to be readable before any text is composed, so credits without the
// licence texts are never returned.
std::optional<std::string> IconArt::Credits(const std::vector<std::string>& flags, std::string* error) const {
    auto emojiLicence = engine::readFile(cache_ / kEmojiPackage / "license");
    auto lineLicence = engine::readFile(cache_ / kLinePackage / "LICENSE");
    if (!emojiLicence || !lineLicence) {
        if (error) *error = "cannot read the icon art's licence files in " + cache_.string();
        return std::nullopt;
    }
    // Lists the file and frame of each entry from one package, as in " 1fa99 (coin) 1f4a1 (bulb)".
    // A file used under two frame names appears twice.
    auto used = [](Source source) {
        std::string list;
        for (const Icon& icon : kIcons)
            if (icon.source == source) list += std::string(" ") + icon.file + " (" + icon.frame + ")";
        return list;
    };
    // A code that FlagFile refuses shows up as "?" beside the code and does not fail the credits.
    std::string flagList;
    for (const auto& country : flags)
        flagList += " " + FlagFile(country).value_or("?") + " (" + country + ")";
    // The package versions and the remark on the stroke are typed into this text. They do not
    // follow kEmojiPackage, kLinePackage or the width set in Line, so a change there has to be
    // repeated here.
    return "Icon art\n"
           "========\n"
           "The pictures of Sprite/icons, the coin, leaf, book and film pictures of the panels and homes\n"
           "and the languages' flags (Sprite/Contryspr) are rasterised (resized, otherwise unchanged)\n"
           "from these sets.\n\n"
           "Twemoji graphics (https://github.com/jdecked/twemoji), npm package @twemoji/svg 15.0.0\n"
           "  Copyright 2019 Twitter, Inc and other contributors; graphics licensed under CC-BY 4.0,\n"
           "  https://creativecommons.org/licenses/by/4.0/\n"
           "  Used:" +
           used(Source::Emoji) + "\n  Flags:" + flagList +
           "\n  The package itself is under this licence:\n\n" + *emojiLicence +
           "\n\nTabler Icons (https://tabler.io/icons), npm package @tabler/icons 3.57.0\n"
           "  Drawn in white with a slightly heavier stroke.\n"
           "  Used:" +
           used(Source::Line) + "\n\n" + *lineLicence;
}

}  // namespace content
