// Text: rich-text parsing, layout sizes, best fit, and the cached bitmaps it draws with.
#include <gtest/gtest.h>

#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/UITestSupport.h"

namespace {

using engine::Color;
using engine::DrawKind;
using engine::StyledRun;
using engine::Text;

const Color kWhite = Color::white(), kRed = Color::rgba8(255, 0, 0), kGreen = Color::rgba8(0, 255, 0);

// A markup string and the runs it must yield, in reading order; a run is its characters, its
// colour and whether it is bold.
struct RichCase {
    const char* text;
    std::vector<StyledRun> runs;
};

// Styles nest: green text inside a bold tag stays bold, and closing a tag brings back the style
// outside it. A tag left open lasts to the end of the string. A closing tag with nothing to close,
// an unknown tag or a colour given by name stays in the text as typed. In an eight-digit colour
// the last pair is alpha: 80 hex is 128, so 128/255.
TEST(RichText, TagsSplitTheTextIntoStyledRuns) {
    const RichCase cases[] = {
        {"plain", {{"plain", kWhite, false}}},
        {"a <color=#ff0000>red</color> b", {{"a ", kWhite, false}, {"red", kRed, false}, {" b", kWhite, false}}},
        {"<b>bold <color=\"#00ff00\">green</color></b>!",
         {{"bold ", kWhite, true}, {"green", kGreen, true}, {"!", kWhite, false}}},
        {"<color=#ff000080>half</color>", {{"half", kRed.withAlpha(128 / 255.f), false}}},
        {"<color=#ff0000>open", {{"open", kRed, false}}},
        {"x</b></color><i>y", {{"x</b></color><i>y", kWhite, false}}},  // nothing to close, unknown tag
        {"<color=red>z</color> 1 < 2", {{"<color=red>z</color> 1 < 2", kWhite, false}}},
        {"", {}},
    };
    for (const RichCase& c : cases) EXPECT_EQ(engine::parseRichText(c.text, kWhite, false), c.runs) << c.text;
    // The last argument switches markup off, so the tags come out as ordinary characters in one
    // run.
    EXPECT_EQ(engine::parseRichText("<b>raw</b>", kWhite, false, false),
              (std::vector<StyledRun>{{"<b>raw</b>", kWhite, false}}));
}

class TextTest : public ui_test::UIFixture {
protected:
    // Adds a Text in a box centred on the canvas, so screenRect({0, 0}, size) gives the box in
    // pixels. Another call makes another object that draws too, so a test that counts draw
    // commands calls it once.
    Text* text(const std::string& s, engine::Vec2 size = {400, 200}, int fontSize = 40) {
        auto* o = object("Text", canvasObject(), {0, 0}, size);
        auto* t = o->AddComponent<Text>();
        t->text = s;
        t->fontSize = fontSize;
        return t;
    }
    // Made on first use and kept, because the engine that creates it exists only after SetUp has
    // run.
    engine::GameObject* canvasObject() {
        if (!canvas_) canvas_ = canvas("Canvas");
        return canvas_;
    }
    engine::GameObject* canvas_ = nullptr;
};

// Fields are changed and the preferred size read straight away, with no frame between, so a size
// kept from the earlier string would fail here.
TEST_F(TextTest, PreferredSizeGrowsWithTheString) {
    auto* t = text("");
    EXPECT_EQ(t->preferredWidth(), 0);
    float previous = 0;
    for (const char* s : {"O", "Orv", "Orvanta", "Orvanta Word"}) {
        t->text = s;
        EXPECT_GT(t->preferredWidth(), previous) << s;
        previous = t->preferredWidth();
    }
    float oneLine = t->preferredHeight();
    EXPECT_GT(oneLine, 30);
    t->text = "Orvanta Word Orvanta Word Orvanta Word";  // wider than 400: wraps
    EXPECT_GT(t->preferredHeight(), oneLine * 1.5f);
    // Without wrapping the same words return to one line's height, while the newline set next
    // still starts a second line.
    t->horizontalOverflow = Text::Overflow::Overflow;
    EXPECT_FLOAT_EQ(t->preferredHeight(), oneLine);
    t->text = "Orvanta\nWord";
    EXPECT_GT(t->preferredHeight(), oneLine * 1.5f);
    for (const char* s : {"สวัสดี", "ことば"}) {
        t->text = s;
        EXPECT_GT(t->preferredWidth(), 20) << s;
    }
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    auto* t = text("Orvanta", {300, 60});
    t->bestFit = true;
    t->minSize = 10;
    t->maxSize = 200;
    int shortSize = t->fontSizeUsed();
    EXPECT_GT(shortSize, 10);
    EXPECT_LT(shortSize, 200);
    t->text = "Orvanta Word and many more words";
    int longSize = t->fontSizeUsed();
    EXPECT_LT(longSize, shortSize);
    EXPECT_GE(longSize, 10);
    t->text.clear();
    for (int i = 0; i < 30; ++i) t->text += "Orvanta Word ";  // too much for the box at any size
    EXPECT_EQ(t->fontSizeUsed(), 10);  // never below the minimum
    // The search leaves fontSize alone, so the 40 given by text() applies again.
    t->bestFit = false;
    EXPECT_EQ(t->fontSizeUsed(), 40);
}

TEST_F(TextTest, DrawnBitmapIsKeptUntilWhatItShowsChanges) {
    auto* t = text("Orvanta");
    const auto& first = draw();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].kind, DrawKind::Image);
    engine::BitmapPtr bitmap = first[0].bitmap;
    ASSERT_TRUE(bitmap);

    EXPECT_EQ(draw()[0].bitmap, bitmap);
    t->color = kWhite.withAlpha(0.5f);  // a fade only tints
    EXPECT_EQ(draw()[0].bitmap, bitmap);
    // The alpha travels in the draw command's colour, so a fade needs no new pixels.
    EXPECT_FLOAT_EQ(renderer.commands()[0].color.a, 0.5f);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes add up, and each bitmap is compared with the one just before it, so every single
    // change must bring a new bitmap. Red counts, unlike the fade, because the colour itself goes
    // into the pixels.
    for (const Change& c : {Change{"string", [&] { t->text = "Word"; }}, Change{"size", [&] { t->fontSize = 30; }},
                            Change{"colour", [&] { t->color = kRed; }},
                            Change{"width", [&] { t->rectTransform().sizeDelta.x = 100; }}}) {
        c.apply();
        engine::BitmapPtr now = draw()[0].bitmap;
        EXPECT_NE(now, bitmap) << c.what;
        bitmap = now;
    }
    // Fully transparent text yields no draw command at all, rather than an invisible image.
    t->color = kRed.withAlpha(0);
    EXPECT_TRUE(draw().empty());
    t->text = "";
    t->color = kRed;
    EXPECT_TRUE(draw().empty());
}

TEST_F(TextTest, AlignmentPlacesTheTextInsideItsRect) {
    auto* t = text("Word", {400, 200});
    struct Case {
        Text::Anchor anchor;
        bool left, top, right, bottom;  // which edges of the rect the text touches
    };
    // With the box centred on the 1080x1920 screen this is x 340 to 740 and y 860 to 1060.
    engine::RectF rect = screenRect({0, 0}, {400, 200});
    for (Case c : {Case{Text::Anchor::UpperLeft, true, true, false, false},
                   Case{Text::Anchor::MiddleCenter, false, false, false, false},
                   Case{Text::Anchor::LowerRight, false, false, true, true}}) {
        t->alignment = c.anchor;
        const auto& commands = draw();
        ASSERT_EQ(commands.size(), 1u);
        engine::RectF d = commands[0].dst;
        EXPECT_GE(d.x, rect.x - 0.01f);
        EXPECT_LE(d.right(), rect.right() + 0.01f);
        // Each edge is checked both ways: touching one that the anchor does not name fails just
        // like missing one that it does. This works because the drawn rect hugs the text instead
        // of filling the box.
        EXPECT_EQ(std::abs(d.x - rect.x) < 0.01f, c.left);
        EXPECT_EQ(std::abs(d.y - rect.y) < 0.01f, c.top);
        EXPECT_EQ(std::abs(d.right() - rect.right()) < 0.01f, c.right);
        EXPECT_EQ(std::abs(d.bottom() - rect.bottom()) < 0.01f, c.bottom);
        if (c.anchor == Text::Anchor::MiddleCenter) {
            EXPECT_NEAR(d.x + d.w / 2, rect.x + rect.w / 2, 0.01f);
            EXPECT_NEAR(d.y + d.h / 2, rect.y + rect.h / 2, 0.01f);
        }
    }
}

TEST_F(TextTest, RichTextColoursAndShadowsReachThePixels) {
    auto* t = text("<color=#ff0000>Red</color> Word");
    t->gameObject().AddComponent<engine::Shadow>()->effectColor = Color::black();
    const auto& commands = draw();
    // The shadow is a draw command of its own and comes first, so that the text covers it.
    ASSERT_EQ(commands.size(), 2u);
    auto count = [](const engine::Bitmap& b, auto pred) {
        int n = 0;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) n += pred(b.pixel(x, y));
        return n;
    };
    // The thresholds leave out faint edge pixels, and the counts above 20 ask for real areas of
    // colour.
    auto reddish = [](Color c) { return c.a > 0.5f && c.r > 0.8f && c.g < 0.2f; };
    auto whitish = [](Color c) { return c.a > 0.5f && c.r > 0.8f && c.g > 0.8f; };
    const engine::Bitmap& shadow = *commands[0].bitmap;
    const engine::Bitmap& main = *commands[1].bitmap;
    EXPECT_GT(count(main, reddish), 20);
    EXPECT_GT(count(main, whitish), 20);
    EXPECT_EQ(count(shadow, reddish), 0);  // the shadow is one flat colour, tinted black
    EXPECT_EQ(commands[0].color, Color::black());
    EXPECT_NEAR(commands[0].dst.x - commands[1].dst.x, 1, 1e-3);
    EXPECT_NEAR(commands[0].dst.y - commands[1].dst.y, 1, 1e-3);  // one unit down on screen
}

TEST_F(TextTest, FieldsReadFromTemplates) {
    eng->resources().addMemory("Panels/Label", R"({"name": "Label", "components": [{"type": "Text",
        "text": "Hi", "fontSize": 52, "color": "#ff0000", "alignment": "LowerCenter", "bold": true,
        "lineSpacing": 1.5, "horizontalOverflow": "Overflow", "bestFit": true, "minSize": 12, "maxSize": 60,
        "richText": false, "raycastTarget": false}]})");
    // The fields are already set when Instantiate returns, with no frame in between; enum values
    // are given by name.
    auto* t = eng->Instantiate("Panels/Label", nullptr)->GetComponent<Text>();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text, "Hi");
    EXPECT_EQ(t->fontSize, 52);
    EXPECT_EQ(t->color, kRed);
    EXPECT_EQ(t->alignment, Text::Anchor::LowerCenter);
    EXPECT_TRUE(t->bold);
    EXPECT_FLOAT_EQ(t->lineSpacing, 1.5f);
    EXPECT_EQ(t->horizontalOverflow, Text::Overflow::Overflow);
    EXPECT_TRUE(t->bestFit);
    EXPECT_EQ(t->minSize, 12);
    EXPECT_EQ(t->maxSize, 60);
    EXPECT_FALSE(t->richText);
    EXPECT_FALSE(t->raycastTarget);
}

}  // namespace
