/*
 * Forwards each call of the rating service to the static entry point of the panel concerned and
 * keeps no state itself.
 */
#include "game/meta/rating/Rating.h"

#include "game/meta/rating/gengxpanl.h"
#include "game/meta/rating/quitPanl.h"
#include "game/meta/rating/rate.h"

void Rating::OpenQuit() {
    quitPanl::open();
}

bool Rating::gxts() {
    return gengxpanl::gxts();
}

bool Rating::OpenRate() {
    return rate::isRate();
}

bool Rating::RatePending() const {
    return rate::willrate;
}
