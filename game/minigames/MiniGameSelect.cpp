/*
 * Lets the player pick a mini game and loads its scene. Start arranges the entries, locks each one
 * by the configured level and the player's progress, and connects the buttons. OnGameBtnClick then
 * checks the choice and starts the load. An entry's place in the list picks its scene, while its
 * Index picks its unlock level, so the two must be kept in step. chosen_ ends all further input
 * once a load has begun.
 */
#include "game/minigames/MiniGameSelect.h"

#include "game/minigames/LigatureControl.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/task/Awaitables.h"
#include "game/core/config/NewCelue.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/TransitionCtrl.h"
#include "game/core/ui/sound/PlaySound.h"

namespace {
constexpr std::string_view kTag = "MiniGameSelect";
// Letter swap, synonyms and antonyms: offered in English only.
constexpr std::array<size_t, 3> kEnglishOnly{1, 3, 4};
}  // namespace

engine::GameObject* MiniGameSelect::Open() {
    return SkinnedLoads::Open(PanelOpen::MiniGameSelect);
}

std::optional<int> MiniGameSelect::UnlockLevel(int index) {
    const auto* config = NewCelue::single ? &NewCelue::single->config : nullptr;
    const auto& levels = config && *config ? (*config)->strategies().MiniGames_Unlock_Levels : std::nullopt;
    // A missing configuration, a missing list and an index outside the list all end as no level,
    // which Start turns into a locked entry.
    if (!levels || index < 0 || size_t(index) >= levels->size()) {
        engine::Log::error(kTag, "no unlock level for mini-game entry " + std::to_string(index) +
                                     " in the configuration; the entry stays locked");
        return std::nullopt;
    }
    return (*levels)[size_t(index)];
}

void MiniGameSelect::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("SelectItems", SelectItems)("ItemRt", ItemRt)("Content", Content)("ViewRt", ViewRt)("scrRect", scrRect)(
        "CloseBtn", CloseBtn);
}

void MiniGameSelect::LayOutForEnglish() {
    if (Content) Content->rectTransform().sizeDelta = {0, 1410};
    // Each index is checked against the list, so a panel with fewer entries is laid out as far as
    // it goes.
    for (size_t i : kEnglishOnly)
        if (i < ItemRt.size() && ItemRt[i]) ItemRt[i]->SetActive(true);
    // The first two entries keep their place. From the third on, positions come from PosArray, up
    // to the end of the shorter list.
    for (size_t i = 2; i < ItemRt.size() && i < PosArray.size(); ++i)
        if (ItemRt[i]) ItemRt[i]->rectTransform().anchoredPosition = PosArray[i];
    // Gives the third entry the unlock level at position 2 of the configuration, matching its
    // place in the full list.
    if (SelectItems.size() > 2 && SelectItems[2]) SelectItems[2]->Index = 2;
    rectTransform().sizeDelta = {940, 1250};
    if (ViewRt) ViewRt->rectTransform().sizeDelta = {800, 1045};
    if (Content) Content->rectTransform().anchoredPosition = {0, 0};
}

void MiniGameSelect::Start() {
    ThemeManager::ChangeItemStates(oldThemeObjs, newThemeObjs);
    // Must run before the loop below, because it can change an Index that UnlockLevel is about to
    // read.
    if (ShareClass::languenow == 0) LayOutForEnglish();
    const int completed = quelt::model::LevelManager::GetLatestLevel();
    for (size_t i = 0; i < SelectItems.size(); ++i) {
        auto& item = SelectItems[i];
        if (!item) continue;
        auto unlock = UnlockLevel(item->Index);
        if (!unlock)
            item->Lock(0);
        else if (IsLocked(*unlock, completed))
            item->Lock(*unlock);
        else
            item->Unlock();
        // Captures the place in the list, not Index, because OnGameBtnClick uses it to look up
        // Scenes.
        if (item->Btn) clicks_.emplace_back(item->Btn->onClick, [this, i] { OnGameBtnClick(int(i)); });
    }
    if (CloseBtn) clicks_.emplace_back(CloseBtn->onClick, [this] { Close(); });
    // Scrolling is held for the first 0.3 seconds, until EnableScroll turns it back on.
    if (scrRect) scrRect->setEnabled(false);
    StartCoroutine(EnableScroll());
}

engine::Task MiniGameSelect::EnableScroll() {
    co_await engine::WaitSeconds{0.3};
    if (scrRect) scrRect->setEnabled(true);
}

void MiniGameSelect::OnGameBtnClick(int index) {
    PlaySound::Play(SoundEffect::Click);
    // The click sound has already played, so a refused press is still heard.
    if (chosen_ || closing() || index < 0 || size_t(index) >= Scenes.size()) return;
    if (size_t(index) < SelectItems.size() && SelectItems[size_t(index)] &&
        SelectItems[size_t(index)]->isLock)
        return;
    const std::string scene(Scenes[size_t(index)]);
    // Tested before chosen_ is set, so a scene that does not exist leaves the panel usable for
    // another choice.
    if (!engine().resources().exists(engine::Resources::scenePath(scene))) {
        engine::Log::warning(kTag, "the mini game " + scene + " is not part of this build yet");
        return;
    }
    // The mode is a static of LigatureControl, so it is set before the load and is still there for
    // the new scene.
    if (size_t(index) == kSynonymsEntry || size_t(index) == kAntonymEntry)
        SynonymsOrAntonym(size_t(index) == kSynonymsEntry);
    chosen_ = true;
    SceneIndex = index;
    // The games are loaded by their plain name: they have one look in both skins.
    TransitionCtrl::LoadSceneBehindCurtain(scene);
}

void MiniGameSelect::SynonymsOrAntonym(bool synonyms) {
    LigatureControl::isSynonyms = synonyms;
}

void MiniGameSelect::Close() {
    // After a choice the panel can no longer be closed, as the scene change is already under way.
    if (chosen_ || closing()) return;
    PlaySound::Play(SoundEffect::Click);
    backAction();
}

void MiniGameSelect::callback() {
    ShareClass::zhepanlset(false);
}

void MiniGameSelect::OnDestroy() {
    // The click callbacks hold a bare this, so they are dropped with the panel.
    clicks_.clear();
}
