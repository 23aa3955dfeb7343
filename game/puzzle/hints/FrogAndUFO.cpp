/*
 * Answers the board creature's hooks with one debug line in total, from whichever hook comes
 * first, while report only sets the catch count back to zero.
 */
#include "game/puzzle/hints/FrogAndUFO.h"

#include "engine/core/Log.h"

namespace {
void noCreature(const char* hook) {
    static bool logged = false;
    if (!logged) engine::Log::debug("FrogAndUFO", std::string(hook) + ": no board creature in play");
    logged = true;
}
}  // namespace

bool FrogAndUFO::present() {
    return false;
}

void FrogAndUFO::hint() {
    noCreature("hint");
}
void FrogAndUFO::WordFinish() {
    noCreature("WordFinish");
}
void FrogAndUFO::DontPlay() {
    noCreature("DontPlay");
}

void FrogAndUFO::report() {
    if (catchnum != 0) catchnum = 0;
}
