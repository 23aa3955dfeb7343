#pragma once
// How a wheel letter is drawn: one glyph of the project's fonts, centred on a transparent
// square. The content tool draws every letter of the key map this way at build time; the game
// draws a letter the same way when the packaged set lacks it.
#include <string>
#include <string_view>

#include "engine/font/FontLibrary.h"
#include "engine/render/Bitmap.h"

namespace quelt::model {

class KeyLetterArt {
public:
    static constexpr int kCell = 96;
    static constexpr int kPixelSize = 72;
    static constexpr engine::Color kColour = engine::Color::rgba8(0x3b, 0x3f, 0x58);

    static engine::Bitmap Draw(engine::FontLibrary& fonts, std::string_view letter);
    // The text that shows a letter: a mark alone (a Thai vowel or tone mark) has nothing to sit
    // on and goes on a dotted circle, which the font places it on.
    static std::string OnItsBase(std::string_view letter);
};

}  // namespace quelt::model
