// Seeded random mutations of the level list, the word lists and the level archive: whatever the
// bytes, reading them gives a result (possibly empty) and a log line, never a crash or a throw.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "game/core/content/DecryptTool.h"
#include "game/core/content/JsonEventReader.h"
#include "game/core/content/LevelListReader.h"
#include "game/core/content/LevelProvider.h"
#include "game/core/content/MeaningFile.h"
#include "game/core/content/MeaningFileReader.h"
#include "game/core/content/WordListFile.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using quelt::model::LevelProvider;
using quelt::model::LevelTexts;
using testing_support::ContentFixture;

// Turns one good text into damaged variants. The generator is a member that moves on with each
// draw, so what a call returns depends on the seed and on all calls before it. Adding or removing
// a draw changes every later variant, and a failure noted by its round number can be repeated only
// while the seed and the order of calls stay the same.
class Mutator {
public:
    explicit Mutator(uint32_t seed) : random_(seed) {}

    // Takes the text by value, so the caller's original stays intact for the next round. It
    // applies one to four steps, each to the outcome of the one before, so damage can pile up.
    std::string operator()(std::string bytes) {
        int steps = 1 + int(Below(4));
        for (int i = 0; i < steps; ++i) Step(bytes);
        return bytes;
    }

private:
    // Gives 0 to n - 1. Zero is handled apart because n - 1 would wrap round to the largest
    // size_t.
    size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
    char Byte() {
        static const char interesting[] = "{}[]\",:-;\r\n\\0123456789eE+.tfn \x80\xC3\xFF";
        // Half the draws can be any byte; the other half come from the list, whose characters
        // matter to a JSON reader or break UTF-8. The - 1 leaves out the string's closing NUL.
        return Below(2) ? char(Below(256)) : interesting[Below(sizeof interesting - 1)];
    }
    void Step(std::string& b) {
        // The position can equal the size, which suits inserting at the end, erasing nothing or
        // keeping the full length. The cases that index the string must therefore check at <
        // b.size() first, which also covers an empty string.
        size_t at = Below(b.size() + 1);
        switch (Below(6)) {
            case 0:
                if (at < b.size()) b[at] = char(b[at] ^ (1 << Below(8)));
                break;
            case 1:
                b.insert(at, 1, Byte());
                break;
            case 2:
                // Removes up to 16 bytes; erase stops at the end of the string if fewer remain.
                b.erase(at, Below(16) + 1);
                break;
            case 3:
                b.resize(at);
                break;
            case 4: {  // repeat a piece elsewhere
                // The piece is 0 to 31 bytes long and substr shortens it at the end of the text.
                // It is a copy, so inserting it into the same string cannot disturb it.
                size_t from = Below(b.size() + 1), n = Below(32);
                b.insert(Below(b.size() + 1), b.substr(from, n));
                break;
            }
            case 5:
                if (at < b.size()) b[at] = Byte();
                break;
        }
    }
    std::mt19937 random_;
};

// The word lists in these tests number their lines by position here: "0-ACT;TAC" goes with CAT,
// "3-IF" with FISH. Changing the order or the count means changing those lines and the expected
// level counts.
std::vector<std::string> Wheels() {
    return {"CAT", "DOG", "BIRD", "FISH", "HORSE"};
}

TEST(ContentFuzz, MutatedLevelListsNeverBreakTheParse) {
    const std::string levels = ContentFixture::Levels(Wheels()).ToJson();
    const std::string bonus = ContentFixture::WordList({"0-ACT;TAC", "1-GOD", "2-", "3-IF", "4-SHORE"});
    const std::string special = ContentFixture::WordList({"0-CAT", "1-DOG"});
    Mutator mutate(20240611);
    testing_support::LogCapture quiet;
    for (int i = 0; i < 2000; ++i) {
        // Only the level list is damaged; both word lists stay good, so a failure points at the
        // level list.
        LevelTexts texts{mutate(levels), bonus, special};
        auto parsed = LevelProvider::LoadData(texts, "fuzz");
        // Five levels go in. The bound leaves room for one more, since a mutation may add an item
        // as well as lose some.
        EXPECT_LE(parsed.size(), 6u) << i;
    }
}

// The streaming reader the game uses agrees with the records' own JSON mapping on every input.
TEST(ContentFuzz, LevelListReaderAgreesWithTheJsonMapping) {
    std::string levels = ContentFixture::Levels(Wheels()).ToJson();
    // Goes in just before the last character, the closing brace. The extra member reuses the names
    // LevelItems and words one level down, where a reader that matches names without regard to
    // depth would take them for the real ones.
    levels.insert(levels.size() - 1, R"(,"extra":{"LevelItems":[1,[2]],"words":null})");
    // Shapes that random damage would seldom reach: wrong types, repeated keys, null items, roots
    // that are not objects, a leading byte order mark. No expected result is listed, because the
    // test asks just that both readers accept or refuse together.
    const std::string odd[] = {
        R"({"LevelItems":[{"rowLength":true,"columnLength":2.9,"words":"AB","PuzzleItems":null}]})",
        R"({"LevelItems":[{"PuzzleItems":[{"row":1}],"PuzzleItems":[{"row":2},{"puzzle":"X"}]}],"x":[]})",
        R"({"LevelItems":[{"words":"A"}],"LevelItems":null})",
        R"({"LevelItems":[{"words":5}]})",
        R"({"LevelItems":[null]})",
        R"({"LevelItems":{}})",
        R"([])",
        R"(3)",
        "\xEF\xBB\xBF{\"LevelItems\":[]}",
        R"({"LevelItems":[{"rowLength":null}]})",
    };
    // The error texts are printed but not compared. A failed ASSERT leaves this lambda alone, so
    // the remaining texts are still tried.
    auto agree = [](const std::string& text) {
        std::string a, b;
        auto streamed = quelt::model::LevelListReader::Read(text, &a);
        auto mapped = quelt::model::LevelFileBean::FromJson(text, &b);
        ASSERT_EQ(streamed.has_value(), mapped.has_value()) << text << "\n" << a << " / " << b;
        if (streamed) {
            EXPECT_EQ(*streamed, *mapped) << text;
        }
    };
    for (const auto& text : odd) agree(text);
    Mutator mutate(31337);
    for (int i = 0; i < 2000; ++i) agree(mutate(levels));
}

// Every event the JSON library's own reader gives, in order, up to its first error.
class EventLog : public nlohmann::json_sax<nlohmann::json> {
public:
    // Each event is a short tag with its value, closed by a separator byte, so neighbouring events
    // cannot run together. The text {"a":7} gives the four entries {, ka, u7 and }.
    std::string log;
    bool null() override { return Add("null"); }
    bool boolean(bool v) override { return Add(v ? "true" : "false"); }
    // Signed and unsigned numbers get different tags, so choosing the other kind counts as a
    // difference even when the value is equal: 0 is logged as u0 but -0 as i0.
    bool number_integer(number_integer_t v) override { return Add("i" + std::to_string(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Add("u" + std::to_string(v)); }
    bool number_float(number_float_t v, const string_t& text) override {
        char exact[64];
        // %a prints the double in hexadecimal without rounding, so a difference in the last bit
        // shows. The number's source text is logged as well.
        std::snprintf(exact, sizeof exact, "%a", v);
        return Add("f" + std::string(exact) + "/" + text);
    }
    bool string(string_t& v) override { return Add("s" + v); }
    bool binary(binary_t&) override { return Add("binary"); }
    bool start_object(std::size_t) override { return Add("{"); }
    bool end_object() override { return Add("}"); }
    bool start_array(std::size_t) override { return Add("["); }
    bool end_array() override { return Add("]"); }
    bool key(string_t& k) override { return Add("k" + k); }
    // Returning false stops the parser. The entry holds no message or position, so the two readers
    // must fail after the same events but may word the error differently.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        Add("error");
        return false;
    }

private:
    // Returns true so that the parser carries on to the next event.
    bool Add(const std::string& event) {
        log += event + '\x1F';
        return true;
    }
};

TEST(ContentFuzz, JsonEventReaderGivesTheLibrarysEvents) {
    // The numbers sit on the edges of the 64-bit types: 18446744073709551615 still fits unsigned
    // and -9223372036854775808 fits signed, while the next number beyond each becomes a float.
    const std::string texts[] = {
        ContentFixture::Levels(Wheels()).ToJson(),
        R"({"a":[0,-0,7,-7,18446744073709551615,18446744073709551616,-9223372036854775808,-9223372036854775809,)"
        R"(1.5,-2e3,3E+2,4e-1,1e-320,1e999,0.1],"b":[true,false,null,{}],"c":"\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00"})",
        "[\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\", \"\\u0000\"]",
    };
    auto same = [](const std::string& text) {
        EventLog library, ours;
        // The last two arguments make text after the first value an error and refuse comments, so
        // our reader is held to the strict form. The results of both calls can be ignored because
        // a failure is an entry in the log.
        nlohmann::json::sax_parse(text.begin(), text.end(), &library, nlohmann::detail::input_format_t::json,
                                  true, false);
        quelt::model::JsonEventReader::Read(text, ours);
        EXPECT_EQ(ours.log, library.log) << text;
    };
    Mutator mutate(2718);
    for (const auto& text : texts) {
        same(text);
        for (int i = 0; i < 3000; ++i) same(mutate(text));
    }
}

// The streaming meaning reader agrees with the records' own JSON mapping on every input.
TEST(ContentFuzz, MeaningFileReaderAgreesWithTheJsonMapping) {
    // The base text comes from the program's own writer. The entry without meanings puts an empty
    // list into it.
    const std::string meanings = quelt::model::MeaningFile::Write(
        {{"cat", {{"noun", {"feline mammal", "a spiteful woman"}}}},
         {"run", {{"verb", {"move fast"}}, {"noun", {"a score in baseball"}}}},
         {"owl", {}}});
    // Several records repeat a key with a bad value first and a good one second, such as "Word":5
    // and then "Word":"b". A reader that judges each value as it arrives and one that sees only
    // the last would part ways here.
    const std::string odd[] = {
        R"([{"Word":"a","extra":{"Word":5,"PartOfSpeechMeanings":7},"PartOfSpeechMeanings":null}])",
        R"([{"Word":5,"Word":"b","PartOfSpeechMeanings":{},"PartOfSpeechMeanings":[]}])",
        R"([{"Word":"c","PartOfSpeechMeanings":[5],"PartOfSpeechMeanings":[{"MeaningList":["x"]}]}])",
        R"([{"PartOfSpeechMeanings":[{"PartOfSpeech":"n","MeaningList":null}]}])",
        R"([{"PartOfSpeechMeanings":[{"PartOfSpeech":[],"PartOfSpeech":"n","MeaningList":[1],"MeaningList":[]}]}])",
        R"([{"PartOfSpeechMeanings":[{"MeaningList":["a",["b"]]}]}])",
        R"([{"PartOfSpeechMeanings":[{"PartOfSpeech":null}]}])",
        R"([{"Word":null}])",
        R"([{"Word":{}}])",
        R"([{"Word":"d"},[]])",
        R"([{"Word":"e"},null])",
        R"([{"Word":"f","x":[{"y":[1,{"z":null}]}]}])",
        R"({"Word":"x"})",
        R"("text")",
        R"([] [])",
        R"([{"Word":1}, )",
        "\xEF\xBB\xBF[{\"Word\":\"g\"}]",
        "",
        // How the text itself is read: escapes, characters, numbers, literals, spaces.
        R"([{"Word":"\"q\" \\ \/ \b\f\n\r\t \u00e9\u20AC \ud83d\ude00 \u0000"}])",
        R"([{"Word":"\ud83d"}])",
        R"([{"Word":"\ude00"}])",
        R"([{"Word":"\ud83d\u0041"}])",
        R"([{"Word":"\u12G4"}])",
        R"([{"Word":"\x"}])",
        "[{\"Word\":\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \x7F\"}]",
        "[{\"Word\":\"\xC3\"}]",
        "[{\"Word\":\"\xC0\xAF\"}]",
        "[{\"Word\":\"\xE0\x80\xAF\"}]",
        "[{\"Word\":\"\xED\xA0\x80\"}]",
        "[{\"Word\":\"\xF4\x90\x80\x80\"}]",
        "[{\"Word\":\"\xF5\x80\x80\x80\"}]",
        "[{\"Word\":\"tab\there\"}]",
        "[{\"Word\":\"a\nb\"}]",
        R"([{"x":[0,-0,1.5,-2e3,3E+2,4e-1,123456789012345678901234567890,1e999,-1e999]}])",
        R"([{"x":01}])",
        R"([{"x":-}])",
        R"([{"x":1.}])",
        R"([{"x":.5}])",
        R"([{"x":1e}])",
        R"([{"x":+1}])",
        R"([{"x":[true,false,null]}])",
        R"([{"x":tru}])",
        R"([{"x":nulls}])",
        R"([{"x":[1,]}])",
        R"([{"x":{"a":1,}}])",
        R"([{"x":{1:2}}])",
        R"([{"x" 1}])",
        " \t\r\n[ {\"Word\" : \"h\" } ]\n ",
        "[{\"Word\":\"i\"}]\f",
        "\xEF\xBB[]",
        " \xEF\xBB\xBF[]",
        "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
    };
    auto agree = [](const std::string& text) {
        std::string a, b;
        auto streamed = quelt::model::MeaningFileReader::Read(text, &a);
        auto mapped = quelt::model::MeaningFile::Read(text, &b);
        ASSERT_EQ(streamed.has_value(), mapped.has_value()) << text << "\n" << a << " / " << b;
        if (streamed) {
            EXPECT_EQ(*streamed, *mapped) << text;
        } else {
            // When both fail, they must agree on whether the text is broken JSON or sound JSON of
            // the wrong shape. Other wording may differ.
            EXPECT_EQ(a == "not valid JSON", b == "not valid JSON") << text << "\n" << a << " / " << b;
        }
    };
    for (const auto& text : odd) agree(text);
    // The NUL bytes are added as characters because a plain string literal converted to
    // std::string would end at the first one.
    agree(std::string("[]") + '\0');
    agree(std::string("[{\"Word\":\"a") + '\0' + "b\"}]");
    agree(meanings);
    // Drops the closing bracket of the written array and goes on with one more record, so the
    // whole is still a single array. That record adds escapes, raw UTF-8, numbers and literals for
    // the mutations to hit.
    const std::string lexical = meanings.substr(0, meanings.size() - 1) +
                                R"(,{"Word":"caf\u00e9 \"x\" \ud83d\ude00","n":[-1.5e3,0,7,true,false,null],)"
                                "\"PartOfSpeechMeanings\":[{\"MeaningList\":[\"\xC3\xA9\xE2\x82\xAC\"]}]}]";
    agree(lexical);
    Mutator mutate(4242);
    for (int i = 0; i < 3000; ++i) {
        agree(mutate(meanings));
        agree(mutate(lexical));
    }
}

TEST(ContentFuzz, MutatedWordListsNeverBreakTheReader) {
    const std::string levels = ContentFixture::Levels(Wheels()).ToJson();
    const std::vector<std::string> lines{"0-ACT;TAC", "1-GOD", "2-", "3-IF", "4-SHORE"};
    const std::string words = ContentFixture::WordList(lines);
    Mutator mutate(7);
    testing_support::LogCapture quiet;
    for (int i = 0; i < 1000; ++i) {
        // The cipher text, and the plain lines before enciphering.
        std::string plain;
        for (const auto& l : lines) plain += l + "\n";
        // The bonus list is damaged after enciphering and the special list before it. The first
        // tests deciphering of bad input; the second deciphers well and tests how damaged lines
        // are read. Braces evaluate left to right, so the order of random draws is fixed.
        LevelTexts texts{levels, mutate(words), ContentFixture::WordList({mutate(plain)})};
        auto parsed = LevelProvider::LoadData(texts, "fuzz");
        // The level list is intact here, so damaged word lists must not cost or add a level.
        ASSERT_EQ(parsed.size(), 5u) << i;
        (void)quelt::model::WordListFile::Decipher(*texts.bonus);
    }
}

TEST(ContentFuzz, MutatedArchivesNeverBreakTheReader) {
    const std::string archive =
        ContentFixture::Archive({{"en_levels.txt", ContentFixture::Levels(Wheels()).ToJson()}});
    const std::string password = ContentFixture::Password();
    Mutator mutate(99);
    int found = 0;
    for (int i = 0; i < 400; ++i) {
        // The view points into a temporary that lives until the end of this statement: long enough
        // for the call, but not to be kept.
        auto read = quelt::model::DecryptTool::DecryptFile(std::string_view(mutate(archive)), "en_levels.txt",
                                                           password);
        // A third outcome, no entry of that name, is accepted without a check, since damage can
        // hit the stored name too.
        if (read) {
            ++found;
        } else if (read.status == quelt::model::ZipEntryText::Status::Failed) {
            EXPECT_FALSE(read.error.empty());
        }
    }
    EXPECT_LT(found, 400);  // the mutations do reach the data
}

}  // namespace
