#pragma once
// The misspelled-word game's first-time tutorial: the mole with the misspelled word is lifted
// above the dimming and its hammer swings until the player hits it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/task/Task.h"

class MoleCtrl;

class MoleGuide : public engine::Component {
    ORVANTA_COMPONENT(MoleGuide)
public:
    engine::Handle<MoleCtrl> Mole;
    engine::Handle<engine::GameObject> oriParent;
    int oriSibling = 0;

    void Guide(MoleCtrl& mole);
    void Over();

private:
    engine::Task SwingLater();
};
