#pragma once
// Reads the raw words of one word source as its package ships them: flat lists, hunspell
// dictionaries (stems, or every form through unmunch), FreeDict headwords, SKK readings.
#include <optional>
#include <string>
#include <vector>

#include "tools/orvanta-content/LanguageConfig.h"

namespace content {

struct SourceEntry {
    std::u32string word;              // as the source writes it, case kept
    std::vector<std::string> senses;  // SKK: the written forms of the reading
    bool isName = false;              // the source itself marks the entry as a name
};

class WordSource {
public:
    // Words longer than maxLength code points are skipped while reading.
    static std::optional<std::vector<SourceEntry>> Read(const WordSourceConfig& source, size_t maxLength,
                                                        std::string* error);
};

}  // namespace content
