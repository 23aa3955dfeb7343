#pragma once

// The kinds of mini game; both linking variants are Synonyms.
enum class MiniGameType {
    Swipe = 0,
    MoleAttack = 1,
    LetterSwap = 2,
    Synonyms = 3,
    Antonym = 4,
};
