#pragma once
// The rating request, the quit panel and the update reminder as the rest of the game reaches them.
#include "game/meta/rating/RatingService.h"

class Rating : public RatingService {
public:
    void OpenQuit() override;
    bool gxts() override;
    bool OpenRate() override;
    bool RatePending() const override;
};
