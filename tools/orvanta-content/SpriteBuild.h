#pragma once
// Builds the sprites of assets/generated/: the key-letter set "Sprite/key" (every letter of the
// key map drawn with the project's fonts), one language set "Sprite/<index>" per language (its
// texts drawn on badges), the languages' flags "Sprite/Contryspr" (frame "<index>" is the flag
// of language <index>) and the 50 frames of the chapter-box animation. Deterministic: the same
// fonts give the same bytes.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/font/FontLibrary.h"
#include "engine/render/Bitmap.h"

namespace content {

struct SpriteReport {
    int keyLetters = 0;
    int languageSets = 0;
    int boxFrames = 0;
    int icons = 0;
    int flags = 0;
};

class SpriteBuild {
public:
    using Frame = std::pair<std::string, engine::Bitmap>;

    // `uiTexts` holds the UI text folders of the languages (the praise and bonus images);
    // `artCache` the icon art scripts/setup-deps unpacks (see IconArt).
    static std::optional<SpriteReport> Build(const std::filesystem::path& outDir,
                                             const std::filesystem::path& languageSprites, std::string* error,
                                             const std::filesystem::path& uiTexts,
                                             const std::filesystem::path& artCache);

    // One image with its frame list ("<path>.png" and "<path>.json"), frames in rows.
    static bool WriteSet(const std::filesystem::path& path, const std::vector<Frame>& frames,
                         std::string* error);
    // A text on a rounded badge.
    static engine::Bitmap Badge(engine::FontLibrary& fonts, const std::string& text, engine::Color fill);
    // Frame 0 to 49 of the box: it hops twice, then its lid opens on a glow.
    static engine::Bitmap BoxFrame(int frame);
};

}  // namespace content
