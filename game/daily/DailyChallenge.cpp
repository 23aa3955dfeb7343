/*
 * Opens the daily invitation and reports whether DailyOpen returned anything.
 */
#include "game/daily/DailyChallenge.h"

#include "game/daily/DailyOpen.h"

bool DailyChallenge::OpenInvitation() {
    return DailyOpen::Open() != nullptr;
}
