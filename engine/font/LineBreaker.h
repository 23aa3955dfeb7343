#pragma once
// Where a line of text may be broken, following Unicode's rules (through ICU): after spaces,
// between CJK characters, between Thai words (found with ICU's dictionary).
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// Byte offsets where a new line may start, ascending, ending with utf8.size(); never 0.
std::vector<size_t> lineBreakOffsets(std::string_view utf8);
// Byte offsets between user-perceived characters (a Thai letter stays with its marks), same form.
std::vector<size_t> characterOffsets(std::string_view utf8);

}  // namespace engine
