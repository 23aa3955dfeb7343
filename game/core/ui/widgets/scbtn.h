#pragma once
// A button that swaps its picture while held and lights its own backdrop.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Image.h"
#include "game/core/ui/widgets/buttonevent.h"

class scbtn : public buttonevent {
    ORVANTA_COMPONENT(scbtn)
public:
    engine::Handle<engine::Image> btn;
    std::vector<std::string> btnspr;  // normal, pressed
    engine::Handle<engine::Image> selfim;  // found when started
    engine::Color a{1, 1, 1, 0.01f};

    void fields(engine::Fields& f) override { f("btn", btn)("btnspr", btnspr)("a", a); }
    void Start() override { selfim = gameObject().GetComponent<engine::Image>(); }
    void OnPointerDown() override;
    void OnPointerUp() override;

private:
    void show(size_t sprite, engine::Color backdrop);
};
