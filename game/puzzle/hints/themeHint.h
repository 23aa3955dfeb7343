#pragma once
// The hint token that flies to a revealed cell on the theme boards, and the particles that burst
// on the cell when its letter lands (classic board).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"

class themeHint : public engine::Component {
    ORVANTA_COMPONENT(themeHint)
public:
    static inline float size = 120;   // the board's cell size
    static inline std::string Value;  // the letter of the running hint
    engine::Handle<engine::Image> im;

    void fields(engine::Fields& f) override { f("im", im); }
    void Start() override;
};

class hintScal : public engine::Component {
    ORVANTA_COMPONENT(hintScal)
public:
    float size = 83;
    engine::Handle<engine::GameObject> lizi1, lizi2;

    void fields(engine::Fields& f) override { f("size", size)("lizi1", lizi1)("lizi2", lizi2); }
    void Start() override;

private:
    engine::Task vanish();
};
