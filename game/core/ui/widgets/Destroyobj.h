#pragma once
// Removes its object a set time after it starts.
#include "engine/core/Component.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"

class Destroyobj : public engine::Component {
    ORVANTA_COMPONENT(Destroyobj)
public:
    float time = 1;

    void fields(engine::Fields& f) override { f("time", time); }
    void Start() override { StartCoroutine(later()); }

private:
    engine::Task later();
};
