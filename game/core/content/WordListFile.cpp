/*
 * Builds and splits the per-level word lines and passes them through the cipher. Position ties a
 * line to its level, so lines must go in complete and in order.
 */
#include "game/core/content/WordListFile.h"

#include "game/core/util/SafetyUtils.h"

namespace quelt::model {

std::string WordListFile::BonusLine(std::string_view label, const std::vector<std::string>& words) {
    std::string line(label);
    // The dash is written even without words, giving "label-".
    line += '-';
    for (size_t i = 0; i < words.size(); ++i) {
        if (i) line += ';';
        line += words[i];
    }
    return line;
}

std::string WordListFile::SpecialLine(std::string_view label, const std::optional<std::string>& word) {
    std::string line(label);
    if (word) line += "-" + *word;
    return line;
}

std::optional<std::string> WordListFile::Encipher(const std::vector<std::string>& lines) {
    std::string text;
    // SplitLines drops empty lines, so an empty one here would move later lines up a level on
    // reading.
    for (const auto& line : lines) text += line + "\n";
    auto enciphered = utils::SafetyUtils::Encrypt(text);
    if (enciphered.empty()) return std::nullopt;
    return enciphered;
}

std::optional<std::vector<std::string>> WordListFile::Decipher(std::string_view text, std::string* error) {
    auto plain = utils::SafetyUtils::Decrypt(text);
    if (!plain) {
        if (error) *error = plain.error;
        return std::nullopt;
    }
    return SplitLines(*plain.text);
}

std::vector<std::string> WordListFile::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        // For "a\r\nb" the gap between the two break characters is empty and skipped, which leaves
        // "a" and "b".
        if (end > start) lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace quelt::model
