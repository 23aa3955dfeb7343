#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/text/CaseMap.h"
#include "engine/text/Collator.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::FormatArg;

TEST(Utf, DecodesUtf8AndReplacesEachIllFormedPart) {
    struct Case {
        std::string utf8;
        std::u32string decoded;
    };
    const Case cases[] = {
        {"", U""},
        {"abc", U"abc"},
        {"Grüße", U"Grüße"},
        {"\xE0\xB8\x81\xE0\xB8\xB4", U"\u0E01\u0E34"},  // Thai consonant and vowel mark: two letters
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
        {"\xFF", U"\uFFFD"},
        {"a\x80"
         "b",
         U"a\uFFFDb"},
        {"\xE2\x82", U"\uFFFD"},  // truncated sequence: one replacement
        {"\xE2\x82"
         "a",
         U"\uFFFDa"},
        {"\xF0\x9F\x98", U"\uFFFD"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.utf8));
        EXPECT_EQ(engine::utf8ToUtf32(c.utf8), c.decoded);
        EXPECT_EQ(engine::utf8Length(c.utf8), c.decoded.size());
        const std::string reencoded = engine::utf32ToUtf8(c.decoded);
        EXPECT_EQ(engine::utf8ToUtf32(reencoded), c.decoded);
        EXPECT_EQ(engine::utf16ToUtf8(engine::utf8ToUtf16(c.utf8)), reencoded);
    }
}

TEST(Utf, ValidTextSurvivesEveryRoundTrip) {
    const std::string texts[] = {"Level", "straße", "ภาษาไทย", "ひらがな漢字", "😀 emoji \xF4\x8F\xBF\xBF"};
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(engine::utf32ToUtf8(engine::utf8ToUtf32(text)), text);
        EXPECT_EQ(engine::utf16ToUtf8(engine::utf8ToUtf16(text)), text);
    }
    EXPECT_EQ(engine::utf8ToUtf16("\xF0\x9F\x98\x80"), std::u16string(u"\xD83D\xDE00"));
}

TEST(Utf, EncodesInvalidCodeUnitsAsReplacement) {
    struct Case {
        std::u32string utf32;
        std::string utf8;
    };
    const Case cases[] = {
        {std::u32string{char32_t(0xD800)}, "\xEF\xBF\xBD"},
        {std::u32string{char32_t(0x110000), U'a'},
         "\xEF\xBF\xBD"
         "a"},
        {std::u32string{char32_t(0xFFFFFFFF)}, "\xEF\xBF\xBD"},
        {U"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::utf32ToUtf8(c.utf32), c.utf8);

    struct Case16 {
        std::u16string utf16;
        std::string utf8;
    };
    const Case16 cases16[] = {
        {std::u16string{char16_t(0xD800), u'a'},
         "\xEF\xBF\xBD"
         "a"},                                                      // lone high surrogate
        {std::u16string{char16_t(0xDC00)}, "\xEF\xBF\xBD"},         // lone low surrogate
        {std::u16string{u'a', char16_t(0xD83D)}, "a\xEF\xBF\xBD"},  // cut off at the end
    };
    for (const auto& c : cases16) EXPECT_EQ(engine::utf16ToUtf8(c.utf16), c.utf8);
}

TEST(CaseMap, MapsOneCodePointToOneWithoutCulture) {
    struct Case {
        std::string text, upper, lower;
    };
    const Case cases[] = {
        {"straße", "STRAßE", "straße"},        // never "SS"
        {"istanbul", "ISTANBUL", "istanbul"},  // never a dotted capital I
        {"DIŞ", "DIŞ", "diş"},                 // never a dotless small i
        {"İ", "İ", "i"},
        {"σς", "ΣΣ", "σς"},
        {"ǆ", "Ǆ", "ǆ"},
        {"ภาษาไทย", "ภาษาไทย", "ภาษาไทย"},
        {"ひらがなカタカナ漢字", "ひらがなカタカナ漢字", "ひらがなカタカナ漢字"},
        {"Ａｂ", "ＡＢ", "ａｂ"},
        {"a\xFF"
         "b",
         "A\xEF\xBF\xBD"
         "B",
         "a\xEF\xBF\xBD"
         "b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::toUpperPerCodePoint(std::string_view(c.text)), c.upper);
        EXPECT_EQ(engine::toLowerPerCodePoint(std::string_view(c.text)), c.lower);
        const std::u32string letters = engine::utf8ToUtf32(c.text);
        EXPECT_EQ(engine::toUpperPerCodePoint(std::u32string_view(letters)), engine::utf8ToUtf32(c.upper));
        EXPECT_EQ(engine::toUpperPerCodePoint(std::u32string_view(letters)).size(), letters.size());
    }
}

TEST(Collator, OrdersByTheRulesOfEachLocale) {
    struct Case {
        const char* locale;
        std::string a, b;
        int sign;
    };
    const Case cases[] = {
        {"de", "ä", "z", -1},  // an umlaut is a variant of its letter
        {"sv", "ä", "z", 1},   // but a letter after z in Swedish
        {"de", "apfel", "Äpfel", -1}, {"de", "Äpfel", "Bär", -1},
        {"th", "เก", "ข", -1},   // sorted by the consonant, not the leading vowel
        {"ja", "ア", "か", -1},  // kana by sound, not by block
        {"en", "a", "B", -1},    // not byte order
        {"en", "abc", "abc", 0},      {"xx-unknown", "a", "B", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.a + " " + c.b);
        engine::Collator collator(c.locale);
        const int r = collator.compare(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign);
        EXPECT_EQ(collator.compare(c.b, c.a) > 0, c.sign < 0);
    }
}

TEST(Collator, SortsWordLists) {
    std::vector<std::string> german{"Zebra", "Äpfel", "Bär", "apfel", "Affe"};
    engine::Collator("de").sort(german);
    EXPECT_EQ(german, (std::vector<std::string>{"Affe", "apfel", "Äpfel", "Bär", "Zebra"}));

    std::vector<std::string> swedish{"Öl", "Zebra", "Äpple", "Ål", "Apa"};
    engine::Collator("sv").sort(swedish);
    EXPECT_EQ(swedish, (std::vector<std::string>{"Apa", "Zebra", "Ål", "Äpple", "Öl"}));

    engine::Collator moved = engine::Collator("de");
    EXPECT_LT(moved.compare("ä", "z"), 0);
}

TEST(Format, FillsPlaceholdersAndLeavesFaultsAsWritten) {
    struct Case {
        std::string pattern;
        std::vector<FormatArg> args;
        std::string expected;
    };
    const Case cases[] = {
        {"Level {0}", {5}, "Level 5"},
        {"{1} of {0}", {3, 10}, "10 of 3"},
        {"{0}{0}", {"x"}, "xx"},
        {"{0:00}", {7}, "07"},
        {"{0:000}", {-7}, "-007"},
        {"{0:00}", {123}, "123"},
        {"{0:00}", {2.5}, "03"},
        {"{0:00}", {-0.4}, "00"},
        {"{0:00}", {"ab"}, "ab"},
        {"{0}", {0.5}, "0.5"},
        {"{0}", {3.0}, "3"},
        {"{0}", {LLONG_MIN}, "-9223372036854775808"},
        {"{0}", {ULLONG_MAX}, "18446744073709551615"},
        {"Niveau {0} – {1}", {"ß", 2}, "Niveau ß – 2"},
        {"{{0}} {0}", {1}, "{0} 1"},
        {"}}{{", {}, "}{"},
        {"{2}", {1}, "{2}"},
        {"{0}", {}, "{0}"},
        {"Hello {0", {1}, "Hello {0"},
        {"a } b", {}, "a } b"},
        {"{abc}", {1}, "{abc}"},
        {"{}", {1}, "{}"},
        {"{0:x}", {1}, "{0:x}"},
        {"{0:}", {1}, "{0:}"},
        {"{0,5}", {1}, "{0,5}"},
        {"{-1}", {1}, "{-1}"},
        {"{99999999999999999999}", {1}, "{99999999999999999999}"},
        {"{x{0}", {1}, "{x1"},
        {"{", {}, "{"},
        {"}", {}, "}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(engine::formatArgs(c.pattern, c.args), c.expected);
    }
}

TEST(Format, TakesIntegersFloatsAndStringsOfEveryKind) {
    const std::string name = "Ann";
    EXPECT_EQ(engine::format("{0} {1} {2} {3} {4:00} {5}", name, "has", 3u, std::string_view("coins"), 4.0f,
                             std::string("today")),
              "Ann has 3 coins 04 today");
    EXPECT_EQ(engine::format("no placeholders"), "no placeholders");
}

TEST(Format, ReportsAFaultyPatternOnce) {
    testing_support::LogCapture log;
    EXPECT_EQ(engine::format("{0} and {1} (once)", 1), "1 and {1} (once)");
    EXPECT_EQ(engine::format("{0} and {1} (once)", 2), "2 and {1} (once)");
    EXPECT_EQ(engine::format("{0}", 3), "3");
    int reports = 0;
    for (const auto& line : log.lines()) reports += line.rfind("Format: ", 0) == 0;
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(log.contains("{1} (once)"));
}

}  // namespace
