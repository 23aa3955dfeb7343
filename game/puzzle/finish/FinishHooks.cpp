/*
 * Holds the one installed hook set, at first the defaults, whose bonus-word counts are read
 * straight from static counters.
 */
#include "game/puzzle/finish/FinishHooks.h"

#include "game/puzzle/board/Epanl.h"

namespace {
FinishHooks defaults;
FinishHooks* installed = &defaults;
}  // namespace

FinishHooks& FinishHooks::Get() { return *installed; }
void FinishHooks::Install(FinishHooks* hooks) { installed = hooks ? hooks : &defaults; }

int FinishHooks::BonusWordsFound() const { return Epanl::Ewnum; }
int FinishHooks::BonusWordsListed() const { return Etextps::total; }
