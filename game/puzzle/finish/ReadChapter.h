#pragma once
// The pack (chapter) tables that split each language's levels into packs of fixed sizes:
// English grows from packs of 5 to packs of 40, every other language from 5 to 30.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/core/state/ShareClass.h"

class ReadChapter {
public:
    static inline std::vector<std::string> packname;
    static inline std::vector<std::string> pagename;

    // First level index and level count of pack n.
    static std::array<int, 2> packValue(int n) { return packValue(n, ShareClass::languenow); }
    static std::array<int, 2> packValue(int n, int language);
    // The pack of a level index.
    static int PackOf(int level, int language);
    // ShareClass::Pack := the pack of `guan`; -1 for the newest level.
    static void packNow(int guan);
    // The level's place in its pack (1-based) and the pack's size.
    static std::pair<int, int> PackProgress(int guan) { return PackProgress(guan, ShareClass::languenow); }
    static std::pair<int, int> PackProgress(int guan, int language);
    // ShareClass::guan is the last level of its pack.
    static bool packFinish();
    static void read();
    static void GuanWordMaxL();
};
