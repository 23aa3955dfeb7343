/*
 * Waits a moment, then borrows the first pair of cards and the drag line from the linking game and
 * loops a finger between them. Lift notes in lifted_ where each borrowed object came from, and
 * Over reads that list to undo it before the tutorial goes.
 */
#include "game/minigames/LigatureGuide.h"

#include "engine/Engine.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/UITweens.h"
#include "game/minigames/DataManager.h"
#include "game/minigames/GuideFinger.h"
#include "game/minigames/LigatureControl.h"

void LigatureGuide::Guide(LigatureControl& game) {
    Lc = &game;
    // Every tutorial shows the same first pairs.
    DataManager::ResetGuides();
    StartCoroutine(ShowLater());
}

engine::Task LigatureGuide::ShowLater() {
    co_await engine::WaitSeconds{kShowAfter};
    FingerAnim();
}

void LigatureGuide::Lift(engine::GameObject& object) {
    // Parent and sibling index are read before setParent, which changes both.
    lifted_.push_back({&object, object.parent(), object.siblingIndex()});
    object.setParent(&gameObject(), true);
}

void LigatureGuide::SetViewData() {
    // With the game gone after the wait, both entries stay null and FingerAnim stops before it
    // builds the loop.
    if (!Lc) return;
    LeftEntry = Lc->GetLeftFirstEntry();
    RightEntry = Lc->GetRightFirstEntry();
    if (Tip) Tip->text = LigatureControl::Instruction(LigatureControl::isSynonyms);
    GameLine = Lc->Line;
    for (auto* card : {LeftEntry.get(), RightEntry.get()}) {
        if (!card) continue;
        card->Lock = false;
        Lift(card->gameObject());
    }
    if (GameLine) Lift(*GameLine);
    // The finger stays above the lifted cards.
    if (Finger) Finger->gameObject().SetAsLastSibling();
}

void LigatureGuide::FingerAnim() {
    gameObject().SetActive(true);
    SetViewData();
    if (!LeftEntry || !RightEntry || !Finger || !Line) return;
    const engine::Vec2 from = LeftEntry->GetHolePos(), to = RightEntry->GetHolePos();
    auto& line = Line->rectTransform();
    LigatureControl::Stretch(line, from, to, LigatureControl::kLineThickness);
    // Read before restartLine can set the width to 0, as the tween must grow the line back to this
    // length.
    const float length = line.sizeDelta.x;
    auto restartLine = [line = Line, from, to] {
        if (!line) return;
        LigatureControl::Stretch(line->rectTransform(), from, to, LigatureControl::kLineThickness);
        line->rectTransform().sizeDelta.x = 0;
    };
    engine().tweens().play(GuideFinger::Loop(
        *Finger, *Line, from, to,
        engine::tweenSize(line, {length, LigatureControl::kLineThickness}, GuideFinger::kSlideSeconds),
        restartLine));
}

// With two cards of one parent at 2 and 5, the second is recorded at 4, since the first has
// already left. Putting it back at 4 and then the first at 2 moves it to 5 again.
void LigatureGuide::Over() {
    // Back in reverse order, so each sibling index is the one it had.
    for (auto it = lifted_.rbegin(); it != lifted_.rend(); ++it) {
        auto& lift = *it;
        if (!lift.object || !lift.parent) continue;
        lift.object->setParent(lift.parent.get(), true);
        lift.object->setSiblingIndex(lift.sibling);
    }
    lifted_.clear();
    // Comes last, because the lifted objects are children of this one until the loop has moved
    // them.
    engine().Destroy(&gameObject());
}
