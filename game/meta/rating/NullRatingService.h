#pragma once
// The rating, quit and update panels until they are built: none opens.
#include "game/core/util/NullService.h"
#include "game/meta/rating/RatingService.h"

class NullRatingService : public RatingService, public NullService {
public:
    NullRatingService() : NullService("Rating") {}
    void OpenQuit() override { Called("OpenQuit"); }
    bool gxts() override { return Called("gxts"), false; }
    bool OpenRate() override { return Called("OpenRate"), false; }
    bool RatePending() const override { return Called("RatePending"), false; }
};
