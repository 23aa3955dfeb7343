/*
 * Turns emoji into named sprite frames by rendering each one with SDL_ttf and copying the pixels
 * into an engine::Bitmap. Two static tables say what to draw: one holds words with an emoji per
 * half, the other icon names with one emoji. Frames and IconFrames flatten their table into a list
 * of frame names and emoji and hand it to Draw, which manages the lifetime of SDL_ttf and the
 * font. A batch is all or nothing: one emoji that cannot be drawn discards the frames made before
 * it.
 */
#include "tools/orvanta-content/PictureWords.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

namespace content {
namespace {
// The size of the font's only bitmap strike.
constexpr int kEmojiSize = 109;

// Copies the pixels into a tightly packed buffer of four bytes each. The caller still owns
// `surface`; only the converted copy is freed here. A failed conversion gives an empty Bitmap,
// which Draw takes as failure.
engine::Bitmap toBitmap(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    engine::Bitmap out;
    if (!rgba) return out;
    std::vector<uint8_t> pixels(size_t(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // SDL may pad rows, so the pitch can exceed w * 4 and one memcpy of the whole image would skew
    // it; the rows are copied one at a time.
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

const std::vector<std::pair<std::string_view, std::string_view>>& PictureWords::Icons() {
    static const std::vector<std::pair<std::string_view, std::string_view>> icons{
        {"Swipe", "👆"},        {"LetterSwap", "🔤"},   {"MoleAttack", "🔨"}, {"Synonyms", "🔗"},
        {"Antonym", "☯️"}, {"Lock", "🔒"},         {"Heart", "❤️"}, {"Pause", "⏸️"},
        {"Video", "🎬"},        {"Clock", "⏱️"},   {"Trophy", "🏆"},     {"Mole", "🐹"},
        {"Ring", "⭕"},         {"MoleLaugh", "🤣"}, {"MoleCry", "😭"},    {"Right", "✅"},
        {"Wrong", "❌"},        {"Leaf", "🍃"},         {"Star", "⭐"},
    };
    return icons;
}

std::optional<std::vector<SpriteBuild::Frame>> PictureWords::Frames(const std::filesystem::path& font,
                                                                    std::string* error) {
    // The names are built here, so the list owns them as strings, while the emoji views point at
    // the table's literals. COWBOY becomes COWBOY_1 with the cow and COWBOY_2 with the boy.
    std::vector<std::pair<std::string, std::string_view>> wanted;
    for (const auto& p : Table()) {
        wanted.emplace_back(std::string(p.word) + "_1", p.first);
        wanted.emplace_back(std::string(p.word) + "_2", p.second);
    }
    return Draw(font, wanted, error);
}

std::optional<std::vector<SpriteBuild::Frame>> PictureWords::IconFrames(const std::filesystem::path& font,
                                                                        std::string* error) {
    std::vector<std::pair<std::string, std::string_view>> wanted;
    for (const auto& [name, emoji] : Icons()) wanted.emplace_back(name, emoji);
    return Draw(font, wanted, error);
}

std::optional<std::vector<SpriteBuild::Frame>> PictureWords::Draw(
    const std::filesystem::path& font, const std::vector<std::pair<std::string, std::string_view>>& wanted,
    std::string* error) {
    auto fail = [&](std::string why) -> std::optional<std::vector<SpriteBuild::Frame>> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (!std::filesystem::exists(font))
        return fail("emoji font " + font.string() +
                    " is missing: install the Debian package fonts-noto-color-emoji");
    // SDL_ttf is shut down below only if it was started here, so a caller that already uses it
    // keeps it running.
    bool ownTtf = !TTF_WasInit();
    if (ownTtf && TTF_Init() != 0) return fail(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    TTF_Font* face = TTF_OpenFont(font.string().c_str(), kEmojiSize);
    if (!face) {
        if (ownTtf) TTF_Quit();
        return fail("cannot open " + font.string() + ": " + TTF_GetError());
    }
    std::vector<SpriteBuild::Frame> frames;
    std::string why;
    for (const auto& [name, emoji] : wanted) {
        // The emoji is a string_view, which does not promise a closing NUL, so it is copied to a
        // string for the C call.
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(face, std::string(emoji).c_str(), SDL_Color{0, 0, 0, 255});
        engine::Bitmap bitmap = surface ? toBitmap(surface) : engine::Bitmap{};
        if (surface) SDL_FreeSurface(surface);
        // A failed render and a failed conversion both end up as an empty bitmap. The loop breaks
        // instead of returning so that the font is closed and SDL_ttf shut down first.
        if (bitmap.empty()) {
            why = "cannot draw the picture " + name;
            break;
        }
        frames.emplace_back(name, std::move(bitmap));
    }
    TTF_CloseFont(face);
    if (ownTtf) TTF_Quit();
    if (!why.empty()) return fail(why);
    return frames;
}

}  // namespace content
