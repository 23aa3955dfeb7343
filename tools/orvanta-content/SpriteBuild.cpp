/*
 * Draws the generated sprites, packs them and writes them below the output folder. Build reads the
 * language table, then produces icons, credits, flags, key letters, one set per language and the
 * box frames; it stops at the first failure and leaves what is already written. Sets are gathered
 * as named bitmaps for WriteSet, while box frames go out as single PNGs. The order of the
 * languages array numbers both the flag frames and the language sets, so the two stay matched.
 */
#include "tools/orvanta-content/SpriteBuild.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/files/DataFolder.h"
#include "engine/text/Format.h"
#include "game/core/content/BoxSprite.h"
#include "game/core/content/KeyLetterArt.h"
#include "game/core/content/SpriteSetAsset.h"
#include "tools/orvanta-content/FinishSprites.h"
#include "tools/orvanta-content/IconArt.h"
#include "tools/orvanta-content/PraiseSprites.h"
#include "tools/orvanta-content/ScreenSprites.h"

namespace content {
namespace {
using engine::Bitmap;
using engine::Color;

// The limit for a row, not the size of the image: an atlas is as wide as its widest row, and a
// single wider frame still gets a row of its own.
constexpr int kAtlasWidth = 2048;
constexpr int kBadgeTextSize = 64;
constexpr int kBox = 256;
// Wide enough for the settings panel's and the language picker's flags at full size.
constexpr int kFlagWidth = 144;

// Straight-alpha "over".
Color Over(Color top, Color under) {
    float a = top.a + under.a * (1 - top.a);
    if (a <= 0) return Color::transparent();
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

void Blit(Bitmap& target, const Bitmap& source, int left, int top) {
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            Color c = source.pixel(x, y);
            if (c.a > 0) target.setPixel(left + x, top + y, Over(c, target.pixel(left + x, top + y)));
        }
}

// A rectangle with corners rounded by `radius`, its edge smoothed over one pixel.
void FillRoundRect(Bitmap& target, float left, float top, float width, float height, float radius,
                   Color colour) {
    for (int y = int(top); y < int(std::ceil(top + height)); ++y)
        for (int x = int(left); x < int(std::ceil(left + width)); ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // Nearest point of the rectangle shrunk by the radius; the distance to it minus the
            // radius is the distance to the edge. The clamp needs a radius of at most half of
            // either side, and inner pixels reach full coverage from a radius of 0.5 upwards.
            float cx = std::clamp(px, left + radius, left + width - radius);
            float cy = std::clamp(py, top + radius, top + height - radius);
            float outside = std::hypot(px - cx, py - cy) - radius;
            float coverage = std::clamp(0.5f - outside, 0.f, 1.f);
            if (coverage > 0)
                target.setPixel(x, y, Over(colour.withAlpha(colour.a * coverage), target.pixel(x, y)));
        }
}

void FillCircle(Bitmap& target, float cx, float cy, float radius, Color colour) {
    FillRoundRect(target, cx - radius, cy - radius, 2 * radius, 2 * radius, radius, colour);
}

std::vector<SpriteBuild::Frame> KeyLetters(engine::FontLibrary& fonts) {
    std::vector<SpriteBuild::Frame> frames;
    const auto& letters = quelt::model::SpriteSetAsset::KeyLetters();
    // The frame name carries the letter's position in the list, not the letter, so reordering the
    // list renames frames.
    for (size_t n = 0; n < letters.size(); ++n)
        frames.emplace_back(std::string(quelt::model::SpriteSetAsset::KEY_FILE_PREFIX) + std::to_string(n),
                            quelt::model::KeyLetterArt::Draw(fonts, letters[n]));
    return frames;
}

// Badge colours by the kind of picture: titles, stamps, modes.
Color BadgeColour(const std::string& sprite) {
    struct Rule {
        const char* prefix;
        Color colour;
    };
    static const Rule rules[] = {
        {"game-finishtitle", Color::rgba8(0x2e, 0xa4, 0x9c)},
        {"game-pagefinish", Color::rgba8(0xd6, 0x28, 0x39)},
        {"game-guanFinish", Color::rgba8(0xd6, 0x28, 0x39)},
    };
    // The first matching prefix wins and the rest of the name is ignored; a name without a rule
    // gets the blue below.
    for (const auto& r : rules)
        if (sprite.starts_with(r.prefix)) return r.colour;
    return Color::rgba8(0x3d, 0x7e, 0xd8);
}
}  // namespace

Bitmap SpriteBuild::Badge(engine::FontLibrary& fonts, const std::string& text, Color fill) {
    engine::BitmapPtr label = fonts.renderText(text, kBadgeTextSize, Color::white(), true);
    const int padX = 40, padY = 20;
    // The badge grows with its text: a label of 200 x 70 gives 280 x 110, and half that height as
    // radius rounds both ends fully.
    Bitmap badge(label->width + 2 * padX, label->height + 2 * padY);
    FillRoundRect(badge, 0, 0, float(badge.width), float(badge.height), badge.height / 2.f, fill);
    Blit(badge, *label, padX, padY);
    return badge;
}

Bitmap SpriteBuild::BoxFrame(int frame) {
    Bitmap image(kBox, kBox);
    const Color wood = Color::rgba8(0x9a, 0x5b, 0x2a), dark = Color::rgba8(0x6b, 0x3a, 0x17);
    const Color gold = Color::rgba8(0xf4, 0xc5, 0x42);
    const float pi = 3.14159265f;
    // Two hops (frames 0-19 and 20-29), then the lid lifts (30-49).
    float hop = frame < 20   ? std::sin(pi * frame / 20.f) * 48
                : frame < 30 ? std::sin(pi * (frame - 20) / 10.f) * 20
                             : 0;
    // Runs from 0 at frame 30 to 1 at frame 49. The hops peak at 48 in frame 10 and at 20 in frame
    // 25, and are 0 at frames 0, 20 and 30, so the phases join without a jump.
    float open = frame < 30 ? 0 : (frame - 30) / 19.f;
    // Body, lid and lock all hang on bodyTop, so a hop moves them together: at the first peak 130
    // becomes 82. The box is centred, as 53 + 75 is half of kBox.
    float bodyTop = 130 - hop, left = 53, width = 150, bodyHeight = 90, lidHeight = 36;
    // The glow goes down first so that the box covers its middle. Fully open it has radius 100 and
    // alpha 0.35.
    if (open > 0) FillCircle(image, kBox / 2.f, bodyTop, 30 + 70 * open, gold.withAlpha(0.35f * open));
    FillRoundRect(image, left, bodyTop, width, bodyHeight, 10, wood);
    FillRoundRect(image, left, bodyTop + 30, width, 10, 2, dark);
    FillRoundRect(image, left + width / 2 - 12, bodyTop, 24, bodyHeight, 3, gold);
    float lidTop = bodyTop - lidHeight - 44 * open;
    FillRoundRect(image, left - 4, lidTop, width + 8, lidHeight, 12, wood);
    FillRoundRect(image, left + width / 2 - 12, lidTop, 24, lidHeight, 3, gold);
    // Drawn after body and lid because it covers the seam between them; it stays with the body
    // when the lid lifts.
    FillRoundRect(image, left + width / 2 - 9, bodyTop - 6, 18, 20, 4, gold);  // the lock
    // The shadow shrinks as the box rises.
    float shadow = 70 - hop * 0.5f;
    // The top stays at 226 whatever the hop, so the shadow remains on the ground: 140 wide at
    // rest, 92 at the first peak.
    FillRoundRect(image, kBox / 2.f - shadow, 226, 2 * shadow, 12, 6, Color::black().withAlpha(0.25f));
    return image;
}

bool SpriteBuild::WriteSet(const std::filesystem::path& path, const std::vector<Frame>& frames,
                           std::string* error) {
    // Rows left to right, a new row when the next frame does not fit.
    struct Place {
        int x, y;
    };
    // Runs parallel to `frames`. Placing is a pass of its own because the atlas can only be made
    // once its size is known.
    std::vector<Place> places;
    int x = 0, y = 0, rowHeight = 0, width = 0;
    for (const auto& [name, bitmap] : frames) {
        // Widths 1000, 900 and 300 put the third frame on a new row, as 2200 exceeds the limit.
        // The test for x > 0 keeps an over-wide frame from leaving an empty row before it.
        if (x > 0 && x + bitmap.width > kAtlasWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += bitmap.width;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, bitmap.height);
    }
    // An empty frame list still gives a 1 x 1 image and an empty "frames" object.
    Bitmap atlas(std::max(width, 1), std::max(y + rowHeight, 1));
    nlohmann::ordered_json list{{"frames", nlohmann::ordered_json::object()}};
    for (size_t i = 0; i < frames.size(); ++i) {
        const auto& [name, bitmap] = frames[i];
        Blit(atlas, bitmap, places[i].x, places[i].y);
        list["frames"][name] = {places[i].x, places[i].y, bitmap.width, bitmap.height};
    }
    auto png = engine::encodePng(atlas);
    std::filesystem::path image = path, json = path;
    // Appended rather than set as an extension, so a dot in the set's name survives.
    image += ".png";
    json += ".json";
    if (!png || !engine::writeFileAtomic(image, *png) ||
        !engine::writeFileAtomic(json, list.dump(1) + "\n")) {
        if (error) *error = "cannot write the sprite set " + path.string();
        return false;
    }
    return true;
}

std::optional<SpriteReport> SpriteBuild::Build(const std::filesystem::path& outDir,
                                               const std::filesystem::path& languageSprites,
                                               std::string* error, const std::filesystem::path& uiTexts,
                                               const std::filesystem::path& artCache) {
    auto fail = [&](std::string why) -> std::optional<SpriteReport> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    auto text = engine::readFile(languageSprites);
    // Parsing without exceptions turns bad JSON into a discarded value, and an unreadable file
    // gives null; neither is an object. Looking up an absent key adds a null, which then fails the
    // array test.
    auto table = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!table.is_object() || !table["sprites"].is_array() || !table["languages"].is_array())
        return fail("cannot read the language sprites from " + languageSprites.string());

    std::vector<std::string> flags;
    for (const auto& language : table["languages"]) {
        if (!language.contains("flag") || !language["flag"].is_string())
            return fail("language sprites of " + language.value("name", "?") + " name no flag");
        flags.push_back(language["flag"].get<std::string>());
    }

    IconArt art(artCache);
    auto icons = art.IconFrames(error);
    // Not asked for when the icons failed, so one test below covers both.
    auto credits = icons ? art.Credits(flags, error) : std::nullopt;
    if (!credits) return std::nullopt;

    engine::FontLibrary fonts;
    SpriteReport report;
    const std::filesystem::path sprites = outDir / "Sprite";
    if (!WriteSet(sprites / "icons", *icons, error)) return std::nullopt;
    if (!engine::writeFileAtomic(outDir / "CREDITS.txt", *credits))
        return fail("cannot write the credits file");
    report.icons = int(icons->size());
    std::vector<Frame> flagFrames;
    for (const auto& country : flags) {
        auto flag = art.Flag(country, kFlagWidth, error);
        if (!flag) return std::nullopt;
        // Named by the count so far, which equals the language's position; two languages sharing a
        // flag get a frame each.
        flagFrames.emplace_back(std::to_string(flagFrames.size()), std::move(*flag));
    }
    if (!WriteSet(sprites / "Contryspr", flagFrames, error)) return std::nullopt;
    report.flags = int(flagFrames.size());
    auto keys = KeyLetters(fonts);
    if (!WriteSet(sprites / "key", keys, error)) return std::nullopt;
    report.keyLetters = int(keys.size());

    const auto& names = table["sprites"];
    for (const auto& language : table["languages"]) {
        const auto& texts = language["texts"];
        // Texts pair with sprite names by position, so lists of different length cannot be
        // matched.
        if (!texts.is_array() || texts.size() != names.size())
            return fail("language sprites of " + language.value("name", "?") +
                        " do not match the sprite list");
        std::vector<Frame> frames;
        for (size_t i = 0; i < names.size(); ++i) {
            // The count of finished sets doubles as the index of the current language, here and in
            // the set's file name below, so it may go up only after the set is written.
            std::string name = engine::format(names[i].get<std::string>(), report.languageSets);
            frames.emplace_back(name, Badge(fonts, texts[i].get<std::string>(), BadgeColour(name)));
        }
        auto praise =
            PraiseSprites::Frames(fonts, uiTexts, language.value("name", ""), report.languageSets, error);
        if (!praise) return std::nullopt;
        frames.insert(frames.end(), std::make_move_iterator(praise->begin()),
                      std::make_move_iterator(praise->end()));
        if (!ScreenSprites::AddLanguageFrames(frames, fonts, uiTexts, language.value("name", ""),
                                              report.languageSets, error))
            return std::nullopt;
        if (!WriteSet(sprites / std::to_string(report.languageSets), frames, error)) return std::nullopt;
        ++report.languageSets;
    }

    for (int frame = 0; frame < BoxSprite::kFrames; ++frame) {
        auto png = engine::encodePng(BoxFrame(frame));
        if (!png || !engine::writeFileAtomic(outDir / (BoxSprite::FramePath(frame) + ".png"), *png))
            return fail("cannot write box frame " + std::to_string(frame));
        ++report.boxFrames;
    }

    if (!FinishSprites::Write(sprites, *icons, error)) return std::nullopt;
    if (!ScreenSprites::Write(sprites, *icons, error)) return std::nullopt;
    return report;
}

}  // namespace content
