/*
 * Moves the tutorial's mole under the guide's own object, starts its hammer a second later, and in
 * Over returns it to its old parent.
 */
#include "game/minigames/MoleGuide.h"

#include "engine/task/Awaitables.h"
#include "game/minigames/MoleCtrl.h"

void MoleGuide::Guide(MoleCtrl& mole) {
    Mole = &mole;
    gameObject().SetActive(true);
    oriParent = mole.gameObject().parent();
    oriSibling = mole.gameObject().siblingIndex();
    mole.gameObject().setParent(&gameObject(), true);
    StartCoroutine(SwingLater());
}

engine::Task MoleGuide::SwingLater() {
    co_await engine::WaitSeconds{1};
    if (Mole) Mole->HammerAnimForGuide();
}

void MoleGuide::Over() {
    if (Mole && oriParent) {
        Mole->gameObject().setParent(oriParent.get(), true);
        // Set after the parent, since the index counts among that parent's children.
        Mole->gameObject().setSiblingIndex(oriSibling);
    }
    gameObject().SetActive(false);
}
