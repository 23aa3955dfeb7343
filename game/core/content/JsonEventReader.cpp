/*
 * Turns JSON text into SAX events in a single forward pass, without building a tree or recursing.
 * Run drives a loop that reads one value at a time and keeps the containers still being read in
 * its own stack, while the smaller methods each consume one token from the shared cursor at_.
 * Strings and member names are decoded into the shared buffer text_, which is handed to the
 * handler before the next string overwrites it. Each method returns false to stop the reading,
 * either after Fail has reported a syntax error or because the handler itself declined to go on.
 */
#include "game/core/content/JsonEventReader.h"

#include "engine/serial/JsonLimits.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace quelt::model {
namespace {

using Sax = nlohmann::json_sax<nlohmann::json>;

bool between(unsigned char c, unsigned char low, unsigned char high) {
    return c >= low && c <= high;
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// One Reader serves one text: the cursor only moves forward and nothing rewinds it. It holds
// pointers into the caller's text and a reference to the handler, so both must outlive it.
class Reader {
public:
    Reader(std::string_view text, Sax& sax)
        : at_(text.data()), end_(text.data() + text.size()), begin_(at_), sax_(sax) {}

    // Each turn of the outer loop starts exactly one value, and the inner loop then closes every
    // container that this value completes. For [1,[2]] the 2 ends the inner array, whose end is
    // itself the end of a value, so the inner loop goes round again and closes the outer one.
    bool Run() {
        if (!SkipBom()) return Fail();
        std::vector<char> open;  // '{' or '[' of every container being read
        for (;;) {
            // A value starts here.
            SkipSpace();
            if (at_ == end_) return Fail();
            const char c = *at_;
            if (c == '{' || c == '[') {
                ++at_;
                // The size passed is the library's marker for an unknown element count, since
                // nothing is counted ahead. A false return here is the handler's own stop, so no
                // parse_error follows it.
                if (!(c == '{' ? sax_.start_object(std::size_t(-1)) : sax_.start_array(std::size_t(-1))))
                    return false;
                SkipSpace();
                // An empty container is finished at once and never enters the stack. This is also
                // the one place where a closing bracket may directly follow an opening one, so
                // [1,] fails later, when the bracket is read as a scalar.
                if (at_ != end_ && *at_ == (c == '{' ? '}' : ']')) {
                    ++at_;
                    if (!(c == '{' ? sax_.end_object() : sax_.end_array())) return false;
                } else {
                    // The stack is on the heap, so deep input cannot exhaust the call stack; the
                    // limit bounds what the handler has to nest.
                    if (open.size() >= std::size_t(engine::kMaxJsonDepth)) return Fail();
                    open.push_back(c);
                    // In an object the name must be read before the loop goes back to read a
                    // value.
                    if (c == '{' && !Key()) return false;
                    continue;
                }
            } else if (!Scalar()) {
                return false;
            }
            // A value has ended: close what it ends, and find where the next one starts.
            for (;;) {
                SkipSpace();
                // The library takes a NUL byte where a token would start for the end of the text.
                if (open.empty()) return at_ == end_ || *at_ == '\0' || Fail();
                if (at_ == end_) return Fail();
                // The byte is consumed before it is judged, so a wrong separator is reported one
                // position after itself.
                const char next = *at_++;
                const bool object = open.back() == '{';
                if (next == ',') {
                    if (object && !Key()) return false;
                    break;
                }
                if (next != (object ? '}' : ']')) return Fail();
                open.pop_back();
                if (!(object ? sax_.end_object() : sax_.end_array())) return false;
            }
        }
    }

private:
    // Reports the error once and returns false, so callers can write return Fail(). The offset
    // counts from the start of the text, byte-order mark included. Whatever the handler answers,
    // reading ends.
    bool Fail() {
        const auto offset = std::size_t(at_ - begin_);
        sax_.parse_error(offset, "",
                         nlohmann::detail::parse_error::create(101, offset, "syntax error", nullptr));
        return false;
    }

    // A text that begins with 0xEF must carry the whole mark EF BB BF, as no JSON value starts
    // with that byte. A partial mark is an error at offset 0 because the cursor has not moved.
    bool SkipBom() {
        if (at_ == end_ || static_cast<unsigned char>(*at_) != 0xEF) return true;
        if (end_ - at_ < 3 || static_cast<unsigned char>(at_[1]) != 0xBB ||
            static_cast<unsigned char>(at_[2]) != 0xBF)
            return false;
        at_ += 3;
        return true;
    }

    void SkipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\n' || *at_ == '\r')) ++at_;
    }

    // A member's name and its colon.
    bool Key() {
        SkipSpace();
        // String only returns false and leaves the reporting to its caller, which keeps
        // parse_error to one call.
        if (at_ == end_ || *at_ != '"' || !String()) return Fail();
        // The handler gets text_ by mutable reference and may move from it; String clears the
        // buffer before each use, so that is harmless.
        if (!sax_.key(text_)) return false;
        SkipSpace();
        if (at_ == end_ || *at_ != ':') return Fail();
        ++at_;
        return true;
    }

    bool Scalar() {
        switch (*at_) {
            case '"':
                if (!String()) return Fail();
                return sax_.string(text_);
            case 't':
                return Literal("true") && sax_.boolean(true);
            case 'f':
                return Literal("false") && sax_.boolean(false);
            case 'n':
                return Literal("null") && sax_.null();
            default:
                return Number();
        }
    }

    // Near the end of the text substr yields fewer characters, so a cut-off word such as "tru"
    // compares unequal instead of reading past the end. Letters after the word, as in "truex", are
    // left for Run to reject as a separator.
    bool Literal(std::string_view word) {
        if (std::string_view(at_, size_t(end_ - at_)).substr(0, word.size()) != word) return Fail();
        at_ += word.size();
        return true;
    }

    // Checks the grammar by hand first, because the conversion functions accept more than JSON
    // does. Anything that starts no other value also arrives here and fails on the missing digit.
    bool Number() {
        const char* start = at_;
        bool integer = true;
        if (at_ != end_ && *at_ == '-') ++at_;
        if (at_ == end_ || !isDigit(*at_)) return Fail();
        // A leading zero ends the whole part, so "01" reads as 0 and Run then rejects the 1.
        if (*at_++ != '0')
            while (at_ != end_ && isDigit(*at_)) ++at_;
        if (at_ != end_ && *at_ == '.') {
            integer = false;
            if (++at_ == end_ || !isDigit(*at_)) return Fail();
            while (at_ != end_ && isDigit(*at_)) ++at_;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            integer = false;
            if (++at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (at_ == end_ || !isDigit(*at_)) return Fail();
            while (at_ != end_ && isDigit(*at_)) ++at_;
        }
        // As the library reads numbers: whole ones that fit 64 bits as integers (unsigned when
        // not negative), all others as doubles, and a double that overflows is an error.
        std::string token(start, at_);
        // The token is a copy because strtod needs a terminating NUL, which a string_view does not
        // promise.
        const char* first = token.data();
        const char* last = first + token.size();
        if (integer && token.front() == '-') {
            long long value = 0;
            if (auto [end, error] = std::from_chars(first, last, value); error == std::errc() && end == last)
                return sax_.number_integer(value);
        } else if (integer) {
            unsigned long long value = 0;
            if (auto [end, error] = std::from_chars(first, last, value); error == std::errc() && end == last)
                return sax_.number_unsigned(value);
        }
        // Whole numbers too large for 64 bits fall through to here: 18446744073709551615 is still
        // unsigned, while 18446744073709551616 becomes a double. 1e400 overflows to infinity and
        // is refused.
        const double value = std::strtod(token.c_str(), nullptr);
        if (!std::isfinite(value)) return Fail();
        return sax_.number_float(value, token);
    }

    // A string from its opening quote into text_; false when it is malformed.
    bool String() {
        ++at_;
        text_.clear();
        for (;;) {
            // Plain ASCII is collected as a run and appended in one go; the loop stops only at a
            // quote, a backslash, a control character or a byte of 0x80 and above.
            const char* run = at_;
            while (at_ != end_ && between(static_cast<unsigned char>(*at_), 0x20, 0x7F) && *at_ != '"' &&
                   *at_ != '\\')
                ++at_;
            text_.append(run, at_);
            if (at_ == end_) return false;
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c == '\\') {
                if (!Escape()) return false;
            } else if (!MultiByte()) {
                return false;
            }
        }
    }

    bool Escape() {
        if (++at_ == end_) return false;
        const char c = *at_++;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                text_ += c;
                return true;
            case 'b':
                text_ += '\b';
                return true;
            case 'f':
                text_ += '\f';
                return true;
            case 'n':
                text_ += '\n';
                return true;
            case 'r':
                text_ += '\r';
                return true;
            case 't':
                text_ += '\t';
                return true;
            case 'u':
                return CodePoint();
            default:
                return false;
        }
    }

    // Four hex digits after "\u"; -1 when they are not.
    int Hex4() {
        if (end_ - at_ < 4) return -1;
        int value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *at_++;
            const int digit = isDigit(c)               ? c - '0'
                              : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                              : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                       : -1;
            if (digit < 0) return -1;
            value = value * 16 + digit;
        }
        return value;
    }

    // Decodes the digits after the escape and appends the code point as UTF-8. A high surrogate
    // must be followed at once by an escaped low one, and a low one alone is refused. D83D with
    // DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as F0 9F 98 80.
    bool CodePoint() {
        int first = Hex4();
        if (first < 0) return false;
        uint32_t point = uint32_t(first);
        if (first >= 0xD800 && first <= 0xDBFF) {
            if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
            at_ += 2;
            const int second = Hex4();
            if (second < 0xDC00 || second > 0xDFFF) return false;
            point = 0x10000 + ((uint32_t(first) - 0xD800) << 10) + (uint32_t(second) - 0xDC00);
        } else if (first >= 0xDC00 && first <= 0xDFFF) {
            return false;
        }
        if (point < 0x80) {
            text_ += char(point);
        } else if (point < 0x800) {
            text_ += char(0xC0 | (point >> 6));
            text_ += char(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            text_ += char(0xE0 | (point >> 12));
            text_ += char(0x80 | ((point >> 6) & 0x3F));
            text_ += char(0x80 | (point & 0x3F));
        } else {
            text_ += char(0xF0 | (point >> 18));
            text_ += char(0x80 | ((point >> 12) & 0x3F));
            text_ += char(0x80 | ((point >> 6) & 0x3F));
            text_ += char(0x80 | (point & 0x3F));
        }
        return true;
    }

    // One well-formed UTF-8 sequence of two to four bytes, copied; control characters and
    // anything else are not allowed in a string.
    bool MultiByte() {
        const auto lead = static_cast<unsigned char>(*at_);
        int more = 0;
        // Narrowing the second byte is enough to exclude every bad sequence: after E0 and F0 it
        // rules out overlong forms, after ED surrogates, and after F4 values above 0x10FFFF. Leads
        // C0 and C1 could only be overlong and match no range.
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        if (between(lead, 0xC2, 0xDF)) {
            more = 1;
        } else if (between(lead, 0xE0, 0xEF)) {
            more = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (between(lead, 0xF0, 0xF4)) {
            more = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // The lead and its followers need more + 1 bytes, so having just more of them left is too
        // few.
        if (end_ - at_ <= more) return false;
        for (int i = 1; i <= more; ++i) {
            const auto c = static_cast<unsigned char>(at_[i]);
            if (i == 1 ? !between(c, low, high) : !between(c, 0x80, 0xBF)) return false;
        }
        text_.append(at_, size_t(more + 1));
        at_ += more + 1;
        return true;
    }

    // The declaration order matters: begin_ is initialised from at_, so at_ has to come first.
    const char* at_;
    const char* end_;
    const char* begin_;
    Sax& sax_;
    std::string text_;
};

}  // namespace

bool JsonEventReader::Read(std::string_view text, nlohmann::json_sax<nlohmann::json>& sax) {
    return Reader(text, sax).Run();
}

}  // namespace quelt::model
