#pragma once
// The enciphered line files "quelt/level/{code}/bonus_words" and ".../special_words": one
// Base64 text (the word-list cipher) holding one line per level, in level order. A bonus
// line is "label-WORD;WORD", a special line "label-WORD", or just "label" for no word.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelt::model {

class WordListFile {
public:
    static std::string BonusLine(std::string_view label, const std::vector<std::string>& words);
    static std::string SpecialLine(std::string_view label, const std::optional<std::string>& word);

    // Nullopt when the cipher is not configured (logged).
    static std::optional<std::string> Encipher(const std::vector<std::string>& lines);
    // The non-empty lines of a deciphered file; nullopt and `error` when it does not decipher.
    static std::optional<std::vector<std::string>> Decipher(std::string_view text, std::string* error = nullptr);
    static std::vector<std::string> SplitLines(std::string_view text);
};

}  // namespace quelt::model
