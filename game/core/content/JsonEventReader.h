#pragma once
// A strict JSON reader that hands what it reads to a SAX handler of the JSON library, several
// times faster than the library's own lexer on long texts of plain strings. It accepts exactly
// the texts the library accepts (a leading byte-order mark, no comments, nothing after the
// value but a NUL byte) and gives the same events, strings and numbers. Nesting deeper than
// engine::kMaxJsonDepth is a parse error.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quelt::model {

class JsonEventReader {
public:
    // False, after one parse_error call, when the text is not JSON; false too when the handler
    // stops the reading.
    static bool Read(std::string_view text, nlohmann::json_sax<nlohmann::json>& sax);
};

// The structural half of a SAX handler shared by the content readers: containers arrive as
// open(isObject) and close(), and the key of the value that follows is kept in `key_`.
class StructuredSax : public nlohmann::json_sax<nlohmann::json> {
public:
    bool start_object(std::size_t) final { return open(true); }
    bool end_object() final { return close(); }
    bool start_array(std::size_t) final { return open(false); }
    bool end_array() final { return close(); }
    bool key(string_t& k) final {
        key_ = std::move(k);
        return true;
    }

protected:
    virtual bool open(bool object) = 0;
    virtual bool close() = 0;

    std::string key_;
};

}  // namespace quelt::model
