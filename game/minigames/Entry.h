#pragma once
// A word card of the linking game. A press starts a link from it; while the finger is held,
// entering a card of the other column makes it the link's end, leaving it drops it again.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/EventHandlers.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Text.h"

class Entry : public engine::Component,
              public engine::IPointerDownHandler,
              public engine::IPointerEnterHandler,
              public engine::IPointerExitHandler {
    ORVANTA_COMPONENT(Entry)
public:
    static constexpr double kDealSeconds = 0.3;

    engine::Handle<engine::Text> wordText;
    engine::Handle<engine::GameObject> Hole, Tick, Light;
    bool isLeft = true;
    bool isComplete = false;
    bool Lock = false;
    // The pair the card's word belongs to in this turn; -1 for a card without a word.
    int Index = -1;

    void fields(engine::Fields& f) override {
        f("wordText", wordText)("Hole", Hole)("Tick", Tick)("Light", Light)("isLeft", isLeft);
    }

    // Shrinks away, takes its word (or hides when `hide`), and grows back.
    void Init(const std::string& word, int index, bool hide);
    // Linked: it takes no more presses; a right card shows its tick.
    void Compete();
    // Highlight off.
    void Reset();
    void Highlight(bool on);
    // Where ropes and lines attach, in canvas-root coordinates.
    engine::Vec2 GetHolePos() const;
    bool Takes() const;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
};
