// The praise and bonus images are drawn from each language's UI texts.
#include <gtest/gtest.h>

#include "engine/files/DataFolder.h"
#include "tests/support/TempDir.h"
#include "tools/orvanta-content/PraiseSprites.h"

namespace {

using content::PraiseSprites;

// The six praises and the bonus word that Frames needs for one language. The first test relies on
// "Good!" (5 characters) being drawn narrower than "Excellent!" (10).
const char* kTexts = R"({"jiangli1": "Good!", "jiangli2": "Great!", "jiangli3": "Excellent!",
  "jiangli4": "Amazing!", "jiangli5": "Awesome!", "jiangli6": "Fantastic!", "Game-bonus": "Bonus"})";

TEST(PraiseSprites, OneImageAPraiseAndTheBonusNamedByTheLanguageIndex) {
    testing_support::TempDir dir;
    ASSERT_TRUE(engine::writeFileAtomic(dir / "Thai" / "Praise.json", kTexts));
    // A key in two files keeps the first file's text.
    ASSERT_TRUE(engine::writeFileAtomic(dir / "Thai" / "Zz.json",
                                        R"({"jiangli1": "a much longer text than Good!"})"));
    engine::FontLibrary fonts;
    std::string error;
    // The index 15 comes back as the suffix of every frame name, and the frames must come in the
    // order jiangli1 to jiangli6, then Game-bonus.
    auto frames = PraiseSprites::Frames(fonts, dir.path(), "Thai", 15, &error);
    ASSERT_TRUE(frames) << error;
    std::vector<std::string> names;
    for (const auto& [name, bitmap] : *frames) {
        names.push_back(name);
        EXPECT_GT(bitmap.width, bitmap.height) << name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"jiangli1-15", "jiangli2-15", "jiangli3-15", "jiangli4-15",
                                               "jiangli5-15", "jiangli6-15", "Game-bonus-15"}));
    auto again = PraiseSprites::Frames(fonts, dir.path(), "Thai", 15, &error);
    EXPECT_EQ((*again)[0].second.width, (*frames)[0].second.width);
    // This also shows which file won: with the text from Zz.json, jiangli1 would be drawn from 29
    // characters against the 10 of jiangli3.
    EXPECT_LT((*frames)[0].second.width, (*frames)[2].second.width);  // "Good!" beside "Excellent!"
}

TEST(PraiseSprites, AMissingFolderOrTextIsAnError) {
    testing_support::TempDir dir;
    ASSERT_TRUE(engine::writeFileAtomic(dir / "German" / "Praise.json", R"({"jiangli1": "Gut!"})"));
    ASSERT_TRUE(engine::writeFileAtomic(dir / "French" / "Praise.json", "not json"));
    engine::FontLibrary fonts;
    struct Case {
        const char* language;
        const char* says;
    };
    // Each language fails in its own way: German has jiangli1 but no jiangli2, French has a file
    // that is not JSON, and Czech has no folder. The message must name the missing key, the bad
    // file or the absent language.
    for (const Case& c :
         {Case{"German", "jiangli2"}, Case{"French", "Praise.json"}, Case{"Czech", "Czech"}}) {
        std::string error;
        EXPECT_FALSE(PraiseSprites::Frames(fonts, dir.path(), c.language, 0, &error)) << c.language;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
