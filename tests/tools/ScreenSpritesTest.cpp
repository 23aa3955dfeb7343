// The Play button is drawn from each language's UI text "Play", at the button's size whatever
// the word's length.
#include <gtest/gtest.h>

#include "engine/files/DataFolder.h"
#include "tests/support/TempDir.h"
#include "tools/orvanta-content/ScreenSprites.h"

namespace {

using content::ScreenSprites;

TEST(ScreenSprites, ThePlayButtonKeepsItsSizeAndAMissingTextIsAnError) {
    testing_support::TempDir dir;
    ASSERT_TRUE(engine::writeFileAtomic(dir / "Short" / "Language.json", R"({"Play": "Go"})"));
    ASSERT_TRUE(engine::writeFileAtomic(dir / "Long" / "Language.json",
                                        R"({"Play": "A word far too long for any button at all"})"));
    ASSERT_TRUE(engine::writeFileAtomic(dir / "Mute" / "Language.json", R"({"Level": "Level"})"));
    engine::FontLibrary fonts;
    std::vector<content::SpriteBuild::Frame> frames;
    std::string error;
    // Both calls append to the same vector, and the index passed in lands in the frame name: 3
    // gives "shouye-play3-0".
    ASSERT_TRUE(ScreenSprites::AddLanguageFrames(frames, fonts, dir.path(), "Short", 3, &error)) << error;
    ASSERT_TRUE(ScreenSprites::AddLanguageFrames(frames, fonts, dir.path(), "Long", 4, &error)) << error;
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].first, "shouye-play3-0");
    EXPECT_EQ(frames[1].first, "shouye-play4-0");
    for (const auto& [name, bitmap] : frames) {
        EXPECT_EQ(bitmap.width, 560) << name;
        EXPECT_EQ(bitmap.height, 200) << name;
        // The word stays clear of the button's rounded ends: nothing white there.
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < 40; ++x)
                for (int at : {x, bitmap.width - 1 - x}) {
                    // A column and its mirror are checked together: x = 0 looks at columns 0 and
                    // 559, x = 39 at 39 and 520.
                    engine::Color c = bitmap.pixel(at, y);
                    // Weighting the colour sum by alpha gives a fully transparent pixel 0 whatever
                    // its colour. On a 0 to 1 scale opaque white scores 3, above the 2.4 limit.
                    ASSERT_LT((c.r + c.g + c.b) * c.a, 2.4f) << name << " " << at << "," << y;
                }
    }

    // Mute has a language file but no "Play" key, so the message must name both language and key,
    // and the failed call must add no frame to the two already there.
    EXPECT_FALSE(ScreenSprites::AddLanguageFrames(frames, fonts, dir.path(), "Mute", 5, &error));
    EXPECT_NE(error.find("Mute"), std::string::npos) << error;
    EXPECT_NE(error.find("\"Play\""), std::string::npos) << error;
    EXPECT_EQ(frames.size(), 2u);
}

}  // namespace
