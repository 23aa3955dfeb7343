#include "game/core/content/KeyLetterArt.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "engine/text/Utf.h"

namespace quelt::model {

namespace {
constexpr std::string_view kDottedCircle = "\u25CC";

bool LoneMark(std::string_view letter) {
    std::u32string text = engine::utf8ToUtf32(letter);
    return text.size() == 1 && u_charType(UChar32(text[0])) == U_NON_SPACING_MARK;
}

struct Ink {
    int left, top, right, bottom;  // inclusive; right < 0 when there is none
};

Ink InkOf(const engine::Bitmap& glyph) {
    Ink ink{glyph.width, glyph.height, -1, -1};
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            if (glyph.pixel(x, y).a > 0) {
                ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

// The shift that puts [low, high] in the middle of the cell, then keeps [inkLow, inkHigh] in it.
int Centre(int low, int high, int inkLow, int inkHigh, int cell) {
    int shift = (cell - (high - low + 1)) / 2 - low;
    if (inkHigh - inkLow + 1 <= cell) {
        if (inkLow + shift < 0) shift = -inkLow;
        if (inkHigh + shift >= cell) shift = cell - 1 - inkHigh;
    }
    return shift;
}
}  // namespace

std::string KeyLetterArt::OnItsBase(std::string_view letter) {
    return LoneMark(letter) ? std::string(kDottedCircle) + std::string(letter) : std::string(letter);
}

engine::Bitmap KeyLetterArt::Draw(engine::FontLibrary& fonts, std::string_view letter) {
    engine::Bitmap cell(kCell, kCell);
    // A lone mark sits on its dotted circle, with the circle in the middle of the cell.
    const bool mark = LoneMark(letter);
    engine::BitmapPtr glyph = fonts.renderText(OnItsBase(letter), kPixelSize, kColour, true);
    if (!glyph || glyph->empty()) return cell;
    const Ink ink = InkOf(*glyph);
    if (ink.right < 0) return cell;
    int dx = 0, dy = 0;
    engine::BitmapPtr circle =
        mark ? fonts.renderText(std::string(kDottedCircle), kPixelSize, kColour, true) : nullptr;
    const Ink base = circle && !circle->empty() ? InkOf(*circle) : Ink{0, 0, -1, -1};
    if (mark && base.right >= 0 && circle->height == glyph->height) {
        dx = Centre(base.left, base.right, ink.left, ink.right, kCell);
        dy = Centre(base.top, base.bottom, ink.top, ink.bottom, kCell);
    } else {
        // Letters keep a common baseline (the line box centred); ink that would leave the cell
        // is centred itself.
        dx = (kCell - (ink.right - ink.left + 1)) / 2 - ink.left;
        dy = (kCell - glyph->height) / 2;
        if (ink.top + dy < 0 || ink.bottom + dy >= kCell)
            dy = (kCell - (ink.bottom - ink.top + 1)) / 2 - ink.top;
    }
    for (int y = ink.top; y <= ink.bottom; ++y)
        for (int x = ink.left; x <= ink.right; ++x)
            if (x + dx >= 0 && x + dx < kCell && y + dy >= 0 && y + dy < kCell)
                cell.setPixel(x + dx, y + dy, glyph->pixel(x, y));
    return cell;
}

}  // namespace quelt::model
