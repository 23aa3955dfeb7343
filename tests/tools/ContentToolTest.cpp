// The content tool on tiny fixtures: its archive, its generator, its commands and their errors.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Settings.h"
#include "engine/files/DataFolder.h"
#include "game/core/content/LevelArchiveWriter.h"
#include "game/core/util/SafetyUtils.h"
#include "tests/support/TempDir.h"
#include "tests/tools/LevelRules.h"
#include "tools/orvanta-content/ContentCommands.h"
#include "tools/orvanta-content/ContentReader.h"
#include "tools/orvanta-content/CrosswordLayout.h"
#include "tools/orvanta-content/PasswordZipReader.h"

namespace {
using quelt::model::ArchiveEntry;
using quelt::model::LevelArchiveWriter;
using testing_support::TempDir;

struct Result {
    int code;
    std::string out, err;
};

// Runs a command inside the test process with string streams for its output, so a test can check
// the exit code and both texts without starting the tool.
Result run(std::vector<std::string> args) {
    std::ostringstream out, err;
    int code = content::ContentCommands::Run(args, out, err);
    return {code, out.str(), err.str()};
}

// Read from the game's own settings file, so the tests follow when the password there changes.
std::string archivePassword() {
    engine::Settings settings;
    settings.mergeFile(std::string(ORVANTA_ASSETS_DIR) + "/settings.json");
    return settings.getString(LevelArchiveWriter::kPasswordSetting);
}

// Creates missing parent folders first. The stream is a temporary that closes at the end of its
// statement, so the file is complete when this returns.
void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TEST(LevelArchiveWriter, WritesTheSameBytesEveryTimeAndReadsBackWithThePassword) {
    std::vector<ArchiveEntry> entries{{LevelArchiveWriter::EntryName("en"), R"({"LevelItems":[]})"},
                                      {LevelArchiveWriter::EntryName("de"), std::string(5000, 'x')}};
    // Equal bytes from two calls mean that nothing varying, such as the current time or a random
    // salt, gets into the archive.
    auto first = LevelArchiveWriter::Write(entries, archivePassword());
    auto second = LevelArchiveWriter::Write(entries, archivePassword());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second);
    // Zip files begin with these two letters.
    EXPECT_EQ(first->substr(0, 2), "PK");

    std::string error;
    auto reader = content::PasswordZipReader::Open(*first, archivePassword(), &error);
    ASSERT_TRUE(reader) << error;
    EXPECT_EQ(reader->EntryNames(), (std::vector<std::string>{"en_levels.txt", "de_levels.txt"}));
    EXPECT_EQ(reader->Read("de_levels.txt", &error), std::string(5000, 'x'));
    EXPECT_FALSE(reader->Read("fr_levels.txt", &error));

    // A wrong password does not show on opening, only when an entry is read; text that is no zip
    // at all already fails to open.
    auto wrong = content::PasswordZipReader::Open(*first, "not the password", &error);
    ASSERT_TRUE(wrong);
    EXPECT_FALSE(wrong->Read("en_levels.txt", &error));
    EXPECT_FALSE(content::PasswordZipReader::Open("not a zip", "x", &error));
    EXPECT_FALSE(LevelArchiveWriter::Write(entries, "", &error));
    EXPECT_NE(error.find("password"), std::string::npos);
}

// CAT runs across, and ACT, which shares letters with it, has to be placed downwards.
TEST(CrosswordLayout, CrossesOnEqualLettersAndNeverRunsAlongside) {
    // A fixed seed keeps the layout's choices the same on each run.
    content::SeededRandom random(1);
    content::CrosswordLayout layout(5, 5);
    ASSERT_TRUE(layout.Start(U"CAT"));
    EXPECT_FALSE(layout.Add(U"CAT", random));  // a word only once
    EXPECT_FALSE(layout.Add(U"DOG", random));  // no shared letter
    ASSERT_TRUE(layout.Add(U"ACT", random));
    auto words = layout.Words();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_TRUE(words[1].vertical);
    // Three letters fit into 4 but not into 2, so the second size is the one that limits a word
    // running across.
    EXPECT_FALSE(content::CrosswordLayout(4, 2).Start(U"CAT"));  // wider than the box
}

// Sets up a complete small language in a temporary folder: a word list, a blocklist and the
// configuration that ties them together. Each test gets its own folder, so a test may overwrite
// these files freely.
class FixtureBuild : public testing::Test {
protected:
    void SetUp() override {
        // Mostly groups of anagrams, such as tea, eat and ate, so that a few letters give several
        // words. East has a capital because it is there to be recognised as a name and left out.
        write(dir / "words.txt",
              "tea\neat\nate\npot\ntop\nopt\ntar\nrat\nart\ngod\ndog\ntip\npit\nnet\nten\nseat\neats\nEast\nT"
              "SE\n");
        config = dir / "languages.json";
        // The raw string is interrupted to insert the full path of words.txt, while blocked.txt is
        // given by its bare name and lies beside the configuration.
        write(config, R"({"seed": 7, "dailyMargin": 0, "languages": [
          {"code": "en", "letters": "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "packs": 1,
           "daily": {"lowest": 0, "letters": 3, "words": 2},
           "blocklist": "blocked.txt",
           "grid": [{"format": "lines", "files": [")" +
                          (dir / "words.txt").string() + R"("], "package": "fixture"}]}]})");
        // In this list the pattern hits just "tar"; "rat" and "art" have the same letters but stay
        // allowed.
        write(dir / "blocked.txt", "# a stem blocks every form\nta*\n");
        out = dir / "generated";
    }
    TempDir dir;
    std::filesystem::path config, out;
};

// One build serves the whole test: its levels are loaded back and checked, reported on, compared
// with a second build and printed by the listing commands.
TEST_F(FixtureBuild, BuildsLevelsThatKeepTheRulesAndPrintsThem) {
    auto built = run({"build-levels", "--config", config.string(), "--out", out.string()});
    ASSERT_EQ(built.code, 0) << built.err;
    EXPECT_NE(built.out.find("en: 5 levels"), std::string::npos) << built.out;

    engine::Settings settings;
    settings.mergeFile(std::string(ORVANTA_ASSETS_DIR) + "/settings.json");
    quelt::utils::SafetyUtils::Configure(settings);
    std::string error;
    auto levels = content::ContentReader::LoadLanguage(out, "en", settings, &error);
    ASSERT_TRUE(levels) << error;
    ASSERT_EQ(levels->size(), 5u);
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print what
    // CheckLevel returned.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(content_checks::CheckLevel(i, (*levels)[size_t(i)]), std::vector<std::string>{});
    // "seat" and "eats" are in the list too, so the letters of EAST can well occur together in a
    // level.
    for (const auto& level : *levels)
        for (const auto& p : level.levelBean.PuzzleItems)
            EXPECT_NE(p.puzzle, "EAST") << "a name became a word";
    for (const auto& level : *levels) {
        // A copy that puts bonus and puzzle words together, because the blocklist has to hold for
        // both. The levels hold words in capitals, hence "TA" for the pattern "ta*".
        auto words = level.bonusWords;
        for (const auto& p : level.levelBean.PuzzleItems) words.push_back(p.puzzle);
        for (const auto& w : words) EXPECT_NE(w.substr(0, 2), "TA") << "blocked word " << w;
    }
    auto report = run({"word-report", "--config", config.string(), "--in", out.string()});
    ASSERT_EQ(report.code, 0) << report.err;
    EXPECT_NE(report.out.find("blocked words: 0"), std::string::npos) << report.out;
    EXPECT_NE(report.out.find("no frequency data"), std::string::npos) << report.out;

    // The same configuration, with its seed of 7, must give the same files in another folder.
    auto again = dir / "again";
    ASSERT_EQ(run({"build-levels", "--config", config.string(), "--out", again.string()}).code, 0);
    EXPECT_EQ(engine::readFile(out / "Language_levels"), engine::readFile(again / "Language_levels"));
    EXPECT_EQ(engine::readFile(out / "quelt/level/en/bonus_words"),
              engine::readFile(again / "quelt/level/en/bonus_words"));

    auto list = run({"list-levels", "en", "--in", out.string()});
    ASSERT_EQ(list.code, 0) << list.err;
    // One line for each of the 5 levels, the last one ended by a newline too.
    EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 5);
    auto show = run({"show-level", "en", "0", "--in", out.string()});
    ASSERT_EQ(show.code, 0) << show.err;
    EXPECT_NE(show.out.find("wheel: "), std::string::npos);
    auto words = run({"show-words", (out / "quelt/level/en/bonus_words").string()});
    ASSERT_EQ(words.code, 0) << words.err;
    // The word list numbers its lines from 1, as in "1-CAT;ACT", whereas show-level above takes 0
    // as an index.
    EXPECT_EQ(words.out.substr(0, 2), "1-");
}

// Overwrites the configuration from SetUp with one whose word file does not exist. The message
// must name both the file and the package to install, so that whoever runs the build knows what to
// do.
TEST_F(FixtureBuild, MissingWordSourceNamesItsPackage) {
    write(config, R"({"seed": 1, "languages": [{"code": "en", "letters": "AB", "packs": 1,
        "daily": {"lowest": 0, "letters": 3, "words": 2},
        "grid": [{"format": "lines", "files": ["/nonexistent/words"], "package": "wsomething"}]}]})");
    auto r = run({"build-levels", "--config", config.string(), "--out", out.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("/nonexistent/words"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("install the Debian package wsomething"), std::string::npos) << r.err;
}

TEST(ContentCommands, LinesRoundTripAndBadInputFailsWithAMessage) {
    auto enc = run({"encrypt-line", "1-CAT;ACT\n2-TEA;EAT"});
    ASSERT_EQ(enc.code, 0) << enc.err;
    // A fixed result rather than a mere round trip: a change of cipher or key fails here even when
    // both directions still agree with each other.
    EXPECT_EQ(enc.out, "25Oyfkh17/lbnZtU9USWIcfh95tIEfL9KCcna9KqI2o=\n");
    auto dec = run({"decrypt-line", "25Oyfkh17/lbnZtU9USWIcfh95tIEfL9KCcna9KqI2o="});
    EXPECT_EQ(dec.code, 0);
    EXPECT_EQ(dec.out, "1-CAT;ACT\n2-TEA;EAT\n");
    // The first "--" ends the options, so a text that itself starts with dashes is taken as the
    // argument.
    EXPECT_EQ(run({"encrypt-line", "--", "--dash"}).code, 0);

    TempDir dir;
    write(dir / "plain", "not enciphered");
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    // Code 2 means that the command line itself is wrong, such as a missing argument or an unknown
    // command. Code 1 means that the command was understood but its input, a file or the settings
    // failed. "QQ==" is valid Base64 for a single byte, so it gets past the first check and fails
    // on its length.
    for (const auto& c : std::vector<Case>{
             {{"decrypt-line", "@@@"}, 1, "not valid Base64"},
             {{"decrypt-line", "QQ=="}, 1, "shorter than 2 bytes"},
             {{"decrypt-line"}, 2, "decrypt-line expects BASE64"},
             {{}, 2, "usage:"},
             {{"frobnicate"}, 2, "unknown command 'frobnicate'"},
             {{"show-level", "en", "minus"}, 2, "INDEX must be a level number"},
             {{"show-level", "en", "0", "--in", dir.path().string()}, 1, "cannot read"},
             {{"show-words", (dir / "plain").string()}, 1, "is not an enciphered word list"},
             {{"show-words", (dir / "missing").string()}, 1, "cannot read"},
             {{"list-levels", "en", "--in"}, 2, "option --in needs a value"},
             {{"--settings", (dir / "none.json").string(), "encrypt-line", "x"}, 1, "settings file"},
             {{"--set", "cipher.secondTextKey=short", "encrypt-line", "x"}, 1, "not configured"},
         }) {
        auto r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.message;
        // Looks for a part of the message, so the wording around it may change.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

}  // namespace
