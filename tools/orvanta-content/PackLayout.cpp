/*
 * Computes pack boundaries directly from the pack number and rounds level counts up to one of
 * them.
 */
#include "tools/orvanta-content/PackLayout.h"

namespace content {

Pack PackLayout::PackAt(bool english, int n) {
    if (english) {
        if (n < 2) return {5 * n, 5};
        if (n == 2) return {10, 10};
        if (n == 3) return {20, 15};
        // Each range starts where the one before it ends: pack 49 is {935, 20}, so pack 50 must
        // start at 40 * 50 - 1045 = 955.
        if (n < 50) return {20 * n - 45, 20};
        return {40 * n - 1045, 40};
    }
    if (n == 0) return {0, 5};
    if (n < 17) return {10 * n - 5, 10};
    if (n < 27) return {20 * n - 175, 20};
    return {30 * n - 445, 30};
}

int PackLayout::PackEndAtLeast(bool english, int levels) {
    for (int n = 0;; ++n) {
        Pack p = PackAt(english, n);
        if (p.first + p.size >= levels) return p.first + p.size;
    }
}

int PackLayout::LevelCount(bool english, int shownPacks, int dailyLowest, int dailyMargin) {
    Pack last = PackAt(english, shownPacks - 1);
    int shown = last.first + last.size;
    int daily = dailyLowest + dailyMargin;
    return PackEndAtLeast(english, shown > daily ? shown : daily);
}

}  // namespace content
