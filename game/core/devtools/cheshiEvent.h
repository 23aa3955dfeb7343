#pragma once
// The test-mode log panel: the collected debug lines, in a body that folds open and shut.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Text.h"

class cheshiEvent : public engine::Component {
    ORVANTA_COMPONENT(cheshiEvent)
public:
    engine::Handle<engine::GameObject> body;
    engine::Handle<engine::Text> lines;

    void fields(engine::Fields& f) override { f("body", body)("lines", lines); }

    void Show(const std::vector<std::string>& strlist);
    void Fold() {
        if (body) body->SetActive(!body->activeSelf());
    }
};
