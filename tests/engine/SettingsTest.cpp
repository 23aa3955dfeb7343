/*
 * Checks how settings are layered from a defaults file, a user file and key=value assignments, and
 * how each layer fails. A later source overrides an earlier one key by key, and a source that
 * cannot be used is logged and skipped without losing the rest. The nesting limit behind this is
 * tested on its own at the end, with inputs deep enough to exhaust the stack of a recursive
 * parser.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/files/DataFolder.h"
#include "engine/serial/JsonLimits.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

TEST(Settings, LaterSourcesOverrideEarlierOnesByDottedKey) {
    engine::Settings s(nlohmann::json::parse(R"({"server":{"host":"a","port":1},"flag":true})"));
    ASSERT_TRUE(s.mergeAssignment("server.host=b"));
    ASSERT_TRUE(s.mergeAssignment("server.port=8080"));
    // Only the first '=' separates key from value, and the objects along a new dotted path are
    // created as needed.
    ASSERT_TRUE(s.mergeAssignment("new.deep.key=text with = sign"));
    EXPECT_EQ(s.getString("server.host"), "b");
    EXPECT_EQ(s.getInt("server.port"), 8080);
    EXPECT_TRUE(s.getBool("flag"));
    EXPECT_EQ(s.getString("new.deep.key"), "text with = sign");
    EXPECT_EQ(s.getString("missing", "dflt"), "dflt");
    // Without an '=' there is nothing to assign, so the call reports false.
    EXPECT_FALSE(s.mergeAssignment("novalue"));
}

}  // namespace

namespace {

using testing_support::LogCapture;
using testing_support::TempDir;

// Gives arrays nested `depth` deep and 2 * depth characters long: 2 gives "[[]]".
std::string nested(int depth) {
    return std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']');
}

// A source that cannot be used is one clear line, and the game goes on with the others.
TEST(Settings, AnUnusableSourceIsLoggedAndTheOthersStillApply) {
    TempDir dir;
    const auto defaults = dir / "defaults.json";
    ASSERT_TRUE(engine::writeFileAtomic(defaults, R"({"server": {"host": "packaged"}, "flag": 1})"));
    struct Case {
        const char* name;
        // A function rather than a path, so that each case creates its file only when its turn
        // comes.
        std::function<std::filesystem::path()> userFile;
        engine::Settings::UserFile kind;
        std::vector<std::string> assignments;
        const char* logged;
    };
    const std::string deepObject = [] {
        std::string s;
        for (int i = 0; i < 100000; ++i) s += "{\"a\":";
        return s + "1" + std::string(100000, '}');
    }();
    std::string manyParts;
    // With "b=1" added, the key has 60001 parts.
    for (int i = 0; i < 60000; ++i) manyParts += "a.";
    const Case cases[] = {
        {"the user file is a directory",
         [&] {
             std::filesystem::create_directories(dir / "as-dir");
             return dir / "as-dir";
         },
         engine::Settings::UserFile::Given,
         {},
         "is not a file"},
        {"the user file nests 100k objects deep",
         [&] {
             EXPECT_TRUE(engine::writeFileAtomic(dir / "deep.json", deepObject));
             return dir / "deep.json";
         },
         engine::Settings::UserFile::Default,
         {},
         "nested at most 64 deep"},
        {"--settings names a file that does not exist",
         [&] { return dir / "missing.json"; },
         engine::Settings::UserFile::Given,
         {},
         "missing.json does not exist"},
        {"--set with a key of 60k dotted parts",
         [] { return std::filesystem::path(); },
         engine::Settings::UserFile::Default,
         {manyParts + "b=1"},
         "parts; ignored"},
        {"--set with a key of 300 characters",
         [] { return std::filesystem::path(); },
         engine::Settings::UserFile::Default,
         {std::string(300, 'k') + "=1"},
         "characters or"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        std::vector<std::string> assignments = c.assignments;
        // Added after the case's own assignments, so reading 9 back shows that a refused one does
        // not stop those behind it.
        assignments.push_back("server.port=9");
        auto s = engine::Settings::load(defaults, c.userFile(), assignments, c.kind);
        EXPECT_TRUE(log.contains(c.logged));
        // Comes from the defaults file alone, so it proves that a bad user file does not discard
        // them.
        EXPECT_EQ(s.getString("server.host"), "packaged");
        EXPECT_EQ(s.getInt("server.port"), 9);
        engine::Settings copy = s;  // the game copies its settings; nothing deep reached them
        EXPECT_EQ(copy.getInt("flag"), 1);
    }
    // A --set value nested too deep is taken as the text it is.
    engine::Settings s;
    ASSERT_TRUE(s.mergeAssignment("deep=" + nested(100000)));
    // 100000 opening and 100000 closing brackets, kept as a string.
    EXPECT_EQ(s.getString("deep").size(), 200000u);
}

TEST(JsonLimits, NestingPastTheLimitIsRefusedBeforeAnythingIsBuilt) {
    // The limit is inclusive: 64 levels pass and 65 do not.
    EXPECT_TRUE(engine::jsonWithinDepth(nested(64)));
    EXPECT_FALSE(engine::jsonWithinDepth(nested(65)));
    EXPECT_FALSE(engine::jsonWithinDepth(nested(1000000)));
    // Only two levels deep, but never closed, which is refused as well.
    EXPECT_FALSE(engine::jsonWithinDepth("{\"a\": [1, 2"));
    // A discarded value is how nlohmann::json reports a failed parse without throwing.
    EXPECT_TRUE(engine::parseJson(nested(100000)).is_discarded());
    EXPECT_TRUE(engine::parseOrderedJson(nested(100000)).is_discarded());
    EXPECT_EQ(engine::parseJson(R"({"a": [1, {"b": 2}]})")["a"][1]["b"], 2);
}

}  // namespace
