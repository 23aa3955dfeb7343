#pragma once
// The debug lines of test mode and their on-screen log. Outside test mode nothing is collected
// and the log switches itself off.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "game/core/devtools/cheshiEvent.h"

class testEvent : public engine::Component {
    ORVANTA_COMPONENT(testEvent)
public:
    static inline std::vector<std::string> strlist;
    static inline engine::Handle<testEvent> single;

    engine::Handle<cheshiEvent> panel;

    void fields(engine::Fields& f) override { f("panel", panel); }
    void Awake() override;
    void OnDestroy() override;

    static void Gaevent(std::string_view str);
};
