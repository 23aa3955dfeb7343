/*
 * Shows one word's meaning in a popup. Open leaves the word and its hidden positions in statics
 * for Start, which runs on the loaded panel, masks the title and builds the meaning blocks.
 * Scrolling is held off for a moment by a coroutine.
 */
#include "game/puzzle/dictionary/DictionaryPanl.h"

#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/dictionary/MeaningBlocks.h"

void DictionaryPanl::Open(const std::string& word, const std::vector<int>& hidden) {
    str = word;
    alist = hidden;
    SkinnedLoads::Open(PanelOpen::DictionaryPanl);
}

void DictionaryPanl::Start() {
    if (closeBtn) {
        engine::Handle<DictionaryPanl> self(this);
        closeBtn->onClick.add([self] {
            if (self) self->guan();
        });
    }
    if (word) word->text = MeaningBlocks::Masked(str, alist);
    // The entry is looked up by the full word, as the masked title would match none.
    if (content && wordtran) MeaningBlocks::Build(*content, *wordtran, str);
    StartCoroutine(enableScroll());
}

engine::Task DictionaryPanl::enableScroll() {
    if (scr) scr->setEnabled(false);
    co_await engine::WaitSeconds{kScrollDelay};
    if (scr) scr->setEnabled(true);
}

void DictionaryPanl::guan() {
    // A second press during the close neither clicks nor starts it again.
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    backAction(0);
}

void DictionaryPanl::callback() {
    ShareClass::zhepanlset(false);
}
