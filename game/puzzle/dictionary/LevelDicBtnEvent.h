#pragma once
// On the buttons inside the level's dictionary: a press there is not the start of a swipe.
#include "engine/core/Component.h"
#include "engine/input/EventHandlers.h"
#include "game/puzzle/dictionary/LevelDictionary.h"

class LevelDicBtnEvent : public engine::Component, public engine::IPointerDownHandler {
    ORVANTA_COMPONENT(LevelDicBtnEvent)
public:
    void OnPointerDown(engine::PointerEventData&) override { LevelDictionary::f = true; }
};
