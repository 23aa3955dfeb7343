/*
 * Turns a string with simple tags into styled runs, breaks them into lines and draws these into
 * one bitmap. parseRichText strips the tags through RunBuilder. TextLayout::layout joins the runs
 * in RunText, lets Wrapper find line ranges as byte offsets into the joined text, and slices the
 * runs again for each line. TextLayout::render then places those lines, and needs the pixel size
 * and line spacing that layout was given, since the bitmap takes its size from the block.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/font/FontLibrary.h"
#include "engine/font/LineBreaker.h"

namespace engine {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// "<color=#ff0000>" -> "#ff0000"; quotes around the value are allowed.
std::optional<Color> colorTagValue(std::string_view tag) {
    constexpr std::string_view prefix = "color=";
    if (!tag.starts_with(prefix)) return std::nullopt;
    std::string_view value = tag.substr(prefix.size());
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    // Only hex values count; a tag such as "color=red" is refused and stays visible as text.
    if (!value.starts_with('#')) return std::nullopt;
    return Color::fromHex(value);
}

// Collects runs while tags open and close. Colours form a stack and bold a depth count, so nested
// tags return to the outer style when closed.
class RunBuilder {
public:
    RunBuilder(Color base, bool bold) : colors_{base}, baseBold_(bold) {}

    void text(std::string_view s) {
        StyledRun style{"", colors_.back(), baseBold_ || boldDepth_ > 0};
        // Text in an unchanged style extends the last run instead of starting another.
        if (runs_.empty() || runs_.back().color != style.color || runs_.back().bold != style.bold)
            runs_.push_back(std::move(style));
        runs_.back().text += s;
    }
    // False when the tag means nothing here (it is then kept as text).
    bool tag(std::string_view tag) {
        // A closing tag with nothing open fails its condition, falls through to the colour test
        // and is refused there, so it is kept as text.
        if (tag == "b") {
            ++boldDepth_;
        } else if (tag == "/b" && boldDepth_ > 0) {
            // Undoes one <b> only; text that was bold from the start stays bold.
            --boldDepth_;
        } else if (tag == "/color" && colors_.size() > 1) {
            // The base colour at the bottom is never popped, so text() can always read back().
            colors_.pop_back();
        } else if (auto c = colorTagValue(tag)) {
            colors_.push_back(*c);
        } else {
            return false;
        }
        return true;
    }
    std::vector<StyledRun> take() {
        // Empty runs arise when tags touch, as in "<b></b>". The builder gives its runs away here
        // and is finished.
        std::erase_if(runs_, [](const StyledRun& r) { return r.text.empty(); });
        return std::move(runs_);
    }

private:
    std::vector<StyledRun> runs_;
    std::vector<Color> colors_;
    bool baseBold_;
    int boldDepth_ = 0;
};

// The text of `runs` between two offsets of their concatenation, as runs again. Spaces that end
// a run move to the start of the next one, since the font library drops spaces at a run's end.
class RunText {
public:
    // Keeps a reference to the runs, so they must outlive this object.
    explicit RunText(const std::vector<StyledRun>& runs) : runs_(runs) {
        for (auto& r : runs) {
            starts_.push_back(plain_.size());
            plain_ += r.text;
        }
    }
    const std::string& plain() const { return plain_; }

    size_t trimmedEnd(size_t begin, size_t end) const {
        while (end > begin && isSpace(plain_[end - 1])) --end;
        return end;
    }

    std::vector<StyledRun> slice(size_t begin, size_t end) const {
        std::vector<StyledRun> out;
        for (size_t i = 0; i < runs_.size(); ++i) {
            // The overlap of the range with run i, in offsets of the joined text; from >= to means
            // the run lies outside.
            size_t from = std::max(begin, starts_[i]), to = std::min(end, starts_[i] + runs_[i].text.size());
            if (from < to) out.push_back({plain_.substr(from, to - from), runs_[i].color, runs_[i].bold});
        }
        // Goes from front to back so that a run of only spaces empties itself and its spaces
        // travel on. "Hi " and "you" become "Hi" and " you". The last run keeps its own trailing
        // spaces, so callers trim the range first.
        for (size_t i = 0; i + 1 < out.size(); ++i) {
            std::string& t = out[i].text;
            size_t keep = t.size();
            while (keep > 0 && isSpace(t[keep - 1])) --keep;
            out[i + 1].text.insert(0, t, keep);
            t.resize(keep);
        }
        std::erase_if(out, [](const StyledRun& r) { return r.text.empty(); });
        return out;
    }

private:
    const std::vector<StyledRun>& runs_;
    std::vector<size_t> starts_;
    std::string plain_;
};

// Finds where lines end for one width. It works on byte offsets and measures every candidate
// through the font library.
class Wrapper {
public:
    Wrapper(FontLibrary& fonts, const RunText& text, int pixelSize, int maxWidth)
        : fonts_(fonts), text_(text), size_(pixelSize), maxWidth_(maxWidth) {}

    int width(size_t begin, size_t end) const {
        int w = 0;
        // Spaces at the end take no room, so a space after the last word cannot push that word to
        // the next line. Each run is measured on its own because its weight may differ.
        for (auto& run : text_.slice(begin, text_.trimmedEnd(begin, end)))
            w += fonts_.measureText(run.text, size_, run.bold).width;
        return w;
    }

    // Line ranges of one paragraph (no '\n' inside).
    std::vector<std::pair<size_t, size_t>> lines(size_t begin, size_t end) const {
        // An empty paragraph still yields one empty line, which keeps blank lines in the text.
        if (maxWidth_ <= 0 || begin == end) return {{begin, end}};
        std::vector<std::pair<size_t, size_t>> out;
        std::vector<size_t> breaks = lineBreakOffsets(std::string_view(text_.plain()).substr(begin, end - begin));
        size_t start = begin, fit = begin;
        // Greedy: i advances only when the text up to that break fits; otherwise a line is emitted
        // and the same break is tried from the new start. At 10 pixels a character and width 80,
        // "aaa bbb ccc" with breaks at 4, 8 and 11 measures 30, 70, then 110, so the first line
        // ends at 8.
        for (size_t i = 0; i < breaks.size();) {
            size_t at = begin + breaks[i];
            if (width(start, at) <= maxWidth_) {
                fit = at;
                ++i;
            } else if (fit > start) {
                out.push_back({start, fit});
                start = fit;
            } else {
                // Not even the first piece fits on a line of its own, so it is cut between
                // characters.
                size_t cut = start + fittingPrefix(start, at);
                out.push_back({start, cut});
                start = fit = cut;
            }
        }
        // The text after the last emitted line fitted, but has not been added yet.
        if (start < end) out.push_back({start, end});
        return out;
    }

private:
    // The longest start of [begin, end) that fits, cut between characters; at least one character.
    size_t fittingPrefix(size_t begin, size_t end) const {
        std::vector<size_t> cuts = characterOffsets(std::string_view(text_.plain()).substr(begin, end - begin));
        // Starts from the first character even if it is too wide, since an empty cut would keep
        // lines() looping forever.
        size_t best = cuts.empty() ? end - begin : cuts.front();
        for (size_t cut : cuts) {
            if (width(begin, begin + cut) > maxWidth_) break;
            best = cut;
        }
        return best;
    }

    FontLibrary& fonts_;
    const RunText& text_;
    int size_;
    int maxWidth_;
};

int lineAdvance(const TextLine& line, float lineSpacing) {
    // Height 20 at spacing 1.2 advances 24; a negative spacing stops at 0, so lines never move
    // upwards.
    return std::max(0, int(std::lround(float(line.height) * lineSpacing)));
}

// Straight-alpha "over" of `src` onto `dst` at (x, y).
void blend(Bitmap& dst, const Bitmap& src, int x, int y) {
    // Both loops cover only the overlap of the two bitmaps, so a run that reaches past an edge is
    // clipped.
    for (int sy = std::max(0, -y); sy < src.height && y + sy < dst.height; ++sy) {
        for (int sx = std::max(0, -x); sx < src.width && x + sx < dst.width; ++sx) {
            const uint8_t* s = &src.pixels[(size_t(sy) * src.width + sx) * 4];
            uint8_t* d = &dst.pixels[(size_t(y + sy) * dst.width + (x + sx)) * 4];
            float sa = s[3] / 255.f, da = d[3] / 255.f;
            float a = sa + da * (1 - sa);
            // Both pixels are fully transparent, and the colour below would be divided by zero.
            if (a <= 0) continue;
            // Each colour is weighted by its share of the result: white at half alpha over black
            // at half alpha gives alpha 0.75 and 255 * 0.5 / 0.75 = 170.
            for (int c = 0; c < 3; ++c) d[c] = uint8_t(std::lround((s[c] * sa + d[c] * da * (1 - sa)) / a));
            d[3] = uint8_t(std::lround(a * 255));
        }
    }
}

}  // namespace

std::vector<StyledRun> parseRichText(std::string_view text, Color base, bool bold, bool richText) {
    RunBuilder builder(base, bold);
    if (!richText) {
        builder.text(text);
        return builder.take();
    }
    size_t at = 0;
    while (at < text.size()) {
        size_t open = text.find('<', at);
        size_t close = open == std::string_view::npos ? open : text.find('>', open);
        // Without a closing '>' the rest is plain text, including the '<'.
        if (close == std::string_view::npos) {
            builder.text(text.substr(at));
            break;
        }
        builder.text(text.substr(at, open - at));
        std::string_view tag = text.substr(open + 1, close - open - 1);
        // A tag without meaning here is put back with its brackets.
        if (!builder.tag(tag)) builder.text(text.substr(open, close - open + 1));
        at = close + 1;
    }
    return builder.take();
}

TextBlock TextLayout::layout(FontLibrary& fonts, const std::vector<StyledRun>& runs, int pixelSize, int maxWidth,
                             float lineSpacing) {
    RunText text(runs);
    Wrapper wrapper(fonts, text, pixelSize, maxWidth);
    TextBlock block;
    const std::string& plain = text.plain();
    for (size_t begin = 0;;) {
        // The last paragraph has no '\n', so npos becomes the text's size, which also ends the
        // loop below. A text ending in '\n' gets a final empty line.
        size_t end = std::min(plain.find('\n', begin), plain.size());
        for (auto [from, to] : wrapper.lines(begin, end)) {
            TextLine line;
            line.runs = text.slice(from, text.trimmedEnd(from, to));
            // Starts from the font's line height so that a line without runs still takes up room.
            line.height = fonts.lineHeight(pixelSize, !line.runs.empty() && line.runs.front().bold);
            for (auto& run : line.runs) {
                Size s = fonts.measureText(run.text, pixelSize, run.bold);
                line.width += s.width;
                line.height = std::max(line.height, s.height);
            }
            block.width = std::max(block.width, line.width);
            block.lines.push_back(std::move(line));
        }
        if (end == plain.size()) break;
        begin = end + 1;
    }
    for (size_t i = 0; i < block.lines.size(); ++i)
        block.height += i + 1 < block.lines.size() ? lineAdvance(block.lines[i], lineSpacing) : block.lines[i].height;
    return block;
}

BitmapPtr TextLayout::render(FontLibrary& fonts, const TextBlock& block, int pixelSize, float align,
                             float lineSpacing, std::optional<Color> flat) {
    // A block without area, such as an empty text, gives null instead of a bitmap.
    if (block.width <= 0 || block.height <= 0) return nullptr;
    Bitmap out(block.width, block.height);
    int top = 0;
    for (const TextLine& line : block.lines) {
        int x = int(std::lround(float(block.width - line.width) * std::clamp(align, 0.f, 1.f)));
        for (const StyledRun& run : line.runs) {
            BitmapPtr drawn = fonts.renderText(run.text, pixelSize, flat ? *flat : run.color, run.bold);
            blend(out, *drawn, x, top);
            // Advances by the width actually drawn, so the next run begins where this bitmap ends.
            x += drawn->width;
        }
        // The same advance that layout summed into the block's height; the two must agree or the
        // lower lines would be cut off.
        top += lineAdvance(line, lineSpacing);
    }
    return std::make_shared<const Bitmap>(std::move(out));
}

}  // namespace engine
