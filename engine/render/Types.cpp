/*
 * Converts colours between hex text, float channels and bytes.
 */
#include "engine/render/Types.h"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<Color> Color::fromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::array<uint8_t, 4> c{0, 0, 0, 255};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        const char* first = text.data() + 2 * i;
        auto [end, error] = std::from_chars(first, first + 2, c[i], 16);
        // from_chars stops at the first character that is no hex digit, so "1G" parses as 1
        // without error; only the end pointer shows it.
        if (error != std::errc{} || end != first + 2) return std::nullopt;
    }
    return rgba8(c[0], c[1], c[2], c[3]);
}

std::array<uint8_t, 4> Color::toRgba8() const {
    auto channel = [](float v) {
        // Clamping lets NaN through, and rounding it gives no defined value. Otherwise 0.5 becomes
        // 127.5, rounded to 128.
        if (std::isnan(v)) return uint8_t(0);
        return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    return {channel(r), channel(g), channel(b), channel(a)};
}

}  // namespace engine
