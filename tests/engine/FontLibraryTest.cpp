/*
 * Checks which font draws each script, how text is measured, wrapped, aligned and coloured, and
 * how rendered strings are cached. Most tests share one library and compare measurements with each
 * other instead of with fixed pixel sizes; where the picture matters they look for the inked area
 * of the bitmap. Tests of caching and missing fonts build their own library, and the one without
 * any fonts runs in a child process. The machine needs the Noto Sans, Thai and CJK JP families,
 * and DejaVu Sans at its path.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/files/DataFolder.h"
#include "engine/font/FontLibrary.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Bitmap;
using engine::Color;
using engine::FontLibrary;
using engine::TextAlign;

// Bounds of the drawn pixels, both ends included. They start inside out, so the first pixel found
// sets all four; if none is found, right stays -1 and any() is false. Check any() before using the
// other values.
struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool any() const { return right >= 0; }
    int centreX() const { return (left + right) / 2; }
};

Ink inkOf(const Bitmap& b) {
    Ink ink;
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            // Skips pixels under a quarter alpha, so the faint rim left by smoothing does not
            // widen the bounds.
            if (b.pixel(x, y).a < 0.25f) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

// One library for the whole suite: finding and opening fonts is the slow part.
class FontLibraryTest : public ::testing::Test {
protected:
    // Built once, before the first test of the suite. The cache is shared as well, so a test here
    // must not count on a string being drawn for the first time.
    static void SetUpTestSuite() { fonts = new FontLibrary(); }
    static void TearDownTestSuite() {
        delete fonts;
        fonts = nullptr;
    }
    static FontLibrary* fonts;
};
FontLibrary* FontLibraryTest::fonts = nullptr;

TEST_F(FontLibraryTest, EachScriptGetsItsFontAndNothingIsLeftWithoutOne) {
    struct Case {
        char32_t character;
        const char* family;
    };
    const Case cases[] = {
        {U'O', "Noto Sans"},         {U'ß', "Noto Sans"},         {U'Ж', "Noto Sans"},
        {U'ส', "Noto Sans Thai"},    {U'ี', "Noto Sans Thai"},     {U'こ', "Noto Sans CJK JP"},
        {U'バ', "Noto Sans CJK JP"}, {U'字', "Noto Sans CJK JP"}, {U'。', "Noto Sans CJK JP"}};
    for (const Case& c : cases) {
        // Weight must not change the family: the bold request has to find the same one as the
        // regular.
        for (bool bold : {false, true}) {
            EXPECT_EQ(fonts->fontFor(c.character, bold), c.family)
                << uint32_t(c.character) << " bold " << bold;
        }
    }
    // Outside the table, whichever installed font has the character draws it.
    EXPECT_FALSE(fonts->fontFor(U'→').empty());
    // A private-use character that the installed fonts are expected to lack; an empty name is the
    // answer when no font has it.
    EXPECT_EQ(fonts->fontFor(char32_t(0x10FFFD)), "");
}

// Measures three scripts apart and then in one string. Widths are whole pixels, so the sum may
// differ slightly from the joined text, and 3 pixels are allowed. The rendered bitmap has to match
// the measurement exactly, so that a layout made from measured sizes fits the picture.
TEST_F(FontLibraryTest, MixedScriptsMeasureAsTheSumOfTheirParts) {
    const int latin = fonts->measureText("Word ", 32).width;
    const int thai = fonts->measureText("สวัสดี", 32).width;
    const int japanese = fonts->measureText("ことば", 32).width;
    engine::Size mixed = fonts->measureText("Word สวัสดีことば", 32);
    EXPECT_NEAR(mixed.width, latin + thai + japanese, 3);
    EXPECT_GE(mixed.height, fonts->lineHeight(32));
    auto bitmap = fonts->renderText("Word สวัสดีことば", 32, Color::white());
    EXPECT_EQ(bitmap->width, mixed.width);
    EXPECT_EQ(bitmap->height, mixed.height);
    EXPECT_GT(fonts->measureText("Word", 32, true).width, fonts->measureText("Word", 32).width);
}

TEST_F(FontLibraryTest, ThaiMarksSitOnTheirLetterWithoutTakingSpace) {
    // A vowel mark above: no advance of its own (a letter would add ~27 px), ink above the letter.
    EXPECT_LE(fonts->measureText("สั", 48).width, fonts->measureText("ส", 48).width + 4);
    Ink plain = inkOf(*fonts->renderText("ส", 48, Color::white()));
    Ink marked = inkOf(*fonts->renderText("สั", 48, Color::white()));
    ASSERT_TRUE(plain.any() && marked.any());
    // Rows count downwards, so a smaller top means higher ink: the mark has to rise more than 3
    // pixels above the bare letter while staying within its sides.
    EXPECT_LT(marked.top, plain.top - 3);
    EXPECT_GE(marked.left, plain.left - 2);
    EXPECT_LE(marked.right, plain.right + 4);
}

// The red value is 200 in every pixel, even where nothing is drawn, because coverage goes into
// alpha alone. Alpha is scaled by the colour's own 128, so a half-covered pixel comes to about 64.
// The final count keeps an empty or blank bitmap from passing.
TEST_F(FontLibraryTest, TextIsColouredWithItsCoverageInAlpha) {
    auto b = fonts->renderText("Hi", 24, Color::rgba8(200, 10, 20, 128));
    int inked = 0;
    for (int y = 0; y < b->height; ++y) {
        for (int x = 0; x < b->width; ++x) {
            auto p = b->pixel(x, y).toRgba8();
            EXPECT_EQ(p[0], 200);
            EXPECT_LE(p[3], 128);
            inked += p[3] > 100;
        }
    }
    EXPECT_GT(inked, 20);
}

// A width of 0 means no limit, so only the newlines break the text, and the blank line between
// "two" and "four" counts as the fourth. A word is cut only when it does not fit on a line by
// itself.
TEST_F(FontLibraryTest, BlocksWrapAtWordsAndSplitWordsOnlyWhenTheyAloneAreTooWide) {
    const int line = fonts->lineHeight(32);
    const int twoWords = fonts->measureText("Orvanta Word", 32).width;
    struct Case {
        const char* text;
        int maxWidth;
        int lines;
    };
    const Case cases[] = {
        {"Orvanta Word puzzle", twoWords + 2, 2},
        {"Orvanta Word", twoWords + 2, 1},
        {"Orvanta Word", 0, 1},
        {"one\ntwo\n\nfour", 0, 4},
        {"Orvanta", fonts->measureText("Orv", 32).width + 1, 3},  // "Orv" "ant" "a" at most
    };
    for (const Case& c : cases) {
        engine::Size size = fonts->measureTextBlock(c.text, 32, c.maxWidth);
        // Allows 2 pixels for each line: four lines may differ from four line heights by up to 8.
        EXPECT_NEAR(size.height, c.lines * line, c.lines * 2) << c.text;
        if (c.maxWidth > 0) {
            EXPECT_LE(size.width, c.maxWidth) << c.text;
        }
    }
    // Thai has no spaces: the breaks fall between its words.
    const int thaiWidth = fonts->measureText("สวัสดีครับ", 32).width;
    // Ten pixels too narrow for the whole phrase, so its last word moves down. The block is as
    // wide as its widest line, which is the first word.
    engine::Size thai = fonts->measureTextBlock("สวัสดีครับ", 32, thaiWidth - 10);
    EXPECT_EQ(thai.width, fonts->measureText("สวัสดี", 32).width);
    EXPECT_GT(thai.height, fonts->lineHeight(32));
}

// The bitmap takes the full 300 pixels however short the text is, and alignment moves the ink
// within it: the centre is expected at 150 for Center and at 300 less half the text width for
// Right.
TEST_F(FontLibraryTest, BlockLinesAreAlignedInsideTheWidth) {
    const int width = 300;
    const int text = fonts->measureText("Hi", 32).width;
    struct Case {
        TextAlign align;
        int expectedCentre;
    };
    for (Case c : {Case{TextAlign::Left, text / 2}, Case{TextAlign::Center, width / 2},
                   Case{TextAlign::Right, width - text / 2}}) {
        auto b = fonts->renderTextBlock("Hi", 32, Color::white(), width, c.align);
        EXPECT_EQ(b->width, width);
        EXPECT_NEAR(inkOf(*b).centreX(), c.expectedCentre, 4) << int(c.align);
    }
}

// Broken UTF-8, a negative size, a huge size and a width of 1 must all give a bitmap, not null, so
// callers can use the result directly. Empty text gives an empty bitmap.
TEST_F(FontLibraryTest, BadInputNeverBreaksIt) {
    for (const char* text : {"", "\xff\xfe broken \xc3", "\n", "   "}) {
        auto b = fonts->renderText(text, 20, Color::white());
        ASSERT_TRUE(b) << text;
    }
    EXPECT_TRUE(fonts->renderText("", 20, Color::white())->empty());
    EXPECT_EQ(fonts->measureText("", 20).width, 0);
    EXPECT_TRUE(fonts->renderText("x", -5, Color::white()));
    EXPECT_TRUE(fonts->renderText("x", 100000, Color::white()));
    EXPECT_TRUE(fonts->renderTextBlock("long words", 20, Color::white(), 1, TextAlign::Right));
}

// The same pointer means a cache hit. Size and colour are part of the key, so three different
// requests overfill a cache of two and the oldest, "a" at 20 in white, has to be drawn anew.
TEST(FontLibraryCache, KeepsRecentStringsUpToItsBound) {
    FontLibrary fonts({.preferred = {}, .cacheCapacity = 2});
    auto a = fonts.renderText("a", 20, Color::white());
    EXPECT_EQ(fonts.renderText("a", 20, Color::white()), a);
    EXPECT_NE(fonts.renderText("a", 21, Color::white()), a);
    EXPECT_NE(fonts.renderText("a", 20, Color::black()), a);  // pushes "a" at 20 in white out
    EXPECT_EQ(fonts.cachedTextCount(), 2u);
    EXPECT_NE(fonts.renderText("a", 20, Color::white()), a);
}

TEST(FontLibraryMissing, AMissingFontIsLoggedOnceByNameAndTheNextOneUsed) {
    testing_support::LogCapture log;
    FontLibrary fonts(
        {.preferred = {{engine::Script::Latin, {"Nonexistent Family Xyz", "/no/such/font.ttf"}}}});
    // A new size each time, so the cache cannot answer and the font is looked up again; still,
    // each missing entry is logged once.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(fonts.renderText("Word", 20 + i, Color::white())->empty());
    EXPECT_EQ(fonts.fontFor(U'W'), "Noto Sans");
    EXPECT_EQ(log.count("Nonexistent Family Xyz"), 1u);
    EXPECT_EQ(log.count("/no/such/font.ttf"), 1u);
}

// A font given by path goes by its file name. Thai was not overridden and keeps its usual family.
TEST(FontLibraryMissing, AFontFileGivenByPathIsUsed) {
    FontLibrary fonts(
        {.preferred = {{engine::Script::Latin, {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}}}});
    EXPECT_EQ(fonts.fontFor(U'W'), "DejaVuSans.ttf");
    EXPECT_EQ(fonts.fontFor(U'ส'), "Noto Sans Thai");
}

}  // namespace

namespace {

// Without a single font the text is blank; the log says so and names the packages to install.
TEST(FontLibraryMissing, NoFontAtAllIsOneLineNamingThePackages) {
    testing_support::TempDir dir;
    ASSERT_TRUE(
        engine::writeFileAtomic(dir / "fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n"));
    // The font configuration comes from the environment and applies to the whole process, so it is
    // changed in a child and the other tests keep their fonts. The child reports through its exit
    // code and leaves by _exit, without running the parent's cleanup or the remaining tests.
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("FONTCONFIG_FILE", (dir / "fonts.conf").c_str(), 1);  // a configuration with no fonts
        testing_support::LogCapture log;
        {
            FontLibrary fonts;
            for (int i = 0; i < 3; ++i) fonts.renderText("Word", 20 + i, Color::white());
        }
        ::_exit(log.count("no usable font was found") == 1 && log.contains("fonts-noto-core") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that crashed fails here too, since it did not exit normally.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
