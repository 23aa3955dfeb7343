#pragma once
// Counts seconds of play while the interface is in English, and the seconds spent on the
// current level for the skip-level offer. Both are stored when the app is paused and when the
// component goes.
#include "engine/core/Component.h"

class jiluActivetime : public engine::Component {
    ORVANTA_COMPONENT(jiluActivetime)
public:
    static inline int totaltime = 0;

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void save() const;

    bool ticking_ = false;
    double sinceTick_ = 0;
};
