#pragma once
// A light that sweeps across an element, snaps back and sweeps again after a pause, while shown.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"

class saoguang : public engine::Component {
    ORVANTA_COMPONENT(saoguang)
public:
    engine::Handle<engine::GameObject> guan;
    engine::Vec2 Startposition, endposition;  // anchored positions
    float finishtime = 1;
    float delay = 1;

    void fields(engine::Fields& f) override {
        f("guan", guan)("Startposition", Startposition)("endposition", endposition)("finishtime", finishtime)(
            "delay", delay);
    }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task sweeping();
};
