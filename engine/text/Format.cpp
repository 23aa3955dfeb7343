/*
 * Fills numbered placeholders such as {0} or {1:00} from a list of arguments and keeps what it
 * cannot fill as written. formatArgs moves from brace to brace, parsePlaceholder decodes the text
 * between a pair, and appendArg writes the value according to its type. A fault does not stop the
 * scan; it sets a flag, and the pattern is logged at the end, once per distinct text.
 */
#include "engine/text/Format.h"

#include <charconv>
#include <cmath>
#include <mutex>
#include <optional>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "Format";
// Keeps an index at 999999 or below, so from_chars cannot overflow and its result needs no check.
constexpr std::size_t kMaxIndexDigits = 6;

struct Placeholder {
    std::size_t index = 0;
    std::size_t zeroWidth = 0;  // 0: no padding
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// `inner` is what stands between the braces: an index, optionally ":" and one or more zeros.
std::optional<Placeholder> parsePlaceholder(std::string_view inner) {
    std::size_t digits = 0;
    while (digits < inner.size() && isDigit(inner[digits])) ++digits;
    if (digits == 0 || digits > kMaxIndexDigits) return std::nullopt;
    Placeholder p;
    std::from_chars(inner.data(), inner.data() + digits, p.index);
    // For "0:000" this is ":000", giving a zeroWidth of 3. A bare ":" or anything but zeros after
    // it rejects the placeholder.
    std::string_view rest = inner.substr(digits);
    if (rest.empty()) return p;
    if (rest[0] != ':' || rest.size() == 1 || rest.find_first_not_of('0', 1) != std::string_view::npos)
        return std::nullopt;
    p.zeroWidth = rest.size() - 1;
    return p;
}

template <class Number, class... Options>
std::string toChars(Number n, Options... options) {
    char buffer[512];  // a fixed-notation double needs up to 309 digits
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, n, options...);
    return ec == std::errc{} ? std::string(buffer, end) : std::string();
}

// The width counts digits without the sign: -5 at width 3 becomes "-005". Numbers already wide
// enough are not cut, so 1234 at width 2 stays "1234".
void appendZeroPadded(std::string& out, std::string number, std::size_t width) {
    const std::size_t sign = !number.empty() && number[0] == '-' ? 1 : 0;
    const std::size_t digits = number.size() - sign;
    if (digits < width) number.insert(sign, width - digits, '0');
    out += number;
}

std::string roundedDouble(double v) {
    if (!std::isfinite(v)) return toChars(v);
    double r = std::round(v);  // half away from zero, as the texts' format rounds
    // -0.4 rounds to negative zero, which compares equal to 0; assigning plain 0 drops the sign.
    if (r == 0) r = 0;         // no "-00"
    return toChars(r, std::chars_format::fixed, 0);
}

void appendArg(std::string& out, const FormatArg& arg, std::size_t zeroWidth) {
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string_view>) {
                out += v;
            } else if constexpr (std::is_same_v<V, double>) {
                // Zeros in the placeholder also switch to whole numbers: 2.5 gives "2.5" for {0}
                // but "03" for {0:00}.
                if (zeroWidth == 0)
                    out += toChars(v);
                else
                    appendZeroPadded(out, roundedDouble(v), zeroWidth);
            } else {
                appendZeroPadded(out, toChars(v), zeroWidth);
            }
        },
        arg.value());
}

void logOnce(std::string_view pattern) {
    static std::mutex mutex;
    static std::unordered_set<std::string> seen;
    {
        // The lock covers just the set; the message is written after it is released.
        std::lock_guard lock(mutex);
        if (!seen.emplace(pattern).second) return;
    }
    Log::debug(kTag, "pattern left partly as written (malformed or missing argument): \"" +
                         std::string(pattern) + "\"");
}

}  // namespace

std::string formatArgs(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    bool faulty = false;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t brace = pattern.find_first_of("{}", i);
        if (brace == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        out += pattern.substr(i, brace - i);
        i = brace;
        const char c = pattern[i];
        // Tested before placeholders, so "{{0}}" comes out as "{0}" with nothing filled in.
        if (i + 1 < pattern.size() && pattern[i + 1] == c) {  // "{{" or "}}"
            out += c;
            i += 2;
            continue;
        }
        if (c == '}') {  // a lone closing brace
            out += c;
            faulty = true;
            ++i;
            continue;
        }
        const std::size_t end = pattern.find_first_of("{}", i + 1);
        // In "{a{0}" the search stops at the second brace: "{a" is copied as it stands and the
        // scan resumes there, so {0} is still filled.
        if (end == std::string_view::npos || pattern[end] == '{') {  // unclosed: keep up to what follows
            const std::size_t stop = end == std::string_view::npos ? pattern.size() : end;
            out += pattern.substr(i, stop - i);
            faulty = true;
            i = stop;
            continue;
        }
        const auto placeholder = parsePlaceholder(pattern.substr(i + 1, end - i - 1));
        if (placeholder && placeholder->index < args.size()) {
            appendArg(out, args[placeholder->index], placeholder->zeroWidth);
        } else {
            // Copies the braces too, so "{5}" with two arguments stays "{5}".
            out += pattern.substr(i, end + 1 - i);
            faulty = true;
        }
        i = end + 1;
    }
    if (faulty) logOnce(pattern);
    return out;
}

}  // namespace engine
