#pragma once
// One entry of the mini-game chooser: open, or locked with the level that unlocks it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class MiniGameSelectItem : public engine::Component {
    ORVANTA_COMPONENT(MiniGameSelectItem)
public:
    int Index = 0;  // the entry's place in the unlock-level list
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Text> LockText;
    engine::Handle<engine::GameObject> LockGo, Subhead;
    engine::Handle<engine::Button> Btn;
    bool isLock = false;

    void fields(engine::Fields& f) override {
        f("Index", Index)("canvasGroup", canvasGroup)("LockText", LockText)("LockGo", LockGo)(
            "Subhead", Subhead)("Btn", Btn);
    }

    // Locked until `unlockLevel`.
    void Lock(int unlockLevel);
    void Unlock();
};
