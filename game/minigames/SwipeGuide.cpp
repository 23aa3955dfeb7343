/*
 * Runs the first-time lesson of the swipe game on a live row. Guide fills the row with the centred
 * guide word and starts the Rush coroutine, which speeds up the tweens for a moment, then lifts
 * the row above the dimming, pauses the game and has FingerAnim loop a finger over the word. Over
 * hands the row back and destroys the guide, relying on the parent and sibling index that Rush
 * saved.
 */
#include "game/minigames/SwipeGuide.h"

#include <array>

#include "engine/Engine.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/UITweens.h"
#include "game/core/state/ShareClass.h"
#include "game/core/util/WordText.h"
#include "game/minigames/GuideFinger.h"
#include "game/minigames/SwipeControl.h"
#include "game/minigames/WordLine.h"

namespace {
constexpr std::array<std::string_view, 9> kGuideWords{"HELLO", "HALLO", "JOUER", "CIAO", "JUGAR",
                                                      "HALLO", "",      "JOGAR", "GRAĆ"};
}  // namespace

std::string_view SwipeGuide::GuideStr(int language) {
    // Index 6 holds an empty word and an index outside the table gives an empty view; either way
    // guideLen becomes 0 and FingerAnim does nothing.
    if (language < 0 || size_t(language) >= kGuideWords.size()) return {};
    return kGuideWords[size_t(language)];
}

void SwipeGuide::Guide(WordLine& row) {
    GuideWord = &row;
    const std::string word(GuideStr(ShareClass::languenow));
    row.Init(word, true);
    guideLen = int(quelt::utils::WordText::ToCodePoints(word).size());
    if (Line) Line->rectTransform().sizeDelta = {150.f * float(guideLen) - 150, 40};
    for (auto* part : {Finger.get(), Line.get(), BG.get()})
        if (part) part->gameObject().SetActive(false);
    gameObject().SetActive(true);
    StartCoroutine(Rush());
}

engine::Task SwipeGuide::Rush() {
    // The rows rush up for a moment so the screen fills before the tutorial stops it.
    engine().tweens().setTimeScale(kRushScale);
    co_await engine::WaitSeconds{kRushSeconds};
    engine().tweens().setTimeScale(1);
    auto* row = GuideWord.get();
    auto* game = SwipeControl::Instance.get();
    // Row or game may have gone during the wait; the time scale is already back to 1 here.
    if (!row || !game) co_return;
    row->Unlock();
    for (auto* part : {Finger.get(), Line.get(), BG.get()})
        if (part) part->gameObject().SetActive(true);
    // Saved before setParent changes them, since Over needs both to restore the row.
    WrorOriParent = row->gameObject().parent();
    oriSibling = row->gameObject().siblingIndex();
    row->gameObject().setParent(BG ? &BG->gameObject() : &gameObject(), true);
    game->Pause();
    // Nothing moves, yet row 0 takes presses.
    game->isPause = false;
    FingerAnim();
}

void SwipeGuide::FingerAnim() {
    auto* row = GuideWord.get();
    if (!row || !Finger || !Line || guideLen < 1) return;
    // Same centring as WordLine::Offset: five letters start at key (7 - 5) / 2 = 1 and end at key
    // 5.
    const int offset = (WordLine::LetterCount - guideLen) / 2;
    auto* first = row->KeyAt(offset);
    auto* last = row->KeyAt(offset + guideLen - 1);
    if (!first || !last) return;
    const engine::Vec2 from = first->rectTransform().position(), to = last->rectTransform().position();
    auto restartLine = [line = Line, from] {
        if (!line) return;
        line->rectTransform().setPosition(from);
        line->rectTransform().localScale = {0, 1};
    };
    engine().tweens().play(GuideFinger::Loop(
        *Finger, *Line, from, to, engine::tweenScaleX(Line->rectTransform(), 1, GuideFinger::kSlideSeconds),
        restartLine));
}

void SwipeGuide::Over() {
    // An empty WrorOriParent means that the row was not moved. A moved row has to leave first, as
    // it may hang under the object destroyed below.
    if (GuideWord && WrorOriParent) {
        GuideWord->gameObject().setParent(WrorOriParent.get(), true);
        GuideWord->gameObject().setSiblingIndex(oriSibling);
    }
    engine().Destroy(&gameObject());
}

void SwipeGuide::OnDestroy() {
    // Leaving during the rush must not leave every tween of the game running fast.
    engine().tweens().setTimeScale(1);
}
