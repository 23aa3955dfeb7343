#pragma once
// Texts and figures the list cells show, from the pack tables, the level list and the UI texts.
#include <string>
#include <string_view>

class ListTexts {
public:
    // The pack's title from ReadChapter::packname; while that is empty, the pack's levels
    // ("Level 6-15").
    static std::string PackTitle(int pack);
    // The page's title from ReadChapter::pagename; while that is empty, the levels of its packs.
    static std::string PageTitle(int page);
    // "{0} {1}": the most wheel letters of the pack's levels and the text "Letter Max". The
    // pack's entry of ShareClass::Maxletter stands in while the levels are not loaded.
    static std::string LetterMax(int pack);
    // "LEVEL 12": the text "Level" upper-cased and the level's number.
    static std::string LevelLabel(int level);
    static std::string Text(std::string_view key, std::string_view fallback);

    // Adds the packaged scene sprite set `name` to the scene sprites; a set that is not
    // packaged leaves the templates' own pictures.
    static void LoadSceneSprites(std::string_view name);

    // Levels of the current language's list; 0 when it cannot be read.
    static int LevelCount();
    // Levels completed in the current language: the index of the newest level.
    static int Newest();
};
