/*
 * Changes case by comparing bytes with the ASCII letter ranges, whatever the locale.
 */
#include "platform/common/AsciiText.h"

namespace platform {

std::string asciiLower(std::string_view text) {
    std::string out(text);
    // Other bytes stay as they are, including those of UTF-8 accented letters.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

std::string asciiUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return out;
}

}  // namespace platform
