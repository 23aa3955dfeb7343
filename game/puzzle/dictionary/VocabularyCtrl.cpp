/*
 * Lists the words of the levels reached so far in a scrolling grid that reuses a small set of
 * buttons. Collect extends a static word list, which survives leaving the scene, and setUp sizes
 * the content for the whole list but makes only enough buttons for the view and some spare rows.
 * As the player scrolls, OnValueChanged turns the distance into whole rows, and the two step
 * methods move buttons from one end of the window to the other. Both exits go through leave, which
 * acts once.
 */
#include "game/puzzle/dictionary/VocabularyCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/core/content/LanguageService.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/LevelProvider.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/BackKey.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/TransitionCtrl.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/board/Generalfunction.h"
#include "game/puzzle/finish/ReadChapter.h"
#include "game/puzzle/map/ThemeLevelOver.h"

using quelt::model::LevelManager;

namespace {
constexpr std::string_view kTag = "Vocabulary";
constexpr std::string_view kTitleText = "You have collected {0} / 10000 words";
constexpr int kTitleLimit = 10000;
// The newest row sits this far above the bottom of the view.
constexpr float kBottomRoom = 120;

bool isMarker(int k) {
    return std::ranges::find(VocabularyCtrl::lastWordIndexList, k) != VocabularyCtrl::lastWordIndexList.end();
}
}  // namespace

void VocabularyCtrl::fields(engine::Fields& f) {
    f("zhepanl", zhepanl)("viewport", viewport)("content", content)("wordBtn", wordBtn)("scroll", scroll)(
        "Title", Title)("backBtn", backBtn)("playBtn", playBtn)("BtnSprite", BtnSprite);
}

void VocabularyCtrl::Collect(int newestLevel) {
    // Another language's words are not this one's collection.
    if (collectedLanguage_ != ShareClass::languenow) {
        ListClear();
        collectedLanguage_ = ShareClass::languenow;
    }
    auto provider = LevelManager::GetLevelProvider();
    // loadedLevelIndex is left alone here, so a later call tries the same levels again.
    if (!provider) return;
    const int last = std::min(newestLevel, provider->GetTotalLevelCount());
    // Continues where the last call stopped: after a call with 20, a call with 23 reads just
    // levels 20, 21 and 22, and another with 23 reads none.
    for (int level = loadedLevelIndex; level < last; ++level) {
        const auto* combined = provider->GetLevel(level);
        if (!combined) continue;
        std::vector<std::string> words;
        for (const auto& item : combined->levelBean.PuzzleItems) words.push_back(item.puzzle);
        Generalfunction::cipaixu(words);
        for (size_t i = 0; i < words.size(); ++i) {
            // The marker goes where the next word lands: on the batch's last word, or, when that
            // one was collected before, on the next word collected later.
            if (i + 1 == words.size()) lastWordIndexList.push_back(int(wordList.size()));
            if (std::ranges::find(wordList, words[i]) == wordList.end()) wordList.push_back(words[i]);
        }
    }
    loadedLevelIndex = std::max(loadedLevelIndex, newestLevel);
}

// The three go together: markers are positions in wordList, and loadedLevelIndex tells which
// levels it already covers.
void VocabularyCtrl::ListClear() {
    wordList.clear();
    lastWordIndexList.clear();
    loadedLevelIndex = 0;
}

void VocabularyCtrl::Awake() {
    ShareClass::zhepanl = zhepanl;
    if (TransitionCtrl::instance) TransitionCtrl::instance->Separat();
}

void VocabularyCtrl::Start() {
    engine::Handle<VocabularyCtrl> self(this);
    if (backBtn)
        backBtn->onClick.add([self] {
            if (!self) return;
            // Played here and not in OnBackBtnClick, which the back key also calls.
            PlaySound::Play(SoundEffect::Click);
            self->OnBackBtnClick();
        });
    if (playBtn)
        playBtn->onClick.add([self] {
            if (self) self->OnPlayBtnClick();
        });
    if (scroll)
        scrolled_ = engine::Subscription(scroll->onValueChanged, [this](engine::Vec2) { OnValueChanged(); });
    setUp();
}

void VocabularyCtrl::setUp() {
    const int newest = LevelManager::GetLatestLevel();
    if (newest <= 0) return;
    // Comes before any button is made, as each one is given a colour below.
    WordBtn::InitSpriteState(BtnSprite);
    Collect(newest);
    const int N = int(wordList.size());
    wordCount = N;
    viewIndex_tail = N;
    if (Title) {
        auto pattern = Language::LanguageService::Instance().GetStringByKey(kTitleText, kTitleText);
        // Only the number in the title is capped: 10250 words read as 10000, while the grid keeps
        // them all.
        Title->text = engine::format(pattern, std::clamp(N, 0, kTitleLimit));
    }
    if (!content || !viewport || !wordBtn) {
        engine::Log::error(kTag, "the scene lacks its content, viewport or button template");
        return;
    }
    // The layout group supplies the measurements and is then switched off, because it would
    // otherwise put the reused buttons back in child order.
    if (auto* grid = content->GetComponent<engine::GridLayoutGroup>()) {
        left = grid->padding.left;
        right = grid->padding.right;
        top = grid->padding.top;
        bottom = grid->padding.bottom;
        cellSize = grid->cellSize;
        spacing = grid->spacing;
        // Positions are set by hand from here on.
        grid->setEnabled(false);
    }
    // The centre of the first cell: a cell of 200 by 80 with left padding 20 and top padding 10
    // gives (120, 50).
    start = {cellSize.x / 2 + left, cellSize.y / 2 + top};
    celly = cellSize.y + spacing.y;
    cellx = cellSize.x + spacing.x;
    // Row height is a divisor here and in OnValueChanged, so a zero or negative one stops the
    // setup before any button exists.
    if (celly <= 0) {
        engine::Log::error(kTag, "the word grid has no cell height");
        return;
    }
    auto& area = content->rectTransform();
    // The last column has no gap after it, hence one spacing less in width. The height counts the
    // full rows plus one, which holds the remainder: with 3 columns, 10 words need 3 + 1 rows.
    area.setSize(
        {cellx * FixedCount - spacing.x + left + right, celly * float(N / FixedCount + 1) + top + bottom});
    const float viewHeight = viewport->rectTransform().size().y;
    // The offset that brings the newest row into view: row height 100, 20 full rows, view height
    // 1000 and spacing 20 give 2000 - 860 = 1140. A short list would come out negative and stays
    // at 0.
    const engine::Vec2 end{
        0, std::max(0.f, celly * float(N / FixedCount) - (viewHeight - kBottomRoom - spacing.y))};
    area.anchoredPosition = end;
    StartCoroutine(scrollToEndAgain(end));

    // With a view of 1000, paddings of 40 in total and rows of 100, 9.6 rows fit; kSpareRows is
    // added and the sum rounded up. The spare rows let a button be moved while it is out of sight.
    const int rows = int(std::ceil((viewHeight - top - bottom) / celly + kSpareRows));
    const int B = std::min(N, FixedCount * rows);
    for (int j = 0; j < B; ++j) {
        engine::GameObject* made = engine().Instantiate(*wordBtn, content.get());
        made->SetActive(true);
        auto* button = made->GetComponent<WordBtn>();
        if (!button) {
            engine::Log::error(kTag, "the button template has no WordBtn");
            engine::Destroy(made);
            return;
        }
        // show recolours only on a change, so a new copy gets its first colour here.
        button->TurnGreen();
        btnList.emplace_back(button);
        // Filled backwards: button 0 holds the newest word.
        show(*button, N - 1 - j);
    }
    // The word indexes lie just outside the window. With 100 words and 30 buttons, words 70 to 99
    // are shown, wordIndex_head is 69 and wordIndex_tail 100. btnIndex_tail is the button with the
    // newest word shown, btnIndex_head the one with the oldest.
    viewIndex_head = N - 1 - B;
    btnIndex_tail = 0;
    btnIndex_head = B - 1;
    wordIndex_tail = N;
    wordIndex_head = N - 1 - B;
}

engine::Task VocabularyCtrl::scrollToEndAgain(engine::Vec2 position) {
    // Sets the position once more a frame later, so that a change made to it during the first
    // frame does not last. The content may be gone by then.
    co_await engine::NextFrame{};
    if (content) content->rectTransform().anchoredPosition = position;
}

engine::Vec2 VocabularyCtrl::cellPosition(int k) const {
    // With 3 columns, word 7 is in column 1 of row 2. y is negative because the buttons are
    // anchored to the top left corner and rows run downwards.
    return {start.x + cellx * float(k % FixedCount), -(start.y + celly * float(k / FixedCount))};
}

// k must be a valid index into wordList; the callers keep to that by testing the window's ends
// first.
void VocabularyCtrl::show(WordBtn& button, int k) {
    auto& rect = button.rectTransform();
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.anchoredPosition = cellPosition(k);
    button.setWord(wordList[size_t(k)]);
    const bool marker = isMarker(k);
    if (marker && !button.isRed) button.TurnRed();
    if (!marker && button.isRed) button.TurnGreen();
}

void VocabularyCtrl::OnValueChanged() {
    if (!content || btnList.empty()) return;
    const float y = content->rectTransform().anchoredPosition.y;
    if (isSetPos) {
        isSetPos = false;
        // The first event only sets the reference, two rows behind the real position. With rows of
        // 100 and y at 1140, lasty becomes 940, so the first row moves towards the start once y is
        // down to 840.
        lasty = y - 2 * celly;
        return;
    }
    // The cast drops the fraction, so less than a full row either way moves nothing and stays
    // counted in y - lasty.
    const int k = int((y - lasty) / celly);
    if (k == 0) return;
    if (y - lasty > 0) {
        for (int i = 0; i < std::abs(k) && wordIndex_tail < wordCount; ++i) {
            stepTowardsEnd();
            // Advances only with a row that was moved, so scrolling on past the last word does not
            // shift the reference.
            lasty += celly;
        }
    } else {
        for (int i = 0; i < std::abs(k) && wordIndex_head >= 0; ++i) {
            stepTowardsStart();
            lasty -= celly;
        }
    }
}

void VocabularyCtrl::stepTowardsEnd() {
    const int B = int(btnList.size());
    for (int i = 0; i < FixedCount && wordIndex_tail < wordCount; ++i) {
        // The button with the oldest word shown takes the next newer word.
        if (auto* button = btnList[size_t(btnIndex_head)].get()) show(*button, wordIndex_tail);
        ++wordIndex_tail;
        ++wordIndex_head;
        // The ring turns back by one, so the button just moved becomes the tail: with 30 buttons,
        // tail 0 becomes 29 and head 29 becomes 28. Adding B keeps the remainder from going
        // negative.
        btnIndex_tail = (btnIndex_tail - 1 + B) % B;
        btnIndex_head = (btnIndex_head - 1 + B) % B;
        ++viewIndex_tail;
        ++viewIndex_head;
    }
}

void VocabularyCtrl::stepTowardsStart() {
    const int B = int(btnList.size());
    for (int i = 0; i < FixedCount && wordIndex_head >= 0; ++i) {
        // The mirror step: the button with the newest word takes the next older one and becomes
        // the head, and the distance between the two word indexes stays at B + 1.
        if (auto* button = btnList[size_t(btnIndex_tail)].get()) show(*button, wordIndex_head);
        --wordIndex_tail;
        --wordIndex_head;
        btnIndex_tail = (btnIndex_tail + 1) % B;
        btnIndex_head = (btnIndex_head + 1) % B;
        --viewIndex_tail;
        --viewIndex_head;
    }
}

void VocabularyCtrl::Update() {
    if (leaving_) return;
    BackKey::Check(BackKeyGuards{}, [this] { OnBackBtnClick(); });
}

void VocabularyCtrl::OnBackBtnClick() {
    leave(false);
}

void VocabularyCtrl::OnPlayBtnClick() {
    PlaySound::Play(SoundEffect::Click);
    auto provider = LevelManager::GetLevelProvider();
    // With no level left to play, the theme-over panel opens and the scene stays. A missing
    // provider counts as having levels.
    if (provider && LevelManager::GetLatestLevel() >= provider->GetTotalLevelCount()) {
        ThemeLevelOver::Open();
        return;
    }
    ReadChapter::read();
    leave(true);
}

void VocabularyCtrl::leave(bool toBoard) {
    // Back key, back button and play button can all arrive before the scene has changed; the first
    // one picks the destination.
    if (leaving_) return;
    leaving_ = true;
    TransitionCtrl::LoadSceneBehindCurtain(
        SkinnedLoads::SceneName(toBoard ? SceneLoad::Game2FromVocabulary : SceneLoad::Start2Back));
}
