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
    static Pack PackAt(bool english, int n);
    // The smallest pack end that is at least `levels`.
    static int PackEndAtLeast(bool english, int levels);
    // Every shown pack, and at least `dailyMargin` levels from the daily draw's lowest index on.
    static int LevelCount(bool english, int shownPacks, int dailyLowest, int dailyMargin);
};

}  // namespace content
