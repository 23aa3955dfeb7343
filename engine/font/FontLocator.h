#pragma once
// Finds installed font files through fontconfig.
#include <optional>
#include <string>
#include <string_view>

struct _FcConfig;

namespace engine {

struct FontFace {
    std::string file{};
    int index = 0;       // face inside a collection (.ttc)
    std::string family{};
    bool bold = false;   // the face itself is bold (else bold has to be drawn by emboldening)

    bool operator==(const FontFace&) const = default;
};

class FontLocator {
public:
    FontLocator();
    ~FontLocator();
    FontLocator(const FontLocator&) = delete;
    FontLocator& operator=(const FontLocator&) = delete;

    // The face of exactly that family (never a look-alike), bold if one exists.
    std::optional<FontFace> byFamily(std::string_view family, bool bold);
    // The best installed face that has a glyph for the character.
    std::optional<FontFace> covering(char32_t codePoint, bool bold);

private:
    _FcConfig* config_ = nullptr;
};

}  // namespace engine
