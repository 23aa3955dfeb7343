#pragma once
// The geometry of the pack and level lists, in canvas units measured down from the top of a
// list's content, and the state of a level cell. Pages hold four packs, except page 0 with the
// first two; theme level lists split a pack into parts.
#include <vector>

// The figures that differ between the classic and the theme pack list.
struct PackListStyle {
    float pageStep;     // from one page to the next
    float firstPageY;   // page 0
    float cardHeight;   // one pack row of a partly filled last page
    float firstScroll;  // the scroll while the current pack is on page 0
    float pageScroll;   // the scroll to page 1
};

// A part of a theme level list: the pack's levels first .. first + count - 1.
struct LevelPart {
    int first = 0;
    int count = 0;
    float y = 0;
    float height = 0;
};

enum class LevelState { Done, Newest, Locked };

class ListLayout {
public:
    static constexpr PackListStyle kClassic{1050, -20, 190, 20, 630};
    static constexpr PackListStyle kTheme{1010, 0, 180, 0, 650};
    static constexpr float kListWidth = 1080;
    static constexpr float kClassicPageWidth = 940;
    static constexpr float kClassicRow = 230;
    static constexpr float kThemeRow = 150;

    static int PageCount(int packs);
    static int PageOfPack(int pack);
    // The packs page `page` shows, in order; none past the last pack.
    static std::vector<int> PacksOfPage(int page, int packs);
    static float PageY(const PackListStyle& style, int page);
    static float ContentHeight(const PackListStyle& style, int packs);
    // The scroll that brings the current pack's page into view.
    static float PackScroll(const PackListStyle& style, int currentPack, float contentHeight, float viewport);
    static float ClassicPageHeight(int shownCards) { return shownCards * 190.f + 250; }

    // The classic level list's scroll to the newest level (index `d` in a pack of `size`), or
    // none (0) when the rows fit or the newest level lies elsewhere (d outside the pack).
    static float ClassicLevelScroll(int size, int d, float viewport);
    static std::vector<LevelPart> ThemeParts(int size);
    static float ThemeContentHeight(int size);
    static float ThemeCellY(int indexInPart) { return -kThemeRow * indexInPart - 300; }
    static float ThemeLevelScroll(int size, int d, float viewport);

    // A level at or past the end of the level list is locked whatever the progress says, so
    // the board is never asked for a level that does not exist.
    static LevelState StateOf(int level, int newest, int levelCount);
    static bool CanOpen(int level, int newest, int levelCount) {
        return StateOf(level, newest, levelCount) != LevelState::Locked;
    }

private:
    static float clampScroll(float target, float contentHeight, float viewport);
};
