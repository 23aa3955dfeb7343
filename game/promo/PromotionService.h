#pragma once
// The promotion tiles of sibling apps on the level-complete panel.
class PromotionService {
public:
    virtual ~PromotionService() = default;
    // Shows the tiles; how many were shown, or -1 while there is nothing to show yet.
    virtual int PushItems() = 0;
    virtual void PullItems() = 0;
};
