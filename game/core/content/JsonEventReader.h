#pragma once
// A strict JSON reader that hands what it reads to a SAX handler of the JSON library, several
// times faster than the library's own lexer on long texts of plain strings. It accepts exactly
// the texts the library accepts (a leading byte-order mark, no comments, nothing after the
// value but a NUL byte) and gives the same events, strings and numbers.
#include <string_view>

#include <nlohmann/json.hpp>

namespace quelt::model {

class JsonEventReader {
public:
    // False, after one parse_error call, when the text is not JSON; false too when the handler
    // stops the reading.
    static bool Read(std::string_view text, nlohmann::json_sax<nlohmann::json>& sax);
};

}  // namespace quelt::model
