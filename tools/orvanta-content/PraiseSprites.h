#pragma once
// The board's praise images ("jiangli1-<index>" to "jiangli6-<index>") and its bonus image
// ("Game-bonus-<index>") of one language, drawn from that language's UI texts so that a new
// language or a changed text needs no drawing.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/font/FontLibrary.h"
#include "tools/orvanta-content/SpriteBuild.h"

namespace content {

class PraiseSprites {
public:
    struct Entry {
        std::string textKey;
        std::string spriteName;  // {0} is the language index
    };
    // The images with the UI text each one shows.
    static const std::vector<Entry>& Entries();
    // The UI texts of one language folder: its JSON files in file-name order, a key in several
    // files keeping the first file's text. Null with `error` set when there are none or one is
    // unreadable.
    static std::optional<std::map<std::string, std::string>> Texts(const std::filesystem::path& folder,
                                                                   std::string* error);

    // The frames of one language: its texts are the JSON files in `uiTexts`/`language`/ (a key
    // in several files keeps the first file's text, in file-name order). Null with `error` set
    // when the folder or a text is missing.
    static std::optional<std::vector<SpriteBuild::Frame>> Frames(engine::FontLibrary& fonts,
                                                                 const std::filesystem::path& uiTexts,
                                                                 const std::string& language, int index,
                                                                 std::string* error);
};

}  // namespace content
