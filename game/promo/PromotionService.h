#pragma once
// The promotion tiles of sibling apps on the level-complete panel.
class PromotionService {
public:
    virtual ~PromotionService() = default;
    // Shows the tiles; how many were shown (0: none to show).
    virtual int PushItems() = 0;
    virtual void PullItems() = 0;
};
