#pragma once
// Base of the game's pressable widgets: the five pointer events each run their own virtual
// operation, which invokes that event's list of actions (without the pointer data). Subclasses
// override the operations to add behaviour.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/EventHandlers.h"

class buttonevent : public engine::Component,
                    public engine::IPointerClickHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler,
                    public engine::IPointerUpHandler {
    ORVANTA_COMPONENT(buttonevent)
public:
    engine::Event<> onPointerDown, onPointerUp, onPointerEnter, onPointerClick, onPointerExit;

    void OnPointerClick(engine::PointerEventData&) final { OnPointerClick(); }
    void OnPointerDown(engine::PointerEventData&) final { OnPointerDown(); }
    void OnPointerEnter(engine::PointerEventData&) final { OnPointerEnter(); }
    void OnPointerExit(engine::PointerEventData&) final { OnPointerExit(); }
    void OnPointerUp(engine::PointerEventData&) final { OnPointerUp(); }

    virtual void OnPointerClick() { onPointerClick.raise(); }
    virtual void OnPointerExit() { onPointerExit.raise(); }
    virtual void OnPointerEnter() { onPointerEnter.raise(); }
    virtual void OnPointerUp() { onPointerUp.raise(); }
    virtual void OnPointerDown() { onPointerDown.raise(); }

    // Removes every action from all five lists.
    void ClearEvent();
};

// A pressable widget with nothing of its own.
class btnOnclick : public buttonevent {
    ORVANTA_COMPONENT(btnOnclick)
};
