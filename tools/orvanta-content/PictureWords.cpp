#include "tools/orvanta-content/PictureWords.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

namespace content {
namespace {
// The size of the font's only bitmap strike.
constexpr int kEmojiSize = 109;

engine::Bitmap toBitmap(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    engine::Bitmap out;
    if (!rgba) return out;
    std::vector<uint8_t> pixels(size_t(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + size_t(y) * rgba->w * 4,
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    out = engine::Bitmap(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return out;
}
}  // namespace

const std::vector<PictureWord>& PictureWords::Table() {
    static const std::vector<PictureWord> table{
        {"COWBOY", "🐄", "👦"},       {"STARFISH", "⭐", "🐟"},       {"RAINBOW", "🌧️", "🎀"},
        {"SNOWMAN", "❄️", "👨"}, {"CUPCAKE", "☕", "🎂"},        {"PANCAKE", "🍳", "🍰"},
        {"FIREMAN", "🔥", "👨"},      {"DOGHOUSE", "🐶", "🏠"},       {"HANDBAG", "✋", "👜"},
        {"EARRING", "👂", "💍"},      {"MAILBOX", "✉️", "📦"},   {"SEAHORSE", "🌊", "🐴"},
        {"WATCHDOG", "⌚", "🐕"},     {"BOOKWORM", "📖", "🐛"},       {"CATFISH", "🐱", "🐟"},
        {"HOTDOG", "🔥", "🐶"},       {"NOTEBOOK", "📝", "📕"},       {"RAINCOAT", "☔", "🧥"},
        {"DOORBELL", "🚪", "🔔"},     {"TOOLBOX", "🔧", "📦"},        {"SEASHELL", "🌊", "🐚"},
        {"GOLDFISH", "🥇", "🐟"},  {"SUNFLOWER", "☀️", "🌻"}, {"FOOTBALL", "🦶", "⚽"},
        {"TEAPOT", "🍵", "🍲"},       {"MOONWALK", "🌙", "🚶"},       {"KEYHOLE", "🔑", "🕳️"},
        {"LIPSTICK", "👄", "🏒"},
    };
    return table;
}

std::optional<std::vector<SpriteBuild::Frame>> PictureWords::Frames(const std::filesystem::path& font,
                                                                    std::string* error) {
    auto fail = [&](std::string why) -> std::optional<std::vector<SpriteBuild::Frame>> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (!std::filesystem::exists(font))
        return fail("emoji font " + font.string() +
                    " is missing: install the Debian package fonts-noto-color-emoji");
    bool ownTtf = !TTF_WasInit();
    if (ownTtf && TTF_Init() != 0) return fail(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    TTF_Font* face = TTF_OpenFont(font.string().c_str(), kEmojiSize);
    if (!face) {
        if (ownTtf) TTF_Quit();
        return fail("cannot open " + font.string() + ": " + TTF_GetError());
    }
    std::vector<SpriteBuild::Frame> frames;
    std::string why;
    for (const auto& p : Table()) {
        for (auto [suffix, emoji] : {std::pair{"_1", p.first}, std::pair{"_2", p.second}}) {
            SDL_Surface* surface =
                TTF_RenderUTF8_Blended(face, std::string(emoji).c_str(), SDL_Color{0, 0, 0, 255});
            engine::Bitmap bitmap = surface ? toBitmap(surface) : engine::Bitmap{};
            if (surface) SDL_FreeSurface(surface);
            if (bitmap.empty()) {
                why = "cannot draw the picture " + std::string(p.word) + suffix;
                break;
            }
            frames.emplace_back(std::string(p.word) + suffix, std::move(bitmap));
        }
        if (!why.empty()) break;
    }
    TTF_CloseFont(face);
    if (ownTtf) TTF_Quit();
    if (!why.empty()) return fail(why);
    return frames;
}

}  // namespace content
