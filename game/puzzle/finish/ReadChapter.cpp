/*
 * Converts between level indexes and packs by arithmetic on short tables of runs, so no list of
 * packs is stored. PackProgress chains the two directions: PackOf finds the pack, then packValue
 * gives its first level and size. Negative input counts as 0.
 */
#include "game/puzzle/finish/ReadChapter.h"

#include <algorithm>

#include "game/core/content/LevelManager.h"

namespace {

// One run of equal packs: packs from `firstPack` on start at level `firstLevel` and hold `size`.
struct PackRun {
    int firstPack;
    int firstLevel;
    int size;
};

// Runs must be in ascending order and join without gaps: English packs 4 to 49 are 46 packs of 20,
// so pack 50 starts at 35 + 920 = 955.
constexpr std::array<PackRun, 5> kEnglish{{{0, 0, 5}, {2, 10, 10}, {3, 20, 15}, {4, 35, 20}, {50, 955, 40}}};
constexpr std::array<PackRun, 4> kOther{{{0, 0, 5}, {1, 5, 10}, {17, 165, 20}, {27, 365, 30}}};

template <size_t N>
const PackRun& runOfPack(const std::array<PackRun, N>& runs, int pack) {
    // The last run that starts at or before the pack wins; the final run has no end.
    const PackRun* found = &runs[0];
    for (auto& r : runs)
        if (pack >= r.firstPack) found = &r;
    return *found;
}

template <size_t N>
const PackRun& runOfLevel(const std::array<PackRun, N>& runs, int level) {
    const PackRun* found = &runs[0];
    for (auto& r : runs)
        if (level >= r.firstLevel) found = &r;
    return *found;
}

template <class F>
auto withTable(int language, F&& f) {
    return language == 0 ? f(kEnglish) : f(kOther);
}

}  // namespace

std::array<int, 2> ReadChapter::packValue(int n, int language) {
    n = std::max(n, 0);
    return withTable(language, [n](const auto& runs) {
        const PackRun& r = runOfPack(runs, n);
        // English pack 6 lies in the run from pack 4: 35 + 2 * 20 = 75, size 20.
        return std::array<int, 2>{r.firstLevel + (n - r.firstPack) * r.size, r.size};
    });
}

int ReadChapter::PackOf(int level, int language) {
    level = std::max(level, 0);
    return withTable(language, [level](const auto& runs) {
        const PackRun& r = runOfLevel(runs, level);
        // English level 80: 4 + 45 / 20 = pack 6, as the division drops the remainder.
        return r.firstPack + (level - r.firstLevel) / r.size;
    });
}

std::pair<int, int> ReadChapter::PackProgress(int guan, int language) {
    guan = std::max(guan, 0);
    auto [first, size] = packValue(PackOf(guan, language), language);
    // Level 80 is therefore 80 - 75 + 1 = 6th of 20.
    return {guan - first + 1, size};
}

void ReadChapter::packNow(int guan) {
    if (guan == -1) guan = quelt::model::LevelManager::GetLatestLevel();
    ShareClass::Pack = PackOf(guan, ShareClass::languenow);
}

bool ReadChapter::packFinish() {
    auto [current, max] = PackProgress(ShareClass::guan);
    return current == max;
}

void ReadChapter::read() {
    packname.clear();
    pagename.clear();
    GuanWordMaxL();
}

void ReadChapter::GuanWordMaxL() { ShareClass::Maxletter.assign(size_t(std::max(ShareClass::Packnum(), 0)), 0); }
