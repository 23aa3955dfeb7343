/*
 * Runs the turns of a game in which words in two columns are linked by dragging. WordInit locks
 * the cards and deals the pairs, and Inited places the cards and opens them shortly after. Update
 * then follows the pointer, draws the line and on release lets Judge choose between Correct,
 * Mistake and a plain reset. A finished or failed turn goes through NextTurnLater, which deals
 * again or ends the game. The selection and CloseIO are static and outlive the scene, so Start and
 * OnDestroy clear them.
 */
#include "game/minigames/LigatureControl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UITweens.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/minigames/BestScoreKeys.h"
#include "game/minigames/DataManager.h"

namespace {
constexpr float kSpacingThree = 100, kSpacingFour = 50;

std::string_view guideKey(bool synonyms) {
    return synonyms ? PrefKeys::SynonymsGuide.name : PrefKeys::AntonymGuide.name;
}
}  // namespace

void LigatureControl::fields(engine::Fields& f) {
    MiniGameCtrl::fields(f);
    f("Tip", Tip)("EntryRoot", EntryRoot)("Line", Line)("Cross", Cross)("GamePanel", GamePanel)(
        "LeftEntryList", LeftEntryList)("RightEntryList", RightEntryList)("RopeList", RopeList)("GuideView",
                                                                                                GuideView);
}

std::string LigatureControl::BestScoreKey() const {
    return BestScoreKeys::LigatureBestScore(isSynonyms);
}

std::string LigatureControl::Instruction(bool synonyms) {
    return synonyms ? "Link word to its <color=\"#FFD500\">SYNONYMS</color>"
                    : "Link word to its <color=\"#FFD500\">ANTONYM</color>";
}

// The selection is stored even when there is no controller or line to show it. A new line begins
// and ends at the card's hole, so it has length 0 until DrawLine stretches it.
void LigatureControl::SetFirstEntry(Entry* entry) {
    firstEntry_ = entry;
    auto* game = Instance.get();
    if (!game || !game->Line) return;
    game->Line->SetActive(entry != nullptr);
    if (entry) Stretch(game->Line->rectTransform(), entry->GetHolePos(), entry->GetHolePos(), kLineThickness);
}

// Clears the statics without touching the cards, unlike ClearSelect, which also resets the
// selected ones.
void LigatureControl::ForgetSelection() {
    firstEntry_.reset();
    SecondEntry.reset();
    Press = false;
    CloseIO = false;
}

// Takes world positions and converts them to the parent's space, because position and size are set
// there; under a scaled parent the length would otherwise be wrong. A distance of (30, 40) gives a
// length of 50 and a rotation of about 53 degrees.
void LigatureControl::Stretch(engine::RectTransform& rect, engine::Vec2 from, engine::Vec2 to, float height) {
    if (auto* parent = rect.gameObject().parent()) {
        const auto toLocal = parent->rectTransform().worldToLocal();
        from = toLocal.apply(from);
        to = toLocal.apply(to);
    }
    const engine::Vec2 dir = to - from;
    rect.setLocalPosition(from);
    rect.sizeDelta = {dir.length(), height};
    rect.localRotation = float(std::atan2(dir.y, dir.x) * 180 / std::numbers::pi);
}

// Keeps the left words in the first half of the list and the right words in the second. Pairs must
// come in the order i = 0, 1, 2, since the ranges assume 2 * i entries on entry.
void LigatureControl::Insert(std::vector<EntryContent>& content, const WordPair& pair, int i, bool guide,
                             std::mt19937& random) {
    if (guide) {
        // Three pairs end up as l2 l1 l0 r2 r1 r0. The right column is filled from the back, so r0
        // lands on its top card while l0 is the lowest on the left.
        content.insert(content.begin(), {pair.l, i});
        const size_t at = content.size() / 2 + 1;
        content.insert(content.begin() + std::ptrdiff_t(std::min(at, content.size())), {pair.r, i});
        return;
    }
    const int left = i == 0 ? 0 : std::uniform_int_distribution<int>(0, i - 1)(random);
    content.insert(content.begin() + left, {pair.l, i});
    // The left word is already in, so places 0 to i hold left words. For i = 2 the list has 5
    // entries and the right word goes to place 3, 4 or 5, behind them.
    const int right = std::uniform_int_distribution<int>(i + 1, 2 * i + 1)(random);
    content.insert(content.begin() + right, {pair.r, i});
}

void LigatureControl::Start() {
    Instance = this;
    ForgetSelection();
    Type = MiniGameType::Synonyms;
    if (Line) Line->SetActive(false);
    if (Cross) Cross->SetActive(false);
    for (auto& rope : RopeList)
        if (rope) rope->Hide();
    // Each variant has its own key, so having played one tutorial doesn't skip the other. This is
    // set before WordInit, which deals differently in the tutorial.
    isGuide = !GameContext::prefs().HasKey(guideKey(isSynonyms));
    if (Tip) Tip->text = Instruction(isSynonyms);
    const bool ready = isSynonyms ? DataManager::InitSynonyms() : DataManager::InitAntonym();
    if (!StartFrame(ready, DataManager::LastError())) return;
    WordInit();
    if (isGuide) {
        // In the tutorial TimeStart and TimeTurn are left to EndGuide, so its first link isn't
        // timed.
        LockEntry(true);
        if (GuideView) GuideView->Guide(*this);
    } else {
        TimeStart();
        TimeTurn();
    }
}

// Counts the turn when it is dealt, not when it is solved, so turns after a mistake, a lost heart
// or a restart also raise level and shorten the time: level 6 gives 12 - 2 = 10 seconds.
void LigatureControl::WordInit() {
    ++level;
    CompleteCount = 0;
    ClearSelect();
    // The old cards take no links while the new words are dealt; Inited opens them.
    LockEntry(true);
    // Before kFourPairsFrom threeWord keeps its initial true; from then on three and four pairs
    // are equally likely.
    if (level >= kFourPairsFrom) threeWord = std::uniform_int_distribution<int>(0, 99)(random_) < 50;
    TergetCount = threeWord ? 3 : 4;
    StartCoroutine(InitedLater());
    DeWeight.clear();
    entryContent.clear();
    for (int i = 0; i < TergetCount; ++i) {
        bool placed = false;
        for (int draw = 0; draw < kDrawTries && !placed; ++draw) {
            const auto pair = DataManager::GetWordPair(isSynonyms, isGuide);
            // Also in the tutorial: the file's first pairs may share a word (two cards saying
            // the same would make the link a guess), so such a pair gives way to the next one.
            if (DeWeight.count(pair.l) || DeWeight.count(pair.r) || pair.l == pair.r) continue;
            DeWeight.insert(pair.l);
            DeWeight.insert(pair.r);
            Insert(entryContent, pair, i, isGuide, random_);
            placed = true;
        }
        if (!placed) {
            ShowError("no " + std::to_string(TergetCount) + " pairs without a word twice could be drawn");
            return;
        }
    }
    // The cards use up a copy, left ones from the front and right ones from the back, and
    // entryContent stays whole. With 3 pairs, cards from the fourth row on find it empty and get
    // no text and index -1, which matches no pair.
    auto content = entryContent;
    for (size_t k = 0; k < LeftEntryList.size(); ++k) {
        if (LeftEntryList[k]) {
            if (content.empty()) {
                LeftEntryList[k]->Init("", -1, true);
            } else {
                LeftEntryList[k]->Init(content.front().str, content.front().Index, false);
                content.erase(content.begin());
            }
        }
        if (k < RightEntryList.size() && RightEntryList[k]) {
            if (content.empty()) {
                RightEntryList[k]->Init("", -1, true);
            } else {
                RightEntryList[k]->Init(content.back().str, content.back().Index, false);
                content.pop_back();
            }
        }
    }
    for (auto& rope : RopeList)
        if (rope) rope->Hide();
    if (Cross) Cross->SetActive(false);
}

engine::Task LigatureControl::InitedLater() {
    co_await engine::WaitSeconds{kInitedAfter};
    Inited();
}

// Runs kInitedAfter seconds after the deal. A popup may have opened in the meantime, so popupOpen_
// decides whether the turn starts paused and locked.
void LigatureControl::Inited() {
    if (!isGuide) {
        // A finished or lost turn paused the game; the new one plays unless a popup is open.
        isPause = popupOpen_;
        TimeTurn();
        LockEntry(popupOpen_);
    }
    // Also done in the tutorial, where the LockEntry call in Start had set CloseIO: releases are
    // judged again while the cards' own locks stay as they are.
    CloseIO = popupOpen_;
    PlaceCards(TergetCount == 3 ? kSpacingThree : kSpacingFour);
}

void LigatureControl::PlaceCards(float spacing) {
    // Rows of the dealt cards, centred in the card area; a card lifted by the tutorial keeps its
    // place because it is moved with its world position.
    const int rows = TergetCount;
    const float step = kCardSize.y + spacing;
    for (int k = 0; k < rows; ++k) {
        // Row 0 is the top one. Three rows with spacing 100 are 250 apart and lie at 250, 0 and
        // -250; four with spacing 50 are 200 apart and lie at 300, 100, -100 and -300.
        const float y = (float(rows - 1) / 2 - float(k)) * step;
        if (size_t(k) < LeftEntryList.size() && LeftEntryList[size_t(k)])
            LeftEntryList[size_t(k)]->rectTransform().anchoredPosition = {-kColumnX, y};
        if (size_t(k) < RightEntryList.size() && RightEntryList[size_t(k)])
            RightEntryList[size_t(k)]->rectTransform().anchoredPosition = {kColumnX, y};
    }
}

// Two locks work together here: Lock on each card, and CloseIO, which stops Update from judging a
// release.
void LigatureControl::LockEntry(bool state) {
    CloseIO = state;
    for (auto* list : {&LeftEntryList, &RightEntryList})
        for (auto& card : *list)
            if (card) card->Lock = state;
}

// Resets the cards before the handles are emptied, as they couldn't be reached afterwards. Passing
// no card to SetFirstEntry also hides the line.
void LigatureControl::ClearSelect() {
    if (auto* first = firstEntry_.get()) first->Reset();
    if (auto* second = SecondEntry.get()) second->Reset();
    SecondEntry.reset();
    SetFirstEntry(nullptr);
}

// Finds the left card of pair 0, or null if no card holds it; GetRightFirstEntry finds its
// partner.
Entry* LigatureControl::GetLeftFirstEntry() const {
    for (auto& card : LeftEntryList)
        if (card && card->Index == 0) return card.get();
    return nullptr;
}

Entry* LigatureControl::GetRightFirstEntry() const {
    for (auto& card : RightEntryList)
        if (card && card->Index == 0) return card.get();
    return nullptr;
}

void LigatureControl::Update() {
    MiniGameCtrl::Update();
    auto& input = engine().input();
    Press = input.GetMouseButton(0);
    // Judging comes before drawing. It empties the first selection, so no line is drawn for a link
    // that has just been settled.
    if (input.GetMouseButtonUp(0) && !CloseIO) Judge();
    if (firstEntry_ && Press) DrawLine();
}

void LigatureControl::DrawLine() {
    if (!Line) return;
    auto* first = firstEntry_.get();
    engine::Vec2 end;
    // The line snaps to the hole of a second selected card and follows the finger otherwise.
    if (auto* second = SecondEntry.get(); second && second != first) {
        end = second->GetHolePos();
    } else {
        // The finger's place in canvas-root coordinates.
        auto* parent = Line->parent();
        if (!parent) return;
        auto& space = parent->rectTransform();
        auto at = engine::RectTransformUtility::screenPointToLocal(space, engine().input().mousePosition());
        if (!at) return;
        // Back to world coordinates, which Stretch expects.
        end = space.localToWorld().apply(*at);
    }
    Stretch(Line->rectTransform(), first->GetHolePos(), end, kLineThickness);
}

// A release counts as an answer when two different cards from opposite columns are selected and
// neither is linked yet. Anything else, such as letting go over empty space, clears the selection
// and costs no heart.
void LigatureControl::Judge() {
    Entry* first = firstEntry_.get();
    Entry* second = SecondEntry.get();
    if (first && second && first != second && first->isLeft != second->isLeft && !first->isComplete &&
        !second->isComplete) {
        if (first->Index == second->Index)
            Correct();
        else
            Mistake();
        return;
    }
    ClearSelect();
}

// Runs inside the first correct link, so the tutorial's words become a normal turn and the
// remaining pairs are played against the clock. The stored key makes later starts skip the
// tutorial.
void LigatureControl::EndGuide() {
    isGuide = false;
    if (GuideView) GuideView->Over();
    LockEntry(false);
    GameContext::prefs().SetInt(guideKey(isSynonyms), 1);
    isPause = popupOpen_;
    TimeStart();
    TimeTurn();
}

void LigatureControl::Correct() {
    Entry* first = firstEntry_.get();
    Entry* second = SecondEntry.get();
    if (isGuide) EndGuide();
    PlaySound::Play(SoundEffect::Right);
    first->Compete();
    second->Compete();
    // CompleteCount is raised further down, so the first link of a turn takes rope 0.
    if (size_t(CompleteCount) < RopeList.size() && RopeList[size_t(CompleteCount)])
        RopeList[size_t(CompleteCount)]->Init(first->GetHolePos(), second->GetHolePos());
    ClearSelect();
    ++CompleteCount;
    AddPooledScore(150, 1.5);
    if (CompleteCount < TergetCount) return;
    PauseTurnTimer();
    // The last pair is linked: pause and locks hold until Inited opens the next turn.
    isPause = true;
    LockEntry(true);
    StartCoroutine(NextTurnLater(kNextTurnAfter, false));
}

// Takes the heart at once but delays the result, so that the cross and the wrong pair can be seen
// for kMistakeSeconds. Whether a heart is left decides between a new turn and the end of the game.
void LigatureControl::Mistake() {
    PlaySound::Play(SoundEffect::Wrong);
    CloseIO = true;
    const bool heartsLeft = HideNextHeart();
    if (Cross) {
        Cross->SetActive(true);
        auto& rect = Cross->rectTransform();
        rect.localScale = {0, 0};
        engine().tweens().play(engine::tweenScale(rect, 1.f, 0.3));
    }
    PauseTurnTimer();
    isPause = true;
    LockEntry(true);
    // The wrong pair stays marked; the line stops following the finger.
    firstEntry_.reset();
    SecondEntry.reset();
    if (Line) Line->SetActive(false);
    StartCoroutine(NextTurnLater(kMistakeSeconds, !heartsLeft));
}

engine::Task LigatureControl::NextTurnLater(double seconds, bool gameOverInstead) {
    co_await engine::WaitSeconds{seconds};
    if (gameOverInstead) {
        KillTurnTimer();
        GameOver();
    } else {
        WordInit();
    }
}

void LigatureControl::Pause() {
    PauseTurnTimer();
    isPause = true;
    LockEntry(true);
}

void LigatureControl::Play() {
    ResumeTurnTimer();
    isPause = false;
    if (!isGuide) LockEntry(false);
}

void LigatureControl::OnOverlay(bool shown) {
    // Noted even when the game is over, and read later by Inited and EndGuide, which may run while
    // the popup is still open.
    popupOpen_ = shown;
    if (IsOver()) return;
    if (shown)
        Pause();
    else
        Play();
}

// WordInit comes last because Play unlocks the cards, and they must be locked again until Inited
// has placed the new ones.
void LigatureControl::ReStart() {
    MiniGameCtrl::ReStart();
    Play();
    WordInit();
}

void LigatureControl::OnDestroy() {
    ForgetSelection();
    // Another controller may have registered itself before this one is destroyed, and its entry
    // must stay.
    if (Instance.get() == this) Instance.reset();
    MiniGameCtrl::OnDestroy();
}
