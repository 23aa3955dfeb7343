#pragma once
// How the levels of a language split into packs, and how many levels a language gets:
// every shown pack filled, enough beyond the daily draw's lowest index, ending on a pack.
namespace content {

struct Pack {
    int first = 0;
    int size = 0;
};

class PackLayout {
public:
    // Levels past the daily draw's lowest index that a language always has.
    static constexpr int kDailyMargin = 100;

    static Pack PackAt(bool english, int n);
    // The smallest pack end that is at least `levels`.
    static int PackEndAtLeast(bool english, int levels);
    static int LevelCount(bool english, int shownPacks, int dailyLowest);
};

}  // namespace content
