#pragma once
// A theme-board button drawn by two sprites: `sp` entry 1 while the pointer is pressed on it,
// entry 0 otherwise. Its touch area is its rectangle.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/EventHandlers.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Image.h"

class themebtn : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler {
    ORVANTA_COMPONENT(themebtn)
public:
    engine::Handle<engine::Image> im;
    std::vector<std::string> sp;  // up, down

    void fields(engine::Fields& f) override { f("im", im)("sp", sp); }
    void OnPointerDown(engine::PointerEventData&) override { show(1); }
    void OnPointerUp(engine::PointerEventData&) override { show(0); }

private:
    void show(size_t entry) {
        if (im && entry < sp.size() && !sp[entry].empty()) im->setSprite(sp[entry]);
    }
};
