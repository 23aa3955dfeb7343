#pragma once
// One interface language, known by its name ("English", "German", ...).
#include <string>

namespace Language {

struct LanguageInfo {
    std::string Name;

    static const LanguageInfo English;

    bool operator==(const LanguageInfo&) const = default;
    const std::string& ToString() const { return Name; }
};

inline const LanguageInfo LanguageInfo::English{"English"};

}  // namespace Language
