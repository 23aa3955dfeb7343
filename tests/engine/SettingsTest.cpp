#include <gtest/gtest.h>

#include "engine/core/Settings.h"

namespace {

TEST(Settings, LaterSourcesOverrideEarlierOnesByDottedKey) {
    engine::Settings s(nlohmann::json::parse(R"({"server":{"host":"a","port":1},"flag":true})"));
    ASSERT_TRUE(s.mergeAssignment("server.host=b"));
    ASSERT_TRUE(s.mergeAssignment("server.port=8080"));
    ASSERT_TRUE(s.mergeAssignment("new.deep.key=text with = sign"));
    EXPECT_EQ(s.getString("server.host"), "b");
    EXPECT_EQ(s.getInt("server.port"), 8080);
    EXPECT_TRUE(s.getBool("flag"));
    EXPECT_EQ(s.getString("new.deep.key"), "text with = sign");
    EXPECT_EQ(s.getString("missing", "dflt"), "dflt");
    EXPECT_FALSE(s.mergeAssignment("novalue"));
}

}  // namespace
