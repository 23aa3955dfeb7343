#pragma once
// The letter-swap game's picture words: compound words told by two pictures (COW + BOY), drawn
// at build time from the Noto colour emoji font (fonts-noto-color-emoji) into the sprite set
// "Sprite/TwoPics", frames "<WORD>_1" and "<WORD>_2", and the mini-game icons "Sprite/MiniGame". The font's
// bitmaps are copied as they are, so the same font file gives the same bytes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/orvanta-content/SpriteBuild.h"

namespace content {

struct PictureWord {
    std::string_view word;
    std::string_view first;  // the emoji of each half, UTF-8
    std::string_view second;
};

class PictureWords {
public:
    static constexpr std::string_view kFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    static const std::vector<PictureWord>& Table();
    // The icons of the mini-game screens ("Sprite/MiniGame"): frame name and emoji.
    static const std::vector<std::pair<std::string_view, std::string_view>>& Icons();

    // The two frames of every picture word; nullopt and `error` when the font is missing or a
    // picture cannot be drawn.
    static std::optional<std::vector<SpriteBuild::Frame>> Frames(const std::filesystem::path& font,
                                                                 std::string* error);
    static std::optional<std::vector<SpriteBuild::Frame>> IconFrames(const std::filesystem::path& font,
                                                                     std::string* error);

private:
    static std::optional<std::vector<SpriteBuild::Frame>> Draw(
        const std::filesystem::path& font,
        const std::vector<std::pair<std::string, std::string_view>>& wanted, std::string* error);
};

}  // namespace content
