/*
 * Draws a language's praise and bonus badges from its own UI texts. Frames loads the texts with
 * Texts, looks up the key of each of the Entries, and has SpriteBuild::Badge draw the text found,
 * under a name carrying the language index. A missing or empty text fails the whole language, so a
 * returned list is complete.
 */
#include "tools/orvanta-content/PraiseSprites.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/files/DataFolder.h"
#include "engine/text/Format.h"

namespace content {
namespace {

const engine::Color kPraise = engine::Color::rgba8(0xff, 0x9f, 0x1c);
const engine::Color kBonus = engine::Color::rgba8(0x8e, 0x44, 0xad);

}  // namespace

std::optional<std::map<std::string, std::string>> PraiseSprites::Texts(const std::filesystem::path& folder,
                                                                     std::string* error) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // With an error code the iterator does not throw on a missing folder: it sets `ec` and the
    // loop runs zero times.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec || files.empty()) {
        if (error) *error = "no UI texts in " + folder.string();
        return std::nullopt;
    }
    // Directory order is unspecified. Sorting fixes which file comes first, and `emplace` below
    // leaves an existing key alone, so that file's text wins.
    std::sort(files.begin(), files.end());
    std::map<std::string, std::string> texts;
    for (const auto& file : files) {
        auto bytes = engine::readFile(file);
        // The last argument turns parse exceptions off; bad JSON gives a discarded value and an
        // unread file a null, and neither is an object.
        auto json = bytes ? nlohmann::json::parse(*bytes, nullptr, false) : nlohmann::json();
        if (!json.is_object()) {
            if (error) *error = "cannot read the UI texts " + file.string();
            return std::nullopt;
        }
        for (const auto& [key, value] : json.items())
            if (value.is_string()) texts.emplace(key, value.get<std::string>());
    }
    return texts;
}

const std::vector<PraiseSprites::Entry>& PraiseSprites::Entries() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> list;
        for (int a = 1; a <= 6; ++a) {
            std::string key = "jiangli" + std::to_string(a);
            list.push_back({key, key + "-{0}"});
        }
        list.push_back({"Game-bonus", "Game-bonus-{0}"});
        return list;
    }();
    return entries;
}

std::optional<std::vector<SpriteBuild::Frame>> PraiseSprites::Frames(engine::FontLibrary& fonts,
                                                                     const std::filesystem::path& uiTexts,
                                                                     const std::string& language, int index,
                                                                     std::string* error) {
    auto texts = Texts(uiTexts / language, error);
    if (!texts) return std::nullopt;
    std::vector<SpriteBuild::Frame> frames;
    for (const auto& entry : Entries()) {
        auto text = texts->find(entry.textKey);
        if (text == texts->end() || text->second.empty()) {
            if (error) *error = "the UI texts of " + language + " lack \"" + entry.textKey + "\"";
            return std::nullopt;
        }
        bool bonus = entry.textKey == "Game-bonus";
        // With index 2 the sprite name "jiangli3-{0}" becomes "jiangli3-2".
        frames.emplace_back(engine::format(entry.spriteName, index),
                            SpriteBuild::Badge(fonts, text->second, bonus ? kBonus : kPraise));
    }
    return frames;
}

}  // namespace content
