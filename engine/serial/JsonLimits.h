#pragma once
// Every JSON text the game reads comes from a file or a download it does not control. Nesting is
// limited before a document is built, so that the recursive code walking it (copies, merges, the
// readers) never runs out of stack on a hostile file.
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Far deeper than any document of the game, far shallower than a stack overflow.
inline constexpr int kMaxJsonDepth = 64;

// True when `text` is JSON (as the library reads it) nested no deeper than `maxDepth`.
bool jsonWithinDepth(std::string_view text, int maxDepth = kMaxJsonDepth);

// The library's parse without exceptions, refusing deeper nesting: a discarded value (see
// is_discarded()) for malformed or too deeply nested text.
nlohmann::json parseJson(std::string_view text, int maxDepth = kMaxJsonDepth);
nlohmann::ordered_json parseOrderedJson(std::string_view text, int maxDepth = kMaxJsonDepth);

}  // namespace engine
