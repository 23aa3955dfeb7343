// Content packed from plain sources by the tool reads back through the game's own loaders.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/files/DataFolder.h"
#include "game/core/content/LevelProvider.h"
#include "game/core/content/WordMeaningProvider.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/TempDir.h"
#include "tools/orvanta-content/ContentCommands.h"

namespace {

// What one run of the tool leaves behind: its exit code and the text of both streams.
struct Result {
    int code;
    std::string out, err;
};

// Runs the tool inside the test process with string streams in place of the console. `args` starts
// at the command, without a program name.
Result Tool(std::vector<std::string> args) {
    std::ostringstream out, err;
    int code = content::ContentCommands::Run(args, out, err);
    return {code, out.str(), err.str()};
}

class PackContent : public ::testing::Test {
protected:
    void Source(const std::string& name, const std::string& text) {
        ASSERT_TRUE(engine::writeFileAtomic(src / name, text));
    }
    // Writes the three sources and packs them into the shared `out` folder. Calls within one test
    // add to the same output, which is how two languages end up side by side.
    Result Pack(const std::string& code, const std::string& levels, const std::string& bonus,
                const std::string& special) {
        Source(code + ".json", levels);
        Source(code + "-bonus.txt", bonus);
        Source(code + "-special.txt", special);
        return Tool({"pack-levels", code, (src / (code + ".json")).string(),
                     (src / (code + "-bonus.txt")).string(), (src / (code + "-special.txt")).string(),
                     "--out", out.string()});
    }
    testing_support::TempDir dir;
    // Initialised from `dir`, so it must stay declared after it: members are built in the order of
    // their declaration.
    std::filesystem::path src = dir / "src", out = dir / "out";
};

TEST_F(PackContent, TwoLanguagesAndMeaningsLoadInTheGame) {
    const std::string english = R"({"LevelItems":[
        {"rowLength":1,"columnLength":3,"order":0,"words":"TAC","PuzzleItems":[{"row":0,"column":0,"direction":0,"puzzle":"CAT"}]},
        {"rowLength":3,"columnLength":1,"order":1,"words":"ODG","PuzzleItems":[{"row":0,"column":0,"direction":1,"puzzle":"DOG"}]}]})";
    ASSERT_EQ(Pack("en", english, "1-ACT\n2-GOD;\n", "1-CAT\n2\n").code, 0);
    // The level leaves out its size, position and direction and the special file is empty; packing
    // must still succeed.
    auto german =
        Pack("de", R"({"LevelItems":[{"words":"ROT","PuzzleItems":[{"puzzle":"TOR"}]}]})", "1-ORT\n", "");
    ASSERT_EQ(german.code, 0) << german.err;
    Source("meanings.json",
           R"([{"Word":"cat","PartOfSpeechMeanings":[{"PartOfSpeech":"noun","MeaningList":["a pet"]}]}])");
    ASSERT_EQ(Tool({"pack-meanings", (src / "meanings.json").string(), "--out", out.string()}).code, 0);

    // Created after packing and before the providers, which then load the packed files as game
    // content.
    testing_support::ContentFixture game({out});
    quelt::model::LevelProvider en(0), de(1);
    ASSERT_EQ(en.GetTotalLevelCount(), 2);  // the second pack kept the first language's entry
    EXPECT_EQ(en.GetLevel(1)->levelBean.PuzzleItems[0].IsVertical(), true);
    // The semicolon at the end of "2-GOD;" starts a second, empty word, and loading keeps it.
    EXPECT_EQ(en.GetLevel(1)->bonusWords, (std::vector<std::string>{"GOD", ""}));
    EXPECT_EQ(en.GetLevel(0)->specialWord, "CAT");
    // The special line "2" has a number but no word, so the level has no special word.
    EXPECT_FALSE(en.GetLevel(1)->specialWord);
    ASSERT_EQ(de.GetTotalLevelCount(), 1);
    EXPECT_EQ(de.GetLevel(0)->bonusWords, std::vector<std::string>{"ORT"});

    quelt::model::WordMeaningProvider meanings;
    auto handle = game.tasks().start({}, meanings.PreLoad());
    // PreLoad runs as a task, so the fixture is driven until it ends; asking for a meaning earlier
    // could find nothing loaded. The source has "cat" and the lookup below uses "CAT", so letter
    // case must not matter.
    ASSERT_TRUE(game.RunUntil([&] { return !handle.running(); }));
    ASSERT_NE(meanings.GetWordMeaning("CAT"), nullptr);

    auto listed = Tool({"list-levels", "en", "--in", out.string()});
    EXPECT_EQ(listed.code, 0) << listed.err;
    EXPECT_NE(listed.out.find("TAC"), std::string::npos);
    // Reading the packed file back must give the source text exactly, down to the trailing
    // semicolon.
    auto words = Tool({"show-words", (out / "quelt/level/en/bonus_words").string()});
    EXPECT_EQ(words.out, "1-ACT\n2-GOD;\n");
}

// Exit code 1 means that a source was missing or unusable, 2 that the command lacked arguments.
// The message is checked as well, because the code alone does not tell which source was refused or
// why.
TEST_F(PackContent, BadSourcesAreRefusedWithTheReason) {
    struct Case {
        const char* name;
        std::string levels;
        const char* said;
    };
    const Case cases[] = {
        {"not JSON", "{", "is not a level list"},
        {"wrong field type", R"({"LevelItems":[{"words":1}]})", "is not a level list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = Pack("en", c.levels, "", "");
        EXPECT_EQ(result.code, 1);
        EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
    }
    EXPECT_EQ(Tool({"pack-meanings", (dir / "none.json").string(), "--out", out.string()}).code, 1);
    EXPECT_EQ(Tool({"pack-levels", "en"}).code, 2);
}

}  // namespace
