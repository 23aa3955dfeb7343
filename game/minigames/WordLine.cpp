/*
 * Fills a row of keys with a word and filler letters, then tracks and judges the swipe over them.
 * The keys call PitchOne and Undo, which update PitchKeyList and pitchWord together; Judge looks
 * the text up, tells the taken keys the result and clears both. The filler alphabet is shared
 * between rows and loaded by Init when it is empty.
 */
#include "game/minigames/WordLine.h"

#include <algorithm>

#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/core/util/WordText.h"
#include "game/minigames/CharacterStore.h"
#include "game/minigames/DataManager.h"
#include "game/minigames/SwipeControl.h"

using quelt::utils::WordText;

void WordLine::SetCharStore() {
    switch (ShareClass::languenow) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 7:
        case 8:
            charSet = CharacterStore::ForLanguage(ShareClass::languenow);
            break;
        // Other indexes keep an alphabet that is already loaded and take the English one only when
        // there is none.
        default:
            if (charSet.empty()) charSet = CharacterStore::English;
    }
}

void WordLine::Init(const std::string& word, bool center) {
    const auto letters = WordText::ToCodePoints(WordText::ToUpperUtf8(word));
    Press = false;
    ClearPitch();
    // Letters past the seventh are dropped, as there is no key for them.
    const int length = std::min(int(letters.size()), LetterCount);
    auto* game = SwipeControl::Instance.get();
    std::mt19937 fallback{1};
    auto& random = game ? game->random() : fallback;
    // A four-letter word starts at key 1 when centred, otherwise at key 0, 1 or 2.
    const int offset = Offset(length, center, random);
    if (charSet.empty()) SetCharStore();
    // The upper bound is inclusive, hence size - 1; for an empty set it would wrap round, so
    // SetCharStore has to come first.
    std::uniform_int_distribution<size_t> filler(0, charSet.size() - 1);
    for (int k = 0; k < int(WordKeyList.size()); ++k) {
        auto& key = WordKeyList[size_t(k)];
        if (!key) continue;
        const char32_t letter =
            k >= offset && k < offset + length ? letters[size_t(k - offset)] : charSet[filler(random)];
        key->wordLine = this;
        key->Init(WordText::ToUtf8({&letter, 1}), k);
    }
}

bool WordLine::PitchOne(SwipeKeyBtn& key) {
    const bool mine =
        std::any_of(WordKeyList.begin(), WordKeyList.end(), [&](auto& k) { return k.get() == &key; });
    const bool taken =
        std::any_of(PitchKeyList.begin(), PitchKeyList.end(), [&](auto& k) { return k.get() == &key; });
    // Refuses keys of other rows and keys already taken, so a key adds its letter once per swipe.
    if (!mine || taken) return false;
    PitchKeyList.emplace_back(&key);
    pitchWord += key.Key;
    return true;
}

bool WordLine::Undo(SwipeKeyBtn& key) {
    auto it =
        std::find_if(PitchKeyList.begin(), PitchKeyList.end(), [&](auto& k) { return k.get() == &key; });
    if (it == PitchKeyList.end()) return false;
    PitchKeyList.erase(it);
    auto letters = WordText::ToCodePoints(pitchWord);
    // The text loses its last letter whichever key was erased, so keys must be given back newest
    // first. Working on code points removes a letter such as Ć whole.
    if (!letters.empty()) letters.pop_back();
    pitchWord = WordText::ToUtf8(letters);
    return true;
}

bool WordLine::Judge() {
    auto letters = WordText::ToCodePoints(pitchWord);
    // A right-to-left swipe over CIAO collects OAIC, which matches only after this reversal.
    std::reverse(letters.begin(), letters.end());
    const std::string reversed = WordText::ToUtf8(letters);
    const auto& words = DataManager::WordList();
    const bool found = !pitchWord.empty() && (words.count(pitchWord) || words.count(reversed));
    if (found) {
        PlaySound::Play(SoundEffect::Right);
        for (auto& key : PitchKeyList)
            if (key) key->Vanish();
        if (!GameContext::prefs().HasKey(PrefKeys::SwipeGuide.name)) {
            if (auto* game = SwipeControl::Instance.get()) game->GuideOver();
            GameContext::prefs().SetInt(PrefKeys::SwipeGuide.name, 1);
        }
    } else {
        PlaySound::Play(SoundEffect::Wrong);
        for (auto& key : PitchKeyList)
            if (key) key->ChangeState(false);
    }
    // Cleared only now, because the loops above still walk the taken keys.
    ClearPitch();
    return found;
}

void WordLine::ClearPitch() {
    pitchWord.clear();
    PitchKeyList.clear();
}

SwipeKeyBtn* WordLine::KeyAt(int column) const {
    if (column < 0 || column >= int(WordKeyList.size())) return nullptr;
    return WordKeyList[size_t(column)].get();
}
