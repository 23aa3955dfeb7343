/*
 * Draws a string as a bitmap made at the canvas's pixel size and scaled back to local units. paint
 * picks the font size, describes the wanted picture as a Shown value and asks bitmapFor for it.
 * Measuring, fitting and drawing all go through layout, and each keeps its last result together
 * with the key it was made from. Anything new that affects the look must therefore join those
 * keys, or stale results will be shown.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/font/FontLibrary.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/EnumJson.h"

namespace engine {
namespace {

constexpr std::pair<Text::Anchor, const char*> kAnchorNames[] = {
    {Text::Anchor::UpperLeft, "UpperLeft"},     {Text::Anchor::UpperCenter, "UpperCenter"},
    {Text::Anchor::UpperRight, "UpperRight"},   {Text::Anchor::MiddleLeft, "MiddleLeft"},
    {Text::Anchor::MiddleCenter, "MiddleCenter"}, {Text::Anchor::MiddleRight, "MiddleRight"},
    {Text::Anchor::LowerLeft, "LowerLeft"},     {Text::Anchor::LowerCenter, "LowerCenter"},
    {Text::Anchor::LowerRight, "LowerRight"}};
constexpr std::pair<Text::Overflow, const char*> kOverflowNames[] = {{Text::Overflow::Wrap, "Wrap"},
                                                                     {Text::Overflow::Overflow, "Overflow"}};

// Where the text sits in the rect, as fractions: 0 left/bottom, 1 right/top.
float horizontalFraction(Text::Anchor a) { return float(int(a) % 3) * 0.5f; }
// Relies on the order of Anchor, three to a row from the top: LowerRight is 8, so 1 - 2 * 0.5 = 0,
// the bottom.
float verticalFraction(Text::Anchor a) { return 1 - float(int(a) / 3) * 0.5f; }

// Alpha is left out so that a fade does not change the key of the kept bitmap.
uint32_t packRgb(Color c) {
    auto v = c.toRgba8();
    return uint32_t(v[0]) << 16 | uint32_t(v[1]) << 8 | v[2];
}

// At least 1, because a wrap width of 0 means no wrapping at all.
int pixels(float units) { return std::max(1, int(std::lround(units))); }

}  // namespace

void to_json(nlohmann::json& j, const Text::Anchor& v) { enumToJson(j, v, kAnchorNames); }
void from_json(const nlohmann::json& j, Text::Anchor& v) { enumFromJson(j, v, kAnchorNames); }
void to_json(nlohmann::json& j, const Text::Overflow& v) { enumToJson(j, v, kOverflowNames); }
void from_json(const nlohmann::json& j, Text::Overflow& v) { enumFromJson(j, v, kOverflowNames); }

void Text::fields(Fields& f) {
    Graphic::fields(f);
    f("text", text)("fontSize", fontSize)("alignment", alignment)("bold", bold)("lineSpacing", lineSpacing)(
        "horizontalOverflow", horizontalOverflow)("bestFit", bestFit)("minSize", minSize)("maxSize", maxSize)(
        "richText", richText);
}

Text::Shown Text::shown(int pixelSize, int wrapWidth, bool flat) const {
    // A flat key has no colour, so recolouring the text does not invalidate measurements or flat
    // bitmaps.
    return {text, pixelSize, wrapWidth, flat ? 0u : packRgb(color), flat, bold, richText,
            horizontalFraction(alignment), lineSpacing};
}

TextBlock Text::layout(FontLibrary& fonts, const Shown& s) const {
    // Laid out opaque; paint applies the alpha when it draws the quad.
    auto runs = parseRichText(s.text, color.withAlpha(1), s.bold, s.richText);
    return TextLayout::layout(fonts, runs, s.pixelSize, s.wrapWidth, s.lineSpacing);
}

Size Text::measure(int size, int wrapWidth) {
    // Separate slots, so asking for width and height in turn does not make each discard the
    // other's result.
    std::optional<Measured>& slot = wrapWidth > 0 ? measuredWrapped_ : measuredWide_;
    Shown key = shown(size, wrapWidth, true);
    if (!slot || !(slot->key == key)) {
        TextBlock block = layout(engine().fonts(), key);
        slot = Measured{key, {block.width, block.height}};
    }
    return slot->size;
}

float Text::preferredWidth() { return float(measure(fontSize, 0).width); }

float Text::preferredHeight() {
    // Uses fontSize even when bestFit is on; the fitted size depends on the rect and plays no part
    // here.
    return float(measure(fontSize, wraps() ? pixels(rectTransform().rect().width) : 0).height);
}

int Text::fontSizeUsed() {
    if (!bestFit) return fontSize;
    Rect r = rectTransform().rect();
    // A maxSize below minSize is raised to it, so the search range is never empty.
    Fit key{text, pixels(r.width), pixels(r.height), minSize, std::max(minSize, maxSize), bold, richText, wraps(),
            lineSpacing};
    if (fit_ && fit_->first == key) return fit_->second;
    FontLibrary& fonts = engine().fonts();
    // A size fits when the block fits and no word has to be broken inside to fit the width
    // ("Settin-gs"). Long runs without spaces (Thai or Japanese sentences) may still wrap anywhere.
    std::vector<std::string> words;
    if (key.wrap)
        for (size_t at = 0; at < text.size();) {
            // Without a further separator, find_first_of gives npos, which min turns into the end
            // of the text.
            size_t end = std::min(text.find_first_of(" \n", at), text.size());
            std::string word = text.substr(at, end - at);
            // Counts UTF-8 characters by skipping continuation bytes, which have the form
            // 10xxxxxx.
            const size_t codePoints = size_t(std::count_if(word.begin(), word.end(), [](char c) {
                return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            }));
            // Longer runs are exempt from the unbroken-word test and may be split to fit.
            if (!word.empty() && codePoints <= 24) words.push_back(std::move(word));
            at = end + 1;
        }
    auto fits = [&](int size) {
        // Works in canvas units, not scaled pixels, so the chosen size does not depend on the
        // canvas scale.
        TextBlock block = layout(fonts, shown(size, key.wrap ? key.width : 0, true));
        if (block.width > key.width || block.height > key.height) return false;
        for (const std::string& word : words) {
            Shown one = shown(size, 0, true);
            one.text = word;
            // With room for the drawn size, which is rounded to whole pixels on a scaled canvas.
            if (layout(fonts, one).width * 1.06f > float(key.width)) return false;
        }
        return true;
    };
    // Fitting only gets harder as the size grows: search for the last size that fits.
    int lo = key.minSize, hi = key.maxSize;
    while (lo < hi) {
        // Rounded up so the range always shrinks: with lo 10 and hi 11, rounding down would try 10
        // forever. From 10 to 40 the first try is 25; if it fits, 33 is next.
        int mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    // minSize is the answer even when nothing fits, as it is never tried itself.
    fit_ = {key, lo};
    return lo;
}

BitmapPtr Text::bitmapFor(FontLibrary& fonts, const Shown& s) {
    // Flat and coloured pictures have a slot each, so painting with and without an effect does not
    // redraw both every time.
    auto& slot = s.flat ? drawnFlat_ : drawn_;
    if (!slot || !(slot->first == s)) {
        TextBlock block = layout(fonts, s);
        // Flat text is drawn in white, with the colours of its tags ignored.
        std::optional<Color> flat = s.flat ? std::optional(Color::white()) : std::nullopt;
        slot = {s, TextLayout::render(fonts, block, s.pixelSize, s.align, s.lineSpacing, flat)};
    }
    return slot->second;
}

void Text::paint(CanvasPainter& painter) {
    // Skips fitting, layout and drawing when nothing would be visible.
    if (text.empty() || painter.tint(color).a <= 0) return;
    float scale = painter.pixelsPerUnit();
    if (scale <= 0) return;
    Rect r = rectTransform().rect();
    // Drawn at the canvas's pixel size so it stays sharp; the object's own scale stretches it.
    Shown s = shown(pixels(float(fontSizeUsed()) * scale), wraps() ? pixels(r.width * scale) : 0,
                    painter.effect.has_value());
    BitmapPtr bitmap = bitmapFor(engine().fonts(), s);
    if (!bitmap) return;
    // Back from pixels to local units: 200 pixels at scale 2 cover 100 units.
    Vec2 size{float(bitmap->width) / scale, float(bitmap->height) / scale};
    // Shares out the spare room: 100 units for a text 60 wide, centred, leaves 20 on the left. A
    // text larger than the rect makes this negative and sticks out.
    Vec2 at{r.x + (r.width - size.x) * horizontalFraction(alignment),
            r.y + (r.height - size.y) * verticalFraction(alignment)};
    // The bitmap already holds the colour, so only alpha is applied here.
    painter.drawQuad(painter.localToScreen(rectTransform()), {at.x, at.y, size.x, size.y}, bitmap, {},
                     Color::white().withAlpha(color.a));
}

}  // namespace engine
