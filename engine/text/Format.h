#pragma once
// The composite format of the UI texts: "{0}", "{1}", "{0:00}" (an integer zero-padded to as many
// digits as there are zeros), "{{" and "}}" for literal braces. Arguments are integers, floating
// point numbers and strings. A placeholder without an argument, or any malformed part of a pattern,
// is left as written (and logged once at Debug), so a bad translation shows up but never crashes.
#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

template <class T>
concept FormatCharacterLike = std::same_as<T, bool> || std::same_as<T, char> ||
    std::same_as<T, signed char> || std::same_as<T, unsigned char> || std::same_as<T, wchar_t> ||
    std::same_as<T, char8_t> || std::same_as<T, char16_t> || std::same_as<T, char32_t>;

// One argument, seen by the formatter; strings are borrowed for the duration of the call.
class FormatArg {
public:
    using Value = std::variant<long long, unsigned long long, double, std::string_view>;

    template <std::integral T>
    requires(!FormatCharacterLike<T>) FormatArg(T v) : value_(makeInteger(v)) {}
    template <std::floating_point T>
    FormatArg(T v) : value_(static_cast<double>(v)) {}
    FormatArg(std::string_view s) : value_(s) {}
    FormatArg(const char* s) : value_(std::string_view(s ? s : "")) {}
    FormatArg(const std::string& s) : value_(std::string_view(s)) {}
    // Characters and booleans would print as numbers: make that a compile error instead.
    template <FormatCharacterLike T>
    FormatArg(T) = delete;

    const Value& value() const { return value_; }

private:
    template <class T>
    static Value makeInteger(T v) {
        if constexpr (std::is_signed_v<T>)
            return static_cast<long long>(v);
        else
            return static_cast<unsigned long long>(v);
    }
    Value value_;
};

std::string formatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return formatArgs(pattern, list);
}

}  // namespace engine
