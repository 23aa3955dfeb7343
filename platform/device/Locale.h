#pragma once
// A POSIX locale name ("pt_BR.UTF-8@euro") taken apart, and what the device reports from it.
#include <string>
#include <string_view>

#include "platform/device/SystemLanguage.h"

namespace platform {

struct Locale {
    std::string language;   // lower case, "pt"; empty for "C" and "POSIX"
    std::string territory;  // upper case, "BR"; may be empty

    static Locale parse(std::string_view name);

    SystemLanguage systemLanguage() const;
    // Lower-case country code, "br"; empty when the locale names no territory.
    std::string country() const;
    // "pt-BR", "de"; empty (the invariant culture) for "C" and "POSIX".
    std::string cultureName() const;
};

}  // namespace platform
