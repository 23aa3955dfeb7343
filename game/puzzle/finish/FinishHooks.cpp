#include "game/puzzle/finish/FinishHooks.h"

namespace {
FinishHooks defaults;
FinishHooks* installed = &defaults;
}  // namespace

FinishHooks& FinishHooks::Get() { return *installed; }
void FinishHooks::Install(FinishHooks* hooks) { installed = hooks ? hooks : &defaults; }
