#pragma once
// The pictures of the home screens and the pack and level lists, drawn as plain shapes and
// text: each language's Play button ("shouye-play<index>-0", from its UI text "Play") and the
// scene sets the screens load by name:
// - "theme_shou", the theme home: its leaf and coin icons;
// - "Slect", the classic pack list: a picture per pack ("gqtp1" on), the current card's frame
//   ("k"), the finished tick ("gou") and the current page's decoration ("szx");
// - "yuan", the classic level list: the level circles "g1" to "g10";
// - "theme_page", the theme lists: the current pack's status ("ztai"), the locked pack cell's
//   frame ("guank") and padlock ("sheng"), and a level's status ("gl_later", "gl_current",
//   "gl_passed").
// Pictures the scenes tint are drawn white so the template's colour shows through.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/font/FontLibrary.h"
#include "tools/orvanta-content/SpriteBuild.h"

namespace content {

class ScreenSprites {
public:
    static constexpr std::string_view kPlayKey = "Play";

    struct Set {
        std::string name;
        std::vector<SpriteBuild::Frame> frames;
    };

    // Appends the language's own pictures to its set's frames, its texts read from
    // `uiTexts`/`language`/. False with `error` set when the folder or a text is missing.
    static bool AddLanguageFrames(std::vector<SpriteBuild::Frame>& frames, engine::FontLibrary& fonts,
                                  const std::filesystem::path& uiTexts, const std::string& language,
                                  int index, std::string* error);
    // Pictures for as many packs as the language with the most packs has.
    // `icons` are the icon art's frames (the coin and leaf of the homes).
    static std::vector<Set> SceneSets(const std::vector<SpriteBuild::Frame>& icons);
    // Writes the scene sets under `spriteDir`.
    static bool Write(const std::filesystem::path& spriteDir, const std::vector<SpriteBuild::Frame>& icons,
                      std::string* error);
};

}  // namespace content
