#pragma once
// Upper-case alphabets of the mini-game languages: the filler letters of the swipe rows, and the
// letters a mini-game word may use (the content tool keeps to them).
#include <string_view>

class CharacterStore {
public:
    static constexpr std::u32string_view English = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::u32string_view French = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÆÇÉÈÊËÎÏŒÔÛÙÜ";
    static constexpr std::u32string_view German = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ";
    static constexpr std::u32string_view Spain = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÑÓÚÜ";
    static constexpr std::u32string_view Italy = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::u32string_view Holland = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÉËÈÏÓÖÊÜÑÇÎÁÀÔÍÛ";
    static constexpr std::u32string_view Portuguesa = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÃÁÀÂÇÉÊÍÕÓÔÚÜ";
    static constexpr std::u32string_view Polish = U"ABCDEFGHIJKLMNOPQRSTUVWXYZĘŻŚĆŁÓĄŃŹ";

    // The alphabet of a language index (ShareClass order); English for a language without one.
    static std::u32string_view ForLanguage(int language);
};
