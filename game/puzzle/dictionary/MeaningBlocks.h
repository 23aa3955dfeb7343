#pragma once
// What the offer, the meaning popup and the pager's pages share: the unlocked-meaning store, the
// masked title and the part-of-speech blocks of a word's meaning.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/content/WordMeaningProvider.h"

namespace MeaningBlocks {

// U+2605, the star that stands for a letter still hidden on the grid.
inline constexpr char32_t kHiddenLetter = U'\u2605';

// The word with a star at each hidden letter position; positions outside the word are ignored.
std::string Masked(std::string_view word, const std::vector<int>& hidden);

// The meanings of the running game; null (logged) when the content has none.
std::shared_ptr<quelt::model::WordMeaningProvider> Provider();
bool IsUnlocked(std::string_view word);
bool HasEntry(std::string_view word);
void Unlock(std::string_view word);

// One copy of `blockTemplate` (a `wordtype`) under `content` for each part of speech of the
// word's entry, in order; returns how many were made (none for a word without an entry).
int Build(engine::GameObject& content, engine::GameObject& blockTemplate, std::string_view word);

// Which of `count` per-skin entries the current skin shows (the last one a template gives, when
// it gives fewer); `count` must not be 0.
size_t SkinEntry(size_t count);

// The coin balance as the wallet keeps it, and a spend through the wallet.
int Balance();
void Spend(int coins);

}  // namespace MeaningBlocks
