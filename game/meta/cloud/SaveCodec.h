#pragma once
// The text encoding the save server speaks in both directions: Base64 of the UTF-8 text, the
// characters before the first "=" reversed, then URL-escaped. "abc" travels as "jJWY".
#include <optional>
#include <string>
#include <string_view>

namespace SaveCodec {

std::string Encode(std::string_view text);
// nullopt when the text is not this encoding. "+" stays a plus: the server never sends a
// form-encoded space.
std::optional<std::string> Decode(std::string_view text);

// The text with its characters in reverse order.
std::string Reverse(std::string_view text);
// Every byte but A-Z, a-z, 0-9 and "-_.~" as %XX.
std::string UrlEscape(std::string_view text);
std::optional<std::string> UrlUnescape(std::string_view text);

}  // namespace SaveCodec
