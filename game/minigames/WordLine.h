#pragma once
// One row of the swipe game: seven keys hiding one word among filler letters of the language's
// alphabet. It keeps the keys taken by the running swipe and judges them on release: a word of
// the list, read forwards or backwards, scores.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/tween/TweenHandle.h"
#include "game/minigames/SwipeKeyBtn.h"

class WordLine : public engine::Component {
    ORVANTA_COMPONENT(WordLine)
public:
    static constexpr int LetterCount = 7;

    std::vector<engine::Handle<SwipeKeyBtn>> WordKeyList;
    std::vector<engine::Handle<SwipeKeyBtn>> PitchKeyList;
    std::string pitchWord;
    bool Press = false;
    int index = 0;
    bool isLock = false;
    // The filler letters of the current language.
    static inline std::u32string charSet;

    void fields(engine::Fields& f) override { f("WordKeyList", WordKeyList); }

    static void SetCharStore();
    // Where a word of `length` letters starts among the keys: centred, else `random` in
    // 0 to 6 - length (a shorter word never ends on the last key).
    template <class Random>
    static int Offset(int length, bool center, Random& random);

    void Init(const std::string& word, bool center);
    bool PitchOne(SwipeKeyBtn& key);
    bool Undo(SwipeKeyBtn& key);
    // True (the keys vanish) when the taken letters spell a word of the list either way.
    bool Judge();
    // Drops the running swipe without judging it.
    void ClearPitch();
    void Lock() { isLock = true; }
    void Unlock() { isLock = false; }
    SwipeKeyBtn* KeyAt(int column) const;

    engine::TweenHandle climb;
};

template <class Random>
int WordLine::Offset(int length, bool center, Random& random) {
    if (center) return (LetterCount - length) / 2;
    if (length >= LetterCount) return 0;
    return std::uniform_int_distribution<int>(0, LetterCount - 1 - length)(random);
}
