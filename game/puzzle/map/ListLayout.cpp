/*
 * Computes where packs and levels go in their scrolling lists and whether a level can be opened.
 * The functions keep no state: callers pass counts, progress and viewport height. Page functions
 * share the rule of two packs first and four on each later page, and theme scrolling builds on the
 * parts from ThemeParts. Scroll targets are kept within the content.
 */
#include "game/puzzle/map/ListLayout.h"

#include <algorithm>

namespace {
constexpr int kPacksOnFirstPage = 2;
constexpr int kPacksPerPage = 4;
constexpr float kPageBase = 650;  // page 0 with its two packs
constexpr float kLastPageBase = 290;
constexpr float kPartGap = 300;  // a part's title and frame above its first cell
constexpr float kPartFrame = 270;
constexpr int kLevelsPerPart = 10;
}  // namespace

int ListLayout::PageCount(int packs) {
    if (packs <= kPacksOnFirstPage) return packs > 0 ? 1 : 0;
    const int rest = packs - kPacksOnFirstPage;
    // Seven packs leave five after page 0: one full page, page 0 itself and one partly filled page
    // make three.
    return rest / kPacksPerPage + 1 + (rest % kPacksPerPage > 0 ? 1 : 0);
}

int ListLayout::PageOfPack(int pack) {
    // Needed because integer division rounds towards zero: pack 0 would otherwise give -2 / 4 + 1
    // = 1.
    if (pack < kPacksOnFirstPage) return 0;
    return (pack - kPacksOnFirstPage) / kPacksPerPage + 1;
}

std::vector<int> ListLayout::PacksOfPage(int page, int packs) {
    // Page 2 starts at pack 4 * 2 - 2 = 6, so with eight packs it lists 6 and 7.
    const int first = page == 0 ? 0 : kPacksPerPage * page - kPacksOnFirstPage;
    const int count = page == 0 ? kPacksOnFirstPage : kPacksPerPage;
    std::vector<int> out;
    for (int k = first; k < first + count && k < packs; ++k) out.push_back(k);
    return out;
}

float ListLayout::PageY(const PackListStyle& style, int page) {
    return page == 0 ? style.firstPageY : 360 - style.pageStep * page;
}

float ListLayout::ContentHeight(const PackListStyle& style, int packs) {
    const int rest = std::max(packs - kPacksOnFirstPage, 0);
    const int full = rest / kPacksPerPage, partial = rest % kPacksPerPage;
    // Nine classic packs leave seven after page 0, one full page and three rows: 1050 + 650 + 3 *
    // 190 + 290 = 2560.
    float height = full * style.pageStep + kPageBase;
    if (partial > 0) height += partial * style.cardHeight + kLastPageBase;
    return height;
}

float ListLayout::clampScroll(float target, float contentHeight, float viewport) {
    // The inner maximum keeps the upper bound at 0 or more, as std::clamp requires, when the
    // content is shorter than the viewport.
    return std::clamp(target, 0.f, std::max(contentHeight - viewport, 0.f));
}

float ListLayout::PackScroll(const PackListStyle& style, int currentPack, float contentHeight,
                             float viewport) {
    // Classic pack 7 is on page 2, so the target is 1 * 1050 + 630 = 1680 before clamping.
    const float target =
        currentPack < kPacksOnFirstPage
            ? style.firstScroll
            : float((currentPack - kPacksOnFirstPage) / kPacksPerPage) * style.pageStep + style.pageScroll;
    return clampScroll(target, contentHeight, viewport);
}

float ListLayout::ClassicLevelScroll(int size, int d, float viewport) {
    const float rows = size * kClassicRow;
    if (rows <= viewport || d < 0 || d >= size) return 0;
    // Ten rows are 2300 high. In a viewport of 1500, index 3 scrolls to 690, while index 9 stops
    // at the end, 800.
    return std::min(rows - viewport, d * kClassicRow);
}

std::vector<LevelPart> ListLayout::ThemeParts(int size) {
    std::vector<int> counts;
    if (size <= 5)
        counts = {size};
    else if (size < 30)
        counts = {size / 2, size - size / 2};
    else
        counts.assign(size_t(size / kLevelsPerPart), kLevelsPerPart);
    std::vector<LevelPart> parts;
    int first = 0;
    float y = 0;
    for (int n : counts) {
        const float height = n * kThemeRow + kPartFrame;
        // Offsets go down from 0 as negative values. Twelve levels make two parts of six, at 0 and
        // -1200, each 1170 high, which leaves 30 between their frames.
        parts.push_back({first, n, y, height});
        first += n;
        y -= n * kThemeRow + kPartGap;
    }
    return parts;
}

float ListLayout::ThemeContentHeight(int size) {
    auto parts = ThemeParts(size);
    if (parts.empty()) return 0;
    // The last part's depth plus its height: for twelve levels, 1200 + 1170 = 2370.
    return -parts.back().y + parts.back().height;
}

float ListLayout::ThemeLevelScroll(int size, int d, float viewport) {
    const float content = ThemeContentHeight(size);
    if (content <= viewport || d < 0 || d >= size) return 0;
    // Each part before the level adds its title gap. In a pack of 30, index 12 gives 12 * 150 +
    // 210 + 300 = 2310.
    float target = d * kThemeRow + 210;
    if (size >= 20)
        target += float(d / kLevelsPerPart) * kPartGap;
    else if (size != 5 && d > size / 2)
        target += kPartGap;
    return clampScroll(target, content, viewport);
}

LevelState ListLayout::StateOf(int level, int newest, int levelCount) {
    // The range is tested before the progress: with 100 levels and newest at 100, level 99 is done
    // and level 100 is locked.
    if (level < 0 || level >= levelCount || level > newest) return LevelState::Locked;
    return level == newest ? LevelState::Newest : LevelState::Done;
}
