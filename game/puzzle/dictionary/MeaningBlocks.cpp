/*
 * Holds the word and wallet helpers that the offer, the popup and the pages call. Meanings and
 * unlocks go through Provider on each call, and without one the queries answer false, Build makes
 * nothing and Unlock does nothing. Coins are read and spent through separate calls, so a caller
 * compares Balance with its price before it calls Spend.
 */
#include "game/puzzle/dictionary/MeaningBlocks.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/CaseMap.h"
#include "engine/text/Utf.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/ui/ThemeManager.h"
#include "game/puzzle/dictionary/wordtype.h"
#include "game/puzzle/finish/scjinbi.h"

namespace MeaningBlocks {

namespace {
constexpr std::string_view kTag = "Dictionary";
}

std::string Masked(std::string_view word, const std::vector<int>& hidden) {
    // Positions count letters, not bytes, so the word is widened first: in UTF-8 an accented
    // letter takes several bytes and a byte index would split it. "CAT" with positions 0 and 2
    // becomes a star, A, and a star.
    std::u32string letters = engine::utf8ToUtf32(word);
    for (int k : hidden)
        if (k >= 0 && size_t(k) < letters.size()) letters[size_t(k)] = kHiddenLetter;
    return engine::utf32ToUtf8(letters);
}

std::shared_ptr<quelt::model::WordMeaningProvider> Provider() {
    auto provider = quelt::model::LevelManager::GetWordMeaningProvider();
    if (!provider) engine::Log::warning(kTag, "no meanings loaded; the dictionary shows nothing");
    return provider;
}

bool IsUnlocked(std::string_view word) {
    auto provider = Provider();
    // Looked up in upper case, so the case the caller uses makes no difference here.
    return provider && provider->IsWordMeaningFound(engine::toUpperPerCodePoint(word));
}

bool HasEntry(std::string_view word) {
    auto provider = Provider();
    return provider && provider->GetWordMeaning(word) != nullptr;
}

void Unlock(std::string_view word) {
    if (auto provider = Provider()) provider->AddWord(word);
}

int Build(engine::GameObject& content, engine::GameObject& blockTemplate, std::string_view word) {
    auto provider = Provider();
    const quelt::model::WordMeaningBean* entry = provider ? provider->GetWordMeaning(word) : nullptr;
    if (!entry) return 0;
    int made = 0;
    // Blocks are added to whatever content already holds; a second call for the same content would
    // show the meaning twice.
    for (const auto& part : entry->PartOfSpeechMeanings) {
        engine::GameObject* block = content.engine().Instantiate(blockTemplate, &content);
        block->rectTransform().localScale = {1, 1};
        block->rectTransform().anchoredPosition = {0, 0};
        block->SetActive(true);
        if (auto* type = block->GetComponent<wordtype>()) type->set(part);
        ++made;
    }
    return made;
}

size_t SkinEntry(size_t count) {
    // With theme index 3 and 2 entries this gives 1, and a negative index gives 0. A count of 0
    // would wrap count - 1 round to the largest size_t, so callers test for an empty list first.
    return std::min(size_t(std::max(ThemeManager::themeIndex, 0)), count - 1);
}

int Balance() {
    // The live wallet counter is preferred; the saved total serves when there is none.
    return scjinbi::single ? scjinbi::single->coin() : PrefKeys::Totalcoin.GetInt();
}

void Spend(int coins) {
    scjinbi::bucAddcoin(-coins);
}

}  // namespace MeaningBlocks
