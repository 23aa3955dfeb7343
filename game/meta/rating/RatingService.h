#pragma once
// The rating request, the quit panel and the update reminder.

class RatingService {
public:
    virtual ~RatingService() = default;

    virtual void OpenQuit() = 0;
    // The home chain after the hint-discount offer: the update reminder, with the gift or the
    // login box after it; true when it opened a panel.
    virtual bool gxts() = 0;
    // The rating request: opens when due (true); and whether one is pending.
    virtual bool OpenRate() = 0;
    virtual bool RatePending() const = 0;
};
