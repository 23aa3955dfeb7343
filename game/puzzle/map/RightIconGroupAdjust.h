#pragma once
// The right-hand icon column of the theme home: the mini-game icon only in languages that have
// mini games, the sibling-app icon only for players without a store purchase. The column stays
// invisible for its first 0.2 seconds, until both have been decided.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"

class RightIconGroupAdjust : public engine::Component {
    ORVANTA_COMPONENT(RightIconGroupAdjust)
public:
    static constexpr double kShowDelay = 0.2;

    engine::Handle<engine::CanvasGroup> rightCavGroup;
    engine::Handle<engine::GameObject> MiniGameIconRect;
    engine::Handle<engine::GameObject> recommendIconRect;

    void fields(engine::Fields& f) override {
        f("rightCavGroup", rightCavGroup)("MiniGameIconRect", MiniGameIconRect)("recommendIconRect", recommendIconRect);
    }
    void Start() override;

    void MiniGameBtnState();
    void ChangedRightIconState();

private:
    engine::Task showColumn();
    void refresh();
    engine::Subscription changed_, rightIcon_;
};
