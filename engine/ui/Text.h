#pragma once
// A string drawn over the rect through the font library, laid out in lines (wrapped to the rect
// unless horizontal overflow is allowed) and placed by one of nine alignments. The drawn bitmap
// is kept and made again only when what it shows changes; alpha changes only tint it.
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class FontLibrary;

class Text : public Graphic {
    ORVANTA_COMPONENT(Text)
public:
    enum class Anchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                        LowerCenter, LowerRight };
    enum class Overflow { Wrap, Overflow };

    std::string text;
    int fontSize = 14;
    Anchor alignment = Anchor::UpperLeft;
    bool bold = false;
    float lineSpacing = 1;
    Overflow horizontalOverflow = Overflow::Wrap;
    // Picks the largest size in [minSize, maxSize] at which the text fits the rect.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    bool richText = true;

    void fields(Fields& f) override;

    // Width of the text on one line per paragraph, and height wrapped to the rect (canvas units).
    float preferredWidth();
    float preferredHeight();
    // The size the text is laid out at: fontSize, or the best fit.
    int fontSizeUsed();

    void paint(CanvasPainter& painter) override;

private:
    struct Shown {
        std::string text;
        int pixelSize = 0, wrapWidth = 0;
        uint32_t rgb = 0;
        bool flat = false, bold = false, richText = false;
        float align = 0, lineSpacing = 1;
        bool operator==(const Shown&) const = default;
    };
    struct Measured {
        Shown key;
        Size size;
    };
    struct Fit {
        std::string text;
        int width = 0, height = 0, minSize = 0, maxSize = 0;
        bool bold = false, richText = false, wrap = false;
        float lineSpacing = 1;
        bool operator==(const Fit&) const = default;
    };

    bool wraps() const { return horizontalOverflow == Overflow::Wrap; }
    Shown shown(int pixelSize, int wrapWidth, bool flat) const;
    TextBlock layout(FontLibrary& fonts, const Shown& s) const;
    Size measure(int size, int wrapWidth);
    BitmapPtr bitmapFor(FontLibrary& fonts, const Shown& s);

    std::optional<Measured> measuredWide_, measuredWrapped_;
    std::optional<std::pair<Fit, int>> fit_;
    std::optional<std::pair<Shown, BitmapPtr>> drawn_, drawnFlat_;
};

void to_json(nlohmann::json& j, const Text::Anchor& v);
void from_json(const nlohmann::json& j, Text::Anchor& v);
void to_json(nlohmann::json& j, const Text::Overflow& v);
void from_json(const nlohmann::json& j, Text::Overflow& v);

}  // namespace engine
