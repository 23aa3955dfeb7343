/*
 * Checks that a list of entries survives being written as an object with an "Items" array and read
 * back, that a bare array is read when the flag is true, and that unsuitable text gives nullopt.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/core/util/JSONHelper.h"
#include "tests/support/LogCapture.h"

namespace {

using quelt::utils::JSONHelper;

struct Entry {
    std::string word;
    int stars = 0;
    bool operator==(const Entry&) const = default;
};
// An absent "stars" reads as 0, which is why the bare "ÅR" entry below equals the original.
void from_json(const nlohmann::json& j, Entry& e) {
    e.word = j.value("word", "");
    e.stars = j.value("stars", 0);
}
void to_json(nlohmann::json& j, const Entry& e) {
    j = {{"word", e.word}, {"stars", e.stars}};
}

TEST(JSONHelper, BareArraysRoundTripThroughTheWrapper) {
    std::vector<Entry> entries{{"TREE", 2}, {"ÅR", 0}};
    std::string json = JSONHelper::ToJson(entries);
    EXPECT_EQ(nlohmann::json::parse(json), nlohmann::json::parse(R"({"Items":[{"word":"TREE","stars":2},
                                                                              {"word":"ÅR","stars":0}]})"));
    EXPECT_EQ(JSONHelper::FromJson<Entry>(json, false), entries);
    EXPECT_EQ(JSONHelper::FromJson<Entry>(R"([{"word":"TREE","stars":2},{"word":"ÅR"}])", true), entries);
    EXPECT_EQ(JSONHelper::FromJson<Entry>("[]", true), std::vector<Entry>{});
}

TEST(JSONHelper, TextThatIsNoSuchArrayGivesNothing) {
    testing_support::LogCapture log;
    // In turn: cut-off text, "Items" that is no array, no "Items", and elements that are not
    // objects. The first character picks the flag.
    for (std::string_view bad : {"[{\"word\":", "{\"Items\": 3}", "{\"word\":\"TREE\"}", "[1, 2]"})
        EXPECT_EQ(JSONHelper::FromJson<Entry>(bad, bad.front() == '['), std::nullopt) << bad;
    EXPECT_EQ(JSONHelper::FromJson<Entry>("{\"word\":\"TREE\"}", true), std::nullopt);
    EXPECT_FALSE(log.lines().empty());
}

}  // namespace
