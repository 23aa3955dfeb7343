/*
 * Turns UTF-8 text into bitmaps and sizes. render and measure limit their input, look in a cache
 * and on a miss call layoutBlock, which splits at newlines, wraps, and has layoutLine cut each
 * line into runs of one face and script. draw then blends the runs into one coverage buffer that
 * becomes the bitmap's alpha. Faces are indexes into a list that only grows, so caches and tables
 * can keep them. Nothing here takes a lock and even measuring changes the caches, so calls must
 * not overlap.
 */
#include "engine/font/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/font/FontLocator.h"
#include "engine/font/LineBreaker.h"
#include "engine/font/LruCache.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "Font";
constexpr int kMaxPixelSize = 512;
constexpr int kMaxBitmapSide = 8192;
constexpr size_t kMaxTextBytes = 16384;
// Glyph coverage does not depend on size; this one is used to ask.
constexpr int kProbeSize = 16;
constexpr size_t kOpenFontLimit = 32;
// Also stored as a result, so that a search that found nothing is not repeated.
constexpr int kNoFace = -1;

struct ScriptDefaults {
    Script script;
    std::vector<std::string> families;
};

const std::vector<ScriptDefaults>& builtInFonts() {
    static const std::vector<ScriptDefaults> table{
        {Script::Latin, {"Noto Sans", "DejaVu Sans"}},
        {Script::Cyrillic, {"Noto Sans", "DejaVu Sans"}},
        {Script::Thai, {"Noto Sans Thai", "Noto Sans Thai UI"}},
        {Script::Japanese, {"Noto Sans CJK JP"}},
    };
    return table;
}

struct FontKey {
    int face;
    int size;
    bool operator==(const FontKey&) const = default;
};
struct FontKeyHash {
    size_t operator()(const FontKey& k) const {
        // The face fills the high 32 bits and the size the low ones, so face 2 at 16 pixels hashes
        // 2 * 2^32 + 16.
        return std::hash<int64_t>{}((int64_t(k.face) << 32) | k.size);
    }
};

struct TtfFontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using TtfFontPtr = std::unique_ptr<TTF_Font, TtfFontDeleter>;

// Holds everything that can change the result; a new drawing option has to be added here and to
// the hash, or calls that differ in it would share an entry. measure puts in colour 0 and Left,
// since neither affects the size.
struct TextKey {
    std::string text;
    int size;
    uint32_t colour;
    bool bold;
    int maxWidth;
    TextAlign align;
    bool operator==(const TextKey&) const = default;
};
struct TextKeyHash {
    size_t operator()(const TextKey& k) const {
        size_t h = std::hash<std::string>{}(k.text);
        for (uint64_t part : {uint64_t(k.size), uint64_t(k.colour), uint64_t(k.bold),
                              uint64_t(uint32_t(k.maxWidth)), uint64_t(k.align)}) {
            // Shifting h into each step makes the order of the parts count, not just their values.
            h ^= std::hash<uint64_t>{}(part) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        }
        return h;
    }
};

// A stretch of one line drawn with one face and shaped as one script.
struct Run {
    // Byte offsets into the line, with end exclusive.
    size_t begin, end;
    int face;
    Script script;
};

// Owns its text because SDL_ttf wants a terminated string and a slice of the line has no
// terminator. x counts from the line's left edge, before alignment.
struct PlacedRun {
    std::string text;
    int face;
    Script script;
    int x;
};

// ascent and descent are the largest among the runs, so fonts of different heights can share one
// baseline.
struct Line {
    std::vector<PlacedRun> runs;
    int width = 0, ascent = 0, descent = 0;
    int height() const { return ascent + descent; }
};

struct Block {
    std::vector<Line> lines;
    int width = 0, height = 0;
};

// Colours that round to the same four bytes share one cached bitmap.
uint32_t packColour(Color c) {
    auto v = c.toRgba8();
    return uint32_t(v[0]) << 24 | uint32_t(v[1]) << 16 | uint32_t(v[2]) << 8 | v[3];
}

bool looksLikeFile(std::string_view name) {
    return name.find('/') != std::string_view::npos || name.ends_with(".ttf") || name.ends_with(".otf") ||
           name.ends_with(".ttc");
}

std::string_view trimEnd(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Cuts at the last whole code point that fits in `limit` bytes.
std::string_view clampLength(std::string_view s, size_t limit) {
    if (s.size() <= limit) return s;
    // A byte of the form 10xxxxxx continues a code point. With limit 4 and a three-byte character
    // starting at byte 3, s[4] is such a byte, so end steps back to 3 and the character is dropped
    // whole.
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    return s.substr(0, end);
}

}  // namespace

struct FontLibrary::Impl {
    struct Face {
        // embolden has SDL_ttf thicken the glyphs where bold was wanted but the font found is not
        // bold.
        FontFace face;
        bool embolden = false;
        std::string name() const { return face.family.empty() ? face.file : face.family; }
    };

    explicit Impl(FontLibraryOptions o)
        : options(std::move(o)), texts(options.cacheCapacity), sizes(options.cacheCapacity) {
        // SDL_ttf counts its starts, so each library pairs its own TTF_Init with one TTF_Quit, and
        // only if the start succeeded.
        ttfReady = TTF_Init() == 0;
        if (!ttfReady) Log::error(kTag, std::string("cannot start the font renderer: ") + TTF_GetError());
    }
    ~Impl() {
        // Open fonts must be closed while SDL_ttf still runs. Left to the member destructors, they
        // would be closed after TTF_Quit.
        texts.clear();
        sizes.clear();
        fonts.clear();
        if (ttfReady) TTF_Quit();
    }

    FontLibraryOptions options;
    bool ttfReady = false;
    FontLocator locator;
    std::vector<Face> faces;
    std::map<std::pair<Script, bool>, int> scriptFaces;
    // Keyed by code point and boldness, see fallbackFace; kNoFace marks a character that no font
    // could supply.
    std::unordered_map<uint64_t, int> fallbackFaces;
    std::set<std::string> reported;
    LruCache<FontKey, TtfFontPtr, FontKeyHash> fonts{kOpenFontLimit};
    LruCache<TextKey, BitmapPtr, TextKeyHash> texts;
    // Layout asks for sizes every frame; shaping them each time would be wasted work.
    LruCache<TextKey, Size, TextKeyHash> sizes;

    // The prefix in `what` ("open:", "file:", "family:") keeps different problems with the same
    // name apart.
    void reportOnce(const std::string& what, const std::string& message) {
        if (reported.insert(what).second) Log::warning(kTag, message);
    }

    // Reuses the index of an equal entry, so scripts that resolve to the same font get the same
    // number and splitRuns can compare faces by index.
    int addFace(const FontFace& face, bool embolden) {
        for (size_t i = 0; i < faces.size(); ++i) {
            if (faces[i].face == face && faces[i].embolden == embolden) return int(i);
        }
        faces.push_back({face, embolden});
        return int(faces.size() - 1);
    }

    // Null when the renderer did not start, there is no face, or the file does not open. The cache
    // owns the font, and a later call may push it out, so don't keep the pointer across another
    // call.
    TTF_Font* font(int face, int size) {
        if (!ttfReady || face < 0) return nullptr;
        FontKey key{face, size};
        if (TtfFontPtr* open = fonts.find(key)) return open->get();
        const Face& f = faces[size_t(face)];
        TtfFontPtr opened(TTF_OpenFontIndex(f.face.file.c_str(), size, f.face.index));
        if (!opened) {
            reportOnce("open:" + f.face.file, "cannot open font file " + f.face.file + ": " + TTF_GetError());
        } else if (f.embolden) {
            TTF_SetFontStyle(opened.get(), TTF_STYLE_BOLD);
        }
        // A failed open is stored as a null pointer too, so a bad file is not opened again while
        // its entry lasts.
        return fonts.insert(key, std::move(opened)).get();
    }

    // False as well when the font cannot be opened, so callers need no separate check.
    bool provides(int face, char32_t cp) {
        TTF_Font* f = font(face, kProbeSize);
        return f && TTF_GlyphIsProvided32(f, cp) != 0;
    }

    // One configured choice: a family name or a font file; kNoFace (logged once) when it is not there.
    int resolveChoice(const std::string& name, bool bold) {
        if (looksLikeFile(name)) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(name, ec)) {
                reportOnce("file:" + name, "font file not found: " + name + "; using the next font");
                return kNoFace;
            }
            // A font file's own weight is not examined, so bold text from it is emboldened.
            int face =
                addFace({.file = name, .family = std::filesystem::path(name).filename().string()}, bold);
            // Opening it now lets a damaged file give way to the next choice instead of failing at
            // drawing time.
            return font(face, kProbeSize) ? face : kNoFace;
        }
        // The locator may answer a bold request with a lighter face of the family; that one is
        // then thickened.
        if (auto found = locator.byFamily(name, bold)) return addFace(*found, bold && !found->bold);
        reportOnce("family:" + name, "font \"" + name + "\" is not installed; using the next font");
        return kNoFace;
    }

    int scriptFace(Script script, bool bold) {
        // Digits, punctuation and combining marks have no script of their own and take the Latin
        // font.
        if (script == Script::Common || script == Script::Inherited) script = Script::Latin;
        // The entry starts as kNoFace, so a failed search is remembered. Nothing below adds to
        // this map, so `it` stays valid.
        auto [it, fresh] = scriptFaces.try_emplace({script, bold}, kNoFace);
        if (!fresh) return it->second;
        std::vector<std::string> choices;
        for (const auto& [s, names] : options.preferred) {
            if (s == script) choices.insert(choices.end(), names.begin(), names.end());
        }
        for (const ScriptDefaults& d : builtInFonts()) {
            if (d.script == script) choices.insert(choices.end(), d.families.begin(), d.families.end());
        }
        // The first choice that resolves wins, which makes the order of the list the priority.
        for (const std::string& name : choices) {
            if (int face = resolveChoice(name, bold); face != kNoFace) return it->second = face;
        }
        return kNoFace;
    }

    int fallbackFace(char32_t cp, bool bold) {
        // The lowest bit holds boldness: 'A' (0x41) in bold gives the key 0x83.
        auto [it, fresh] = fallbackFaces.try_emplace(uint64_t(cp) << 1 | uint64_t(bold), kNoFace);
        if (!fresh) return it->second;
        if (auto found = locator.covering(cp, bold)) {
            int face = addFace(*found, bold && !found->bold);
            // The renderer has the last word, since fontconfig may list a font that SDL_ttf cannot
            // open.
            if (provides(face, cp)) it->second = face;
        }
        return it->second;
    }

    // Tries the script's font, then any font with the character. If neither has it, the script's
    // font is returned all the same, so the text shows that font's missing-glyph mark; callers
    // that need real coverage must ask provides.
    int faceFor(char32_t cp, Script script, bool bold) {
        int preferred = scriptFace(script, bold);
        if (preferred != kNoFace && provides(preferred, cp)) return preferred;
        int fallback = fallbackFace(cp, bold);
        if (fallback == kNoFace && preferred == kNoFace && faces.empty())
            reportOnce("none",
                       "no usable font was found, so text stays blank; the Debian packages "
                       "fonts-dejavu-core, fonts-noto-core and fonts-noto-cjk provide them");
        return fallback != kNoFace ? fallback : preferred;
    }

    // Cuts a line where the face or script changes, letting neutral characters join their
    // neighbours. In "12 abc" the digits open a Common run, and 'a' in the same face joins it and
    // makes it Latin. A Cyrillic letter after that starts a new run even in the same face, because
    // shaping takes one script at a time.
    std::vector<Run> splitRuns(std::string_view line, bool bold) {
        std::vector<Run> runs;
        for (size_t at = 0; at < line.size();) {
            size_t begin = at;
            char32_t cp = nextCodePoint(line, at);
            Script script = scriptOf(cp);
            bool weak = script == Script::Common || script == Script::Inherited;
            if (!runs.empty()) {
                Run& last = runs.back();
                // A combining mark stays with its base even if the face lacks it, since the shaper
                // can only place a mark within the same run. Neutral characters stay only while
                // the face has them.
                if (script == Script::Inherited ||
                    (weak && last.face != kNoFace && provides(last.face, cp))) {
                    last.end = at;
                    continue;
                }
            }
            int face = faceFor(cp, script, bold);
            if (!runs.empty() && runs.back().face == face &&
                (weak || runs.back().script == script || runs.back().script == Script::Common)) {
                runs.back().end = at;
                if (!weak) runs.back().script = script;
                continue;
            }
            runs.push_back({begin, at, face, weak ? Script::Common : script});
        }
        return runs;
    }

    // Needed before each measuring or drawing call: a cached font may serve several scripts and
    // keeps the tag it was last given.
    void prepareShaping(TTF_Font* f, Script script) {
        TTF_SetFontScriptName(f, shapingTag(script));
        TTF_SetFontDirection(f, TTF_DIRECTION_LTR);
    }

    std::pair<int, int> baseMetrics(int size, bool bold) {
        // SDL_ttf gives the descent as a negative number, so the sign is turned to make it a
        // height.
        if (TTF_Font* f = font(scriptFace(Script::Latin, bold), size))
            return {TTF_FontAscent(f), -TTF_FontDescent(f)};
        // Without a font the height is an estimate: size 16 gives 16 above the baseline and 4
        // below.
        return {size, (size + 3) / 4};
    }

    // Measures the runs and sets them side by side: widths 30 and 20 land at x 0 and 30 and make a
    // line of 50. A run that cannot be opened or measured is left out and takes no room.
    Line layoutLine(std::string_view text, int size, bool bold) {
        Line line;
        for (const Run& run : splitRuns(text, bold)) {
            int face = run.face != kNoFace ? run.face : scriptFace(Script::Latin, bold);
            TTF_Font* f = font(face, size);
            if (!f) continue;
            PlacedRun placed{std::string(text.substr(run.begin, run.end - run.begin)), face, run.script,
                             line.width};
            prepareShaping(f, run.script);
            int w = 0, h = 0;
            if (TTF_SizeUTF8(f, placed.text.c_str(), &w, &h) != 0) continue;
            line.width += w;
            line.ascent = std::max(line.ascent, TTF_FontAscent(f));
            line.descent = std::max(line.descent, -TTF_FontDescent(f));
            line.runs.push_back(std::move(placed));
        }
        // A line with nothing to draw still gets a height, so blank lines keep their space.
        if (line.runs.empty()) std::tie(line.ascent, line.descent) = baseMetrics(size, bold);
        return line;
    }

    // Trailing blanks are ignored, so a space after the last word does not push that word to the
    // next line.
    int width(std::string_view text, int size, bool bold) {
        return layoutLine(trimEnd(text), size, bold).width;
    }

    // The longest start of `piece` that fits, cut between characters; at least one character.
    size_t fittingPrefix(std::string_view piece, int size, bool bold, int maxWidth) {
        std::vector<size_t> cuts = characterOffsets(piece);
        // The first cut is taken without measuring, so wrap moves forward even when a single
        // character is wider than the limit. The piece must not be empty; wrap passes only pieces
        // that were too wide.
        size_t best = cuts.front();
        for (size_t cut : cuts) {
            if (width(piece.substr(0, cut), size, bold) > maxWidth) break;
            best = cut;
        }
        return best;
    }

    // Fills each line greedily. For "hello world" with breaks at 6 and 11, if only the first word
    // fits, fit becomes 6, "hello " is pushed, and break 11 is tried again from start 6. The views
    // point into the paragraph, which must outlive them.
    std::vector<std::string_view> wrap(std::string_view paragraph, int size, bool bold, int maxWidth) {
        if (maxWidth <= 0 || paragraph.empty()) return {paragraph};
        std::vector<std::string_view> lines;
        std::vector<size_t> breaks = lineBreakOffsets(paragraph);
        size_t start = 0, fit = 0;
        for (size_t i = 0; i < breaks.size();) {
            std::string_view candidate = paragraph.substr(start, breaks[i] - start);
            if (width(candidate, size, bold) <= maxWidth) {
                fit = breaks[i++];
            } else if (fit > start) {
                lines.push_back(paragraph.substr(start, fit - start));
                start = fit;
            } else {
                size_t cut = fittingPrefix(candidate, size, bold, maxWidth);
                lines.push_back(paragraph.substr(start, cut));
                // i stays where it is, so the rest of the long word is measured again as the start
                // of the next line.
                start = fit = start + cut;
            }
        }
        if (start < paragraph.size()) lines.push_back(paragraph.substr(start));
        return lines;
    }

    Block layoutBlock(std::string_view text, int size, bool bold, int maxWidth) {
        Block block;
        size_t begin = 0;
        while (true) {
            // The end of the text closes the last line as a newline would, so "a\n" gives two
            // lines, the second empty, and empty text gives one.
            size_t end = std::min(text.find('\n', begin), text.size());
            for (std::string_view l : wrap(text.substr(begin, end - begin), size, bold, maxWidth)) {
                // Spaces where a line was broken take no room; in unwrapped text they count.
                block.lines.push_back(layoutLine(maxWidth > 0 ? trimEnd(l) : l, size, bold));
                block.width = std::max(block.width, block.lines.back().width);
                block.height += block.lines.back().height();
            }
            if (end == text.size()) break;
            begin = end + 1;
        }
        return block;
    }

    void drawRun(const PlacedRun& run, int size, int x, int lineTop, int lineAscent,
                 std::vector<uint8_t>& coverage, Size area) {
        TTF_Font* f = font(run.face, size);
        if (!f) return;
        prepareShaping(f, run.script);
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return;
        // Lowers shorter fonts onto the shared baseline: with a line ascent of 20 and a font
        // ascent of 15, the run starts 5 pixels down.
        int top = lineTop + lineAscent - TTF_FontAscent(f);
        SDL_LockSurface(s);
        // Both loops start past whatever lies above or left of the bitmap and stop at its edge, so
        // coverage is never indexed outside the area.
        for (int y = std::max(0, -top); y < s->h && top + y < area.height; ++y) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            for (int sx = std::max(0, -x); sx < s->w && x + sx < area.width; ++sx) {
                unsigned a = (row[sx] >> 24) & 0xFF;
                uint8_t& dst = coverage[size_t(top + y) * area.width + (x + sx)];
                // Overlapping glyphs add up without passing 255: 128 over 128 gives 128 + 63 =
                // 191.
                dst = uint8_t(a + dst * (255 - a) / 255);
            }
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }

    BitmapPtr draw(const Block& block, int size, Color colour, int maxWidth, TextAlign align) {
        // A wrapped block keeps the full maxWidth so that alignment has room; unwrapped text is as
        // wide as its widest line. Whatever exceeds kMaxBitmapSide is cut off.
        Size area{std::min(maxWidth > 0 ? maxWidth : block.width, kMaxBitmapSide),
                  std::min(block.height, kMaxBitmapSide)};
        if (area.width <= 0 || area.height <= 0) return std::make_shared<const Bitmap>();
        std::vector<uint8_t> coverage(size_t(area.width) * area.height, 0);
        int top = 0;
        for (const Line& line : block.lines) {
            // Negative when a line is wider than the bitmap; drawRun then clips the overhang.
            int slack = area.width - line.width;
            int x0 = align == TextAlign::Left ? 0 : align == TextAlign::Center ? slack / 2 : slack;
            for (const PlacedRun& run : line.runs)
                drawRun(run, size, x0 + run.x, top, line.ascent, coverage, area);
            top += line.height();
        }
        // Uncovered pixels carry the text colour too, so smoothing between pixels brings in no
        // other colour at glyph edges.
        Bitmap bitmap(area.width, area.height, colour.withAlpha(0));
        float alpha = std::clamp(colour.a, 0.f, 1.f);
        // Only the fourth byte of each pixel changes: coverage 200 at alpha 0.5 becomes 100.
        for (size_t i = 0; i < coverage.size(); ++i)
            bitmap.pixels[i * 4 + 3] = uint8_t(std::lround(coverage[i] * alpha));
        return std::make_shared<const Bitmap>(std::move(bitmap));
    }

    static int clampSize(int size) { return std::clamp(size, 1, kMaxPixelSize); }

    std::string_view limited(std::string_view text) {
        if (text.size() > kMaxTextBytes) {
            Log::warning(kTag, "text of " + std::to_string(text.size()) + " bytes cut to " +
                                   std::to_string(kMaxTextBytes));
        }
        return clampLength(text, kMaxTextBytes);
    }

    BitmapPtr render(std::string_view text, int size, Color colour, int maxWidth, TextAlign align,
                     bool bold) {
        text = limited(text);
        // Limits come before the key is built, so sizes 512 and 600 share one entry.
        size = clampSize(size);
        maxWidth = std::max(0, maxWidth);
        TextKey key{std::string(text), size, packColour(colour), bold, maxWidth, align};
        if (BitmapPtr* cached = texts.find(key)) return *cached;
        BitmapPtr drawn = draw(layoutBlock(text, size, bold, maxWidth), size, colour, maxWidth, align);
        // The caller gets a shared pointer, so its bitmap outlives the cache entry.
        return texts.insert(std::move(key), std::move(drawn));
    }

    // Gives the laid-out size, which neither grows to maxWidth nor stops at kMaxBitmapSide as a
    // drawn bitmap does.
    Size measure(std::string_view text, int size, int maxWidth, bool bold) {
        text = limited(text);
        size = clampSize(size);
        maxWidth = std::max(0, maxWidth);
        TextKey key{std::string(text), size, 0, bold, maxWidth, TextAlign::Left};
        if (Size* cached = sizes.find(key)) return *cached;
        Block block = layoutBlock(text, size, bold, maxWidth);
        return sizes.insert(std::move(key), Size{block.width, block.height});
    }
};

FontLibrary::FontLibrary(FontLibraryOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

FontLibrary::~FontLibrary() = default;

BitmapPtr FontLibrary::renderText(std::string_view utf8, int pixelSize, Color colour, bool bold) {
    return impl_->render(utf8, pixelSize, colour, 0, TextAlign::Left, bold);
}

Size FontLibrary::measureText(std::string_view utf8, int pixelSize, bool bold) {
    return impl_->measure(utf8, pixelSize, 0, bold);
}

BitmapPtr FontLibrary::renderTextBlock(std::string_view utf8, int pixelSize, Color colour, int maxWidth,
                                       TextAlign alignment, bool bold) {
    return impl_->render(utf8, pixelSize, colour, maxWidth, alignment, bold);
}

Size FontLibrary::measureTextBlock(std::string_view utf8, int pixelSize, int maxWidth, bool bold) {
    return impl_->measure(utf8, pixelSize, maxWidth, bold);
}

int FontLibrary::lineHeight(int pixelSize, bool bold) {
    // baseMetrics does not limit the size itself, so it is clamped here as in render.
    auto [ascent, descent] = impl_->baseMetrics(Impl::clampSize(pixelSize), bold);
    return ascent + descent;
}

std::string FontLibrary::fontFor(char32_t codePoint, bool bold) {
    int face = impl_->faceFor(codePoint, scriptOf(codePoint), bold);
    // faceFor may return a font that lacks the character, so coverage is checked before naming it.
    if (face == kNoFace || !impl_->provides(face, codePoint)) return {};
    return impl_->faces[size_t(face)].name();
}

// Counts drawn strings only; measured sizes live in a cache of their own.
size_t FontLibrary::cachedTextCount() const {
    return impl_->texts.size();
}

}  // namespace engine
