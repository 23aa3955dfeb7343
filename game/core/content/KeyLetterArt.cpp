#include "game/core/content/KeyLetterArt.h"

#include <algorithm>

namespace quelt::model {

engine::Bitmap KeyLetterArt::Draw(engine::FontLibrary& fonts, std::string_view letter) {
    engine::Bitmap cell(kCell, kCell);
    engine::BitmapPtr glyph = fonts.renderText(letter, kPixelSize, kColour, true);
    if (!glyph || glyph->empty()) return cell;
    // Centred; a glyph wider or taller than the cell keeps its middle.
    int dx = (kCell - glyph->width) / 2, dy = (kCell - glyph->height) / 2;
    for (int y = std::max(0, -dy); y < glyph->height && y + dy < kCell; ++y)
        for (int x = std::max(0, -dx); x < glyph->width && x + dx < kCell; ++x)
            cell.setPixel(x + dx, y + dy, glyph->pixel(x, y));
    return cell;
}

}  // namespace quelt::model
