#pragma once
// Case changes of ASCII letters only, for codes and names that are ASCII by definition.
#include <string>
#include <string_view>

namespace platform {

std::string asciiLower(std::string_view text);
std::string asciiUpper(std::string_view text);

}  // namespace platform
