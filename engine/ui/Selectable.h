#pragma once
// Base of the widgets a player operates (button, scrollbar, input field): they take input only
// while interactable themselves and inside canvas groups that are interactable.
#include "engine/core/Component.h"
#include "engine/serial/Fields.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable = true;

    void fields(Fields& f) override { f("interactable", interactable); }
    bool IsInteractable() const;
};

}  // namespace engine
