/*
 * Asks fontconfig for a font file, either by family name or by a character it must contain. Both
 * searches start from basePattern, let fontconfig complete the pattern, and turn the chosen font
 * into a FontFace through faceOf. Each locator loads and owns its configuration; if that fails,
 * both searches return nothing.
 */
#include "engine/font/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

struct CharSetDeleter {
    void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};

struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

PatternPtr basePattern(bool bold) {
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    // Bitmap-only fonts are ruled out because text is opened at arbitrary pixel sizes.
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    return pattern;
}

// Copies the strings, which belong to the pattern and go when it is destroyed. Only the file name
// is required; a missing family stays empty.
std::optional<FontFace> faceOf(FcPattern* match) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    FontFace face{.file = reinterpret_cast<const char*>(file)};
    FcPatternGetInteger(match, FC_INDEX, 0, &face.index);
    FcChar8* family = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
        face.family = reinterpret_cast<const char*>(family);
    }
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    // Semi-bold counts as bold, so such a face is not thickened a second time.
    face.bold = weight >= FC_WEIGHT_DEMIBOLD;
    return face;
}

// A font can list several family names, for instance in different languages; any of them matches,
// whatever the case.
bool hasFamily(FcPattern* match, std::string_view family) {
    std::string wanted(family);
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(wanted.c_str())) == 0) return true;
    }
    return false;
}

}  // namespace

FontLocator::FontLocator() : config_(FcInitLoadConfigAndFonts()) {
    if (!config_) Log::error("Font", "fontconfig could not load its configuration; no fonts available");
}

FontLocator::~FontLocator() {
    if (config_) FcConfigDestroy(config_);
}

std::optional<FontFace> FontLocator::byFamily(std::string_view family, bool bold) {
    if (!config_) return std::nullopt;
    PatternPtr pattern = basePattern(bold);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
    // fontconfig expects the configuration's rules first and the defaults second, both before
    // matching.
    FcConfigSubstitute(config_, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(config_, pattern.get(), &result));
    // FcFontMatch returns the nearest font even when the family is not installed. Without the name
    // check a substitute would pass for the wanted font and the caller's next choice would never
    // be tried.
    if (!match || !hasFamily(match.get(), family)) return std::nullopt;
    return faceOf(match.get());
}

std::optional<FontFace> FontLocator::covering(char32_t codePoint, bool bold) {
    if (!config_) return std::nullopt;
    PatternPtr pattern = basePattern(bold);
    std::unique_ptr<FcCharSet, CharSetDeleter> wanted(FcCharSetCreate());
    FcCharSetAddChar(wanted.get(), codePoint);
    // The pattern keeps its own hold on the set, so `wanted` can still be freed here.
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    FcConfigSubstitute(config_, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // FcFalse keeps the whole list, best match first, instead of dropping fonts that add no new
    // characters.
    std::unique_ptr<FcFontSet, FontSetDeleter> sorted(FcFontSort(config_, pattern.get(), FcFalse, nullptr, &result));
    if (!sorted) return std::nullopt;
    for (int i = 0; i < sorted->nfont; ++i) {
        FcCharSet* charset = nullptr;
        // Sorting only prefers coverage, so each font is asked for the character itself.
        if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &charset) != FcResultMatch ||
            !FcCharSetHasChar(charset, codePoint)) {
            continue;
        }
        // Yields a new pattern to be freed here; the entries of `sorted` belong to the set.
        PatternPtr full(FcFontRenderPrepare(config_, pattern.get(), sorted->fonts[i]));
        if (full) return faceOf(full.get());
    }
    return std::nullopt;
}

}  // namespace engine
