/*
 * Connects the dictionary and word-list code to the engine in two steps: one adds the component
 * types to the registry, the other registers a reset for the static data they share.
 */
#include "game/puzzle/dictionary/RegisterDictionaryComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/core/util/StaticResets.h"
#include "game/puzzle/dictionary/DictionaryBtnState.h"
#include "game/puzzle/dictionary/DictionaryBuy.h"
#include "game/puzzle/dictionary/DictionaryItem.h"
#include "game/puzzle/dictionary/DictionaryPanl.h"
#include "game/puzzle/dictionary/LevelDicBtnEvent.h"
#include "game/puzzle/dictionary/LevelDictionary.h"
#include "game/puzzle/dictionary/VocabularyCtrl.h"
#include "game/puzzle/dictionary/WordBtn.h"
#include "game/puzzle/dictionary/Wtext.h"
#include "game/puzzle/dictionary/wordtype.h"

void registerDictionaryComponents(engine::ComponentRegistry& registry) {
    registry.add<DictionaryBuy>();
    registry.add<DictionaryPanl>();
    registry.add<wordtype>();
    registry.add<Wtext>();
    registry.add<LevelDictionary>();
    registry.add<DictionaryItem>();
    registry.add<LevelDicBtnEvent>();
    registry.add<DictionaryBtnState>();
    registry.add<VocabularyCtrl>();
    registry.add<WordBtn>();
}

void registerDictionaryResets() {
    // These statics outlive any panel or scene, so without the reset a later run would start with
    // the previous word, positions and collected list. ListClear also sets the loaded level back
    // to 0, so that the list is collected again from the first level.
    StaticResets::Add("dictionary", [] {
        DictionaryBuy::word.clear();
        DictionaryBuy::finishnum.clear();
        DictionaryPanl::str.clear();
        DictionaryPanl::alist.clear();
        LevelDictionary::f = false;
        VocabularyCtrl::ListClear();
        WordBtn::ssRed.clear();
        WordBtn::ssGreen.clear();
    });
}
