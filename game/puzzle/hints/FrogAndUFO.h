#pragma once
// The board creature's hooks. No creature is ever placed on a board in this game, so `single`
// stays empty and the hooks find nothing to tell; the board still calls them at their moments.
#include "engine/core/Handle.h"

class FrogAndUFO {
public:
    static inline int catchnum = 0;

    static void hint();
    static void WordFinish();
    static void DontPlay();
    static void report();
    // Whether a creature is on the board; always false here.
    static bool present();
};
