// Word sources as their packages ship them, and the language rules that turn them into words.
#include <gtest/gtest.h>

#include <fstream>

#include "game/core/util/WordText.h"
#include "tests/support/TempDir.h"
#include "tools/orvanta-content/WordIndex.h"
#include "tools/orvanta-content/WordLists.h"
#include "tools/orvanta-content/WordSource.h"

namespace {
using content::LanguageConfig;
using content::SourceEntry;
using content::WordIndex;
using content::WordSource;
using content::WordSourceConfig;
using quelt::utils::WordText;

// Binary mode keeps "\r\n" and non-UTF-8 bytes exactly as the test spells them. The stream is a
// temporary that closes at the end of its statement, so the file is complete when the path is
// returned.
std::string write(const testing_support::TempDir& dir, const std::string& name, const std::string& bytes) {
    auto path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::vector<std::string> words(const std::vector<SourceEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(WordText::ToUtf8(e.word));
    return out;
}

std::vector<std::string> utf8(const std::vector<std::u32string>& list) {
    std::vector<std::string> out;
    for (const auto& w : list) out.push_back(WordText::ToUtf8(w));
    return out;
}

WordSourceConfig source(std::string format, std::vector<std::string> files, std::string encoding = "utf-8") {
    WordSourceConfig s;
    s.format = std::move(format);
    s.files = std::move(files);
    s.encoding = std::move(encoding);
    return s;
}

// The letters are given in upper case, the form in which Normalise returns its words. Settings not
// touched here, such as the length limits, keep the defaults of LanguageConfig.
LanguageConfig language(const char* letters, bool nouns = false) {
    LanguageConfig l;
    l.letters = WordText::ToCodePoints(letters);
    l.capitalisedAreNouns = nouns;
    return l;
}

TEST(WordSource, ReadsEachFormatAsItsPackageShipsIt) {
    testing_support::TempDir dir;
    std::string error;
    struct Case {
        WordSourceConfig source;
        std::vector<std::string> expected;
    };
    // The entry under okuri-ari must not come back. たなか does, although its note 姓 marks a surname:
    // dropping names is left to Normalise.
    const std::string skkBytes =
        ";; okuri-ari entries.\nxk /x/\n;; okuri-nasi entries.\n"
        "\xa4\xcd\xa4\xb3 /\xc7\xad/\n"                           // ねこ /猫/
        "\xa4\xbf\xa4\xca\xa4\xab /\xc5\xc4\xc3\xe6;\xc0\xab/\n"  // たなか /田中;姓/
        "\xa4\xa2\xa4\xaa /\xc0\xc4/\n";                          // あお /青/
    // The initialiser writes all the files before the first is read. In "lines" the trailing space
    // and "\r" go, the blank line is skipped and the 12-letter hippopotamus exceeds the limit of
    // 7. In "hunspell-stems" the count on the first line, the flags after "/" and the tabbed field
    // are cut, while "ab cd" keeps its space because reading does not judge letters. In "freedict"
    // only the headword tagged n survives.
    for (const auto& c : std::vector<Case>{
             {source("lines", {write(dir, "utf8", "cat \r\ndog\n\nhippopotamus\nStraße\n")}, "utf-8"),
              {"cat", "dog", "Straße"}},
             {source("lines", {write(dir, "latin1", "f\xe5r\nb\xe4r\n")}, "latin1"), {"får", "bär"}},
             {source("hunspell-stems", {write(dir, "dic", "3\nkočka/ABC\nPraha/X\t70\nab cd\n")}, "utf-8"),
              {"kočka", "Praha", "ab cd"}},
             {source("freedict", {write(dir, "index", "aamu\tA\tU\nAamos\tU\tU\nab\tq\tQ\n"),
                                  write(dir, "dict",
                                        "aamu /x/ <n>\nmorning\nAamos /x/ <pn>\nAmos\nab <abbreviation>\n")}),
              {"aamu"}},
             {source("skk", {write(dir, "skk", skkBytes)}, "euc-jp"), {"ねこ", "たなか", "あお"}},
         }) {
        auto entries = WordSource::Read(c.source, 7, &error);
        ASSERT_TRUE(entries) << c.source.format << ": " << error;
        EXPECT_EQ(words(*entries), c.expected) << c.source.format;
    }
    EXPECT_FALSE(WordSource::Read(source("lines", {(dir / "missing").string()}), 7, &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    EXPECT_FALSE(WordSource::Read(source("unknown", {write(dir, "x", "a\n")}), 7, &error));
}

TEST(WordIndex, NormalisingKeepsOnlyTheLanguagesOwnWords) {
    std::vector<SourceEntry> raw;
    // Several words fall without any list: "USA" and "GmbH" have capitals after the first letter,
    // "don't", "x2y", "café" and "ab cd" hold characters outside the German alphabet, "ab" is too
    // short and "abcdefgh" too long.
    for (const char* w : {"straße", "Haus", "USA", "GmbH", "don't", "ab", "abcdefgh", "x2y", "café", "Berlin",
                          "öle", "ab cd", "Hure", "Huren", "Neger", "inkl", "Nacht", "cpt"})
        raw.push_back({WordText::ToCodePoints(w), {}, false});
    // A capitalised German word that is also a name is no noun; blocked words (every form of a
    // blocked stem) and abbreviations drop out too.
    testing_support::TempDir dir;
    auto german = language("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß", true);
    german.names = {source("lines", {write(dir, "names", "Berlin\nKent\n")})};
    german.abbreviations = {source("lines", {write(dir, "abbreviations", "inkl\n")})};
    // "cpt" contains none of these vowels, and no other rule here removes it from the German
    // result.
    german.vowels = WordText::ToCodePoints("AEIOUYÄÖÜ");
    german.blocklistFile = write(dir, "blocklist", "# reviewed\nhure*\nneger\n");
    std::string error;
    auto lists = content::WordLists::Load(german, &error);
    ASSERT_TRUE(lists) << error;
    // Words come back in code point order, not input order, so ÖLE follows STRAßE; ß stays as it
    // is in upper case.
    EXPECT_EQ(utf8(WordIndex::Normalise(german, raw, {}, &*lists)),
              (std::vector<std::string>{"HAUS", "NACHT", "STRAßE", "ÖLE"}));
    // Capitalised words are not nouns in this configuration, so "Haus" and "Nacht" fall for their
    // capital, while the lower-case "inkl" and "cpt" stay.
    auto english = language("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Without the lists only the letters and the capitals judge.
    EXPECT_EQ(utf8(WordIndex::Normalise(english, raw, {})), (std::vector<std::string>{"CPT", "INKL"}));

    // A reading is a name when every written form of it is listed among names.
    std::vector<SourceEntry> readings{{U"ねこ", {"猫"}, false},
                                      {U"あお", {"青"}, false},
                                      {U"はし", {"橋", "箸"}, false},
                                      {U"たなか", {"田中"}, true}};
    // 青 is the sole form of あお and is listed, so あお drops. はし stays because 箸 is not among the
    // names, and たなか drops through its own name flag.
    std::vector<SourceEntry> names{{U"あお", {"青"}, true}, {U"はし", {"橋"}, true}};
    auto jp = language("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ");
    // ねこ and はし have two characters, which the default minimum would reject as it did "ab" above.
    jp.minLength = 2;
    EXPECT_EQ(utf8(WordIndex::Normalise(jp, readings, names)), (std::vector<std::string>{"ねこ", "はし"}));
}

TEST(Blocklist, ReviewsTheUpstreamListAndBlocksEveryFormOfAStem) {
    struct Case {
        std::vector<std::u32string> upstream;
        const char* projectFile;
        std::vector<std::u32string> endings;
        std::vector<std::pair<std::u32string, bool>> words;  // word, blocked
    };
    // A leading "-" takes a word off the upstream list whatever its case, text after "#" is
    // ignored, and "*" blocks every word starting with the stem: "mierd*" catches MIERDAS but not
    // MIER. PUTAS passes in the first case, which has no endings, and is blocked in the second
    // through "s". PUTASS still passes there, because one ending is allowed, not two.
    const std::vector<Case> cases = {
        {{U"comer", U"puta", U"asno"},
         "-COMER  # to eat\n-asno\nmierd*\nputo\n",
         {},
         {{U"PUTA", true},
          {U"PUTO", true},
          {U"PUTAS", false},
          {U"MIERDA", true},
          {U"MIERDAS", true},
          {U"MIER", false},
          {U"COMER", false},
          {U"ASNO", false},
          {U"A", false},
          {U"", false}}},
        // Whole words are blocked with their endings; a kept word keeps its forms too.
        {{U"puta", U"comer"},
         "-comer\nculo\n",
         {U"s", U"es"},
         {{U"PUTAS", true},
          {U"CULOS", true},
          {U"CULOES", true},
          {U"COMERES", false},
          {U"COMERS", false},
          {U"PUTASS", false}}},
    };
    std::string error;
    for (const auto& c : cases) {
        auto list = content::Blocklist::Build(c.upstream, c.projectFile, &error, c.endings);
        ASSERT_TRUE(list) << error;
        for (const auto& [word, blocked] : c.words)
            EXPECT_EQ(list->Blocks(word), blocked) << WordText::ToUtf8(word) << " in " << c.projectFile;
    }
    // Keeping a word the upstream list does not hold is a mistake in the review.
    EXPECT_FALSE(content::Blocklist::Build({U"puta"}, "-casa\n", &error));
    EXPECT_NE(error.find("CASA"), std::string::npos) << error;
    // A bare "*" has an empty stem, which every word starts with, so it is refused.
    EXPECT_FALSE(content::Blocklist::Build({}, "*\n", &error));
}

TEST(WordLists, RanksByPositionAndSkipsCapitalisedNamesWhereCapitalsMarkNames) {
    testing_support::TempDir dir;
    auto french = language("ABCDEFGHIJKLMNOPQRSTUVWXYZÉ");
    french.frequency = {source("lines", {write(dir, "freq", "de\nParis\nun-deux\nbébé\nDE\n")})};
    std::string error;
    auto lists = content::WordLists::Load(french, &error);
    ASSERT_TRUE(lists) << error;
    EXPECT_EQ(lists->RankOf(U"DE"), 1u);
    EXPECT_EQ(lists->RankOf(U"PARIS"), content::kUnranked);
    EXPECT_EQ(lists->RankOf(U"BÉBÉ"), 4u);  // the line that is no word still counts

    auto english = language("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Rank follows the count, not the file order: "the" with 90 is first, "cat" with 5 second.
    english.frequency = {source("counted-words", {write(dir, "counted", R"([{"word": "cat", "count": 5},
        {"word": "the", "count": 90}, {"word": "sal", "count": 1}])")})};
    english.names = {source("lines", {write(dir, "names", "Sal\nBill\n")})};
    lists = content::WordLists::Load(english, &error);
    ASSERT_TRUE(lists) << error;
    EXPECT_EQ(lists->RankOf(U"THE"), 1u);
    EXPECT_EQ(lists->RankOf(U"CAT"), 2u);
    EXPECT_TRUE(lists->IsLevelWord(U"SAL"));    // frequent as a word
    EXPECT_FALSE(lists->IsLevelWord(U"BILL"));  // only known as a name
}

TEST(WordIndex, FindsEveryWordTheWheelSpells) {
    auto lang = language("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The first list holds the grid words, the second the bonus words. TEE must stay out of the
    // result because SETA has one E: a letter can be used only as often as the wheel holds it.
    WordIndex index(lang, {U"TEA", U"EAT"}, {U"ATE", U"SEAT", U"TEE", U"SET"});
    std::vector<std::string> spelled;
    for (uint32_t id : index.Spellable(index.KeyOf(U"SETA"))) spelled.push_back(index.word(id).utf8);
    EXPECT_EQ(spelled, (std::vector<std::string>{"ATE", "EAT", "SEAT", "SET", "TEA"}));
    // TEA spells ATE, EAT and TEA in alphabetical order, so position 1 is EAT.
    EXPECT_TRUE(index.word(index.Spellable(index.KeyOf(U"TEA")).at(1)).grid);  // EAT came from the grid list
    EXPECT_TRUE(index.Spellable(index.KeyOf(U"TE")).empty());
}

}  // namespace
