/*
 * Runs the swipe game: rows of letter keys climb the screen again and again, and a drag along a
 * row takes its keys one by one. SetLineParent begins a swipe at the pressed key, Update then
 * feeds the pointer to ZonedWord, which takes or gives back keys, and to ZonedLine, which draws
 * the stroke; on release the pressed row is judged. The swipe's state is lastKey, oriKey, ZonedDir
 * and the two x marks, where a null lastKey means that no swipe is under way. Pause and Play must
 * stop and start the climbs, the turn timer and isPause together.
 */
#include "game/minigames/SwipeControl.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UITweens.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/minigames/BestScoreKeys.h"
#include "game/minigames/DataManager.h"

namespace {
constexpr double kTipFadeSeconds = 6;
constexpr float kLineHeight = 40;
}  // namespace

void SwipeControl::fields(engine::Fields& f) {
    MiniGameCtrl::fields(f);
    f("WordLineRoot", WordLineRoot)("RowTemplate", RowTemplate)("Line", Line)("Tip", Tip)("GuideView",
                                                                                          GuideView);
}

std::string SwipeControl::BestScoreKey() const {
    return BestScoreKeys::SwipeBestScore();
}

void SwipeControl::Start() {
    Instance = this;
    if (RowTemplate) RowTemplate->SetActive(false);
    if (Line) Line->SetActive(false);
    Init();
    // Init can end without rows or timers when the words are not ready, so the tutorial is
    // considered only in a game that is running.
    if (IsOver() || GameContext::prefs().HasKey(PrefKeys::SwipeGuide.name)) return;
    if (!GuideView || WordLineList.empty() || SwipeGuide::GuideStr(ShareClass::languenow).empty()) {
        engine::Log::warning("Swipe", "no tutorial for this language; the game starts without it");
        return;
    }
    isGuide = true;
    GuideView->Guide(*WordLineList[0]);
    PauseTurnTimer();
    isPause = true;
    // Rows are locked until GuideOver unlocks them and lets the game run on.
    for (auto& row : WordLineList)
        if (row) row->Lock();
}

void SwipeControl::Init() {
    WordLine::SetCharStore();
    Type = MiniGameType::Swipe;
    const bool ready = DataManager::Init();
    if (!StartFrame(ready, DataManager::LastError())) return;
    TimeTurn();
    TimeStart();
    WordInit();
    if (Tip)
        engine().tweens().play(engine::tweenAlpha(*Tip, 0, kTipFadeSeconds).SetEase(engine::Ease::Linear));
}

void SwipeControl::WordInit() {
    if (!RowTemplate || !WordLineRoot) return;
    for (int i = 0; i < kRows; ++i) {
        auto* copy = engine().Instantiate(*RowTemplate, WordLineRoot.get());
        auto* row = copy ? copy->GetComponent<WordLine>() : nullptr;
        if (!row) {
            engine::Log::error("Swipe", "the row template has no WordLine");
            return;
        }
        copy->SetActive(true);
        copy->setName(std::to_string(i));
        row->index = i;
        row->Init(DataManager::RandWordLimit(), false);
        WordLineList.emplace_back(row);
        row->rectTransform().anchoredPosition = StartPos;
        // A row waiting for its first climb is not drawn: the waiting rows would pile up below
        // the one on its way.
        if (i > 0) copy->SetActive(false);
        // Row i sets off i seconds after the first, so row 3 waits three seconds. This spaces the
        // rows out.
        Climb(*row, i);
    }
}

// One row object is used over and over: at the top it takes a new word, returns to StartPos and
// climbs again with no delay. As all climbs last equally long, the spacing from the first delays
// is kept.
void SwipeControl::Climb(WordLine& row, double delay) {
    auto& rect = row.rectTransform();
    row.climb = engine().tweens().play(
        engine::tweenAnchorPos(rect, EndPos, kClimbSeconds)
            .SetEase(engine::Ease::Linear)
            .SetDelay(delay)
            .OnStart([line = engine::Handle<WordLine>(&row)] {
                if (line) line->gameObject().SetActive(true);
            })
            .OnComplete([self = engine::Handle<SwipeControl>(this), line = engine::Handle<WordLine>(&row)] {
                if (!self || !line) return;
                // A swipe on a row that leaves the top is dropped with it.
                if (self->lastKey && self->lastKey->wordLine.get() == line.get()) self->CancelSwipe();
                line->Init(DataManager::RandWordLimit(), false);
                line->rectTransform().anchoredPosition = StartPos;
                self->Climb(*line, 0);
                // A new tween runs by itself, so it has to be stopped here if the game is paused.
                if (self->isPause) line->climb.Pause();
            }));
}

// Only the swipe is forgotten; keys already taken stay as they are, for Judge to look at. With
// lastKey null, further pointer moves take no keys.
void SwipeControl::CancelSwipe() {
    if (Line) Line->SetActive(false);
    lastKey.reset();
    ZonedDir = 0;
}

void SwipeControl::Update() {
    MiniGameCtrl::Update();
    auto& input = engine().input();
    if (input.GetMouseButtonUp(0)) {
        CancelSwipe();
        for (auto& row : WordLineList) {
            if (!row || !row->Press) continue;
            // Cleared before judging, so one release judges a row once.
            row->Press = false;
            if (row->Judge()) AddPooledScore(150, 1.5);
        }
    }
    if (input.GetMouseButton(0) && WordLineRoot) {
        auto at = engine::RectTransformUtility::screenPointToLocal(WordLineRoot->rectTransform(),
                                                                   input.mousePosition());
        if (!at) return;
        // At most one key is taken or given back per frame; a fast drag catches up over the next
        // frames while the button is held.
        if (lastKey) ZonedWord(at->x);
        ZonedLine(at->x);
    }
}

// Pointer positions in WordLineRoot are compared directly with key positions in a row, so the two
// must share the same horizontal origin and scale. firstX stays at the pressed key, while lastX
// moves along with the keys taken.
void SwipeControl::SetLineParent(SwipeKeyBtn& key) {
    if (Line && key.wordLine) {
        Line->SetActive(true);
        Line->setParent(&key.wordLine->gameObject());
        Line->SetAsLastSibling();
        Line->rectTransform().anchoredPosition = {key.rectTransform().anchoredPosition.x, 0};
    }
    firstX = lastX = key.rectTransform().anchoredPosition.x;
    lastKey = &key;
    oriKey = &key;
    ZonedDir = 0;
    ZonedLine(firstX);
}

// The width cannot be negative, so a leftward stroke is turned round instead: dx = -120 gives
// width 120 at rotation 180.
void SwipeControl::ZonedLine(float x) {
    if (!Line) return;
    const float dx = x - firstX;
    auto& rect = Line->rectTransform();
    rect.localRotation = dx < 0 ? 180.f : 0.f;
    rect.sizeDelta = {std::abs(dx), kLineHeight};
}

// Measures from the last taken key, not from the pressed one. Once a direction is set, moving on
// needs kTakeAt and moving back kGiveBackAt; while it is 0, kTakeAt either way decides it.
void SwipeControl::ZonedWord(float x) {
    const float dx = x - lastX;
    switch (ZonedDir) {
        case -1:
            if (dx >= kGiveBackAt)
                UndoZonedLeft();
            else if (dx <= -kTakeAt)
                LeftZoned();
            break;
        case 1:
            if (dx >= kTakeAt)
                RightZoned();
            else if (dx <= -kGiveBackAt)
                UndoZonedRight();
            break;
        default:
            if (dx >= kTakeAt)
                RightZoned();
            else if (dx <= -kTakeAt)
                LeftZoned();
    }
}

void SwipeControl::RightZoned() {
    Zoned(1);
}

void SwipeControl::LeftZoned() {
    Zoned(-1);
}

void SwipeControl::UndoZonedRight() {
    UndoZoned(1);
}

void SwipeControl::UndoZonedLeft() {
    UndoZoned(-1);
}

// The direction is set even if no key can be taken. A used or absent key blocks the swipe: lastKey
// and lastX stay, and the keys beyond it are not reached. lastX moves by a whole key step rather
// than to the pointer, so no error adds up.
void SwipeControl::Zoned(int step) {
    if (!lastKey || !lastKey->wordLine) return;
    if (ZonedDir == 0) ZonedDir = step;
    auto* next = lastKey->wordLine->KeyAt(lastKey->col() + step);
    if (!next || next->isUsed) return;
    lastKey = next;
    next->LineationDispose();
    lastX += kKeyStep * float(step);
}

void SwipeControl::UndoZoned(int step) {
    if (!lastKey || !lastKey->wordLine) return;
    // Nothing was taken in this direction (the next key had vanished): the swipe is undecided
    // again, and the pressed key stays.
    if (lastKey.get() == oriKey.get()) {
        ZonedDir = 0;
        return;
    }
    // Pressed at column 2 and swiped right to 4, moving back gives up 4, then 3. Reaching column 2
    // sets ZonedDir to 0, so the swipe may now go left; the pressed key itself is never given
    // back.
    lastX -= kKeyStep * float(step);
    lastKey->Undo();
    if (auto* back = lastKey->wordLine->KeyAt(lastKey->col() - step)) {
        lastKey = back;
        if (back == oriKey.get()) ZonedDir = 0;
    }
}

void SwipeControl::Pause() {
    for (auto& row : WordLineList)
        if (row) row->climb.Pause();
    PauseTurnTimer();
    isPause = true;
}

void SwipeControl::Play() {
    for (auto& row : WordLineList)
        if (row) row->climb.Play();
    ResumeTurnTimer();
    isPause = false;
}

void SwipeControl::OnOverlay(bool shown) {
    // After the end, closing an overlay must not set the rows climbing again.
    if (IsOver()) return;
    if (shown)
        Pause();
    else
        Play();
}

void SwipeControl::BeforeGameOver() {
    Pause();
    engine::Log::debug("Swipe", "GameOver");
    // The game has one fixed timer: every run of hearts is a minute of play.
    Time = 60 * (RewardNum + 1);
}

// Play undoes the Pause from BeforeGameOver. No new rows are made here; the existing ones climb on
// from where they stopped.
void SwipeControl::ReStart() {
    MiniGameCtrl::ReStart();
    Play();
}

void SwipeControl::GuideOver() {
    if (!isGuide) return;
    for (auto& row : WordLineList)
        if (row) row->Unlock();
    isGuide = false;
    Play();
    if (GuideView) GuideView->Over();
}

void SwipeControl::OnDestroy() {
    // Cleared only if it still points here, so a newer control that has already taken the place
    // keeps it.
    if (Instance.get() == this) Instance.reset();
    MiniGameCtrl::OnDestroy();
}
