/*
 * Holds the installed wallet hooks and falls back to the do-nothing defaults.
 */
#include "game/puzzle/finish/WalletHooks.h"

namespace {
WalletHooks defaults;
WalletHooks* installed = &defaults;
}  // namespace

WalletHooks& WalletHooks::Get() { return *installed; }
void WalletHooks::Install(WalletHooks* hooks) { installed = hooks ? hooks : &defaults; }
