#pragma once
// The linking game's first-time tutorial: the two cards of the first pair and the drag line are
// lifted above its dimming, and a finger drags a line from one to the other until the player
// links them.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Entry;
class LigatureControl;

class LigatureGuide : public engine::Component {
    ORVANTA_COMPONENT(LigatureGuide)
public:
    static constexpr double kShowAfter = 0.4;

    engine::Handle<LigatureControl> Lc;
    engine::Handle<engine::Image> Finger, Line;
    engine::Handle<engine::Text> Tip;
    engine::Handle<engine::GameObject> GameLine;
    engine::Handle<Entry> LeftEntry, RightEntry;

    void fields(engine::Fields& f) override { f("Finger", Finger)("Line", Line)("Tip", Tip); }

    void Guide(LigatureControl& game);
    void FingerAnim();
    void SetViewData();
    // Puts the lifted cards and line back and removes the tutorial.
    void Over();

private:
    struct Lifted {
        engine::Handle<engine::GameObject> object, parent;
        int sibling = 0;
    };
    void Lift(engine::GameObject& object);
    engine::Task ShowLater();
    std::vector<Lifted> lifted_;
};
