#pragma once
// The board's pools of grid cells and wheel keys, so that levels reuse them instead of making
// and destroying objects. The templates are inactive objects of the board scene.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"

class KeyParent;
class ValueParent;

class valueKeyarry : public engine::Component {
    ORVANTA_COMPONENT(valueKeyarry)
public:
    engine::Handle<engine::GameObject> keyPanl;
    engine::Handle<engine::GameObject> valuePanl;
    engine::Handle<engine::GameObject> Keybtn;
    engine::Handle<engine::GameObject> Valuebtn_;
    std::vector<engine::Handle<KeyParent>> keylist;
    std::vector<engine::Handle<ValueParent>> Valuelist;

    static inline engine::Handle<valueKeyarry> single;

    void fields(engine::Fields& f) override;
    void Awake() override { single = this; }

    ValueParent* Getvbtn();
    void clearV(ValueParent* cell);
    KeyParent* Getkbtn();
    void clearK(KeyParent* key);
};
