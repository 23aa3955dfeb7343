// The packaged content as built: every language's levels load through the game's loaders, every
// wheel letter has its key sprite, every language its sprite set, and the box frames exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/ui/SpriteSet.h"
#include "game/core/content/BoxSprite.h"
#include "game/core/content/LevelProvider.h"
#include "game/core/content/SpriteSetAsset.h"
#include "game/core/state/LevelLanguage.h"
#include "game/core/util/WordText.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::ContentFixture;

// The two roots are the asset directory named by the ORVANTA_ASSETS_DIR macro and its generated
// subfolder. Tests on packaged content hand both to the fixture, so a resource may come from
// either.
std::vector<std::filesystem::path> Packaged() {
    std::filesystem::path assets = ORVANTA_ASSETS_DIR;
    return {assets, assets / "generated"};
}

TEST(PackagedContent, EveryWheelLetterOfEveryLanguageHasItsKeySprite) {
    ContentFixture game(Packaged());
    auto keys = quelt::model::SpriteSetAsset::Load(game.resources(), "key");
    // Must be an ASSERT: the next line dereferences keys, so a failed load has to end the test
    // here.
    ASSERT_TRUE(keys);
    const auto& map = keys->nameSpriteDir();
    // Equal sizes catch a key sprite too many or too few against KeyLetters. The loop below asks a
    // different question, whether the letters the levels really use are among them.
    EXPECT_EQ(map.size(), quelt::model::SpriteSetAsset::KeyLetters().size());
    for (int lang = 0; lang < quelt::model::kLanguageCount; ++lang) {
        SCOPED_TRACE(lang);
        // Created before the provider, so whatever loading the levels logs lands in it, and
        // renewed per language, so a failure is reported under the right trace.
        testing_support::LogCapture log;
        quelt::model::LevelProvider provider(lang);
        ASSERT_GT(provider.GetTotalLevelCount(), 0);
        // gtest evaluates the streamed part only when the expectation fails, so front() is not
        // called on an empty list. The message with *missing.begin() below relies on the same
        // rule.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        std::set<std::string> missing;
        for (const auto& level : provider.Levels())
            for (char32_t c : quelt::utils::WordText::ToCodePoints(level.levelBean.words)) {
                // The wheel is walked by code point, not by byte, so an accented letter such as É
                // is looked up as one two-byte UTF-8 string and not as two broken halves.
                std::string letter = quelt::utils::WordText::ToUtf8(std::u32string(1, c));
                if (!map.count(letter)) missing.insert(letter);
            }
        EXPECT_TRUE(missing.empty()) << *missing.begin();
    }
}

TEST(PackagedContent, EveryLanguageHasItsSpriteSetAndTheBoxHasFiftyFrames) {
    ContentFixture game(Packaged());
    for (int lang = 0; lang < quelt::model::kLanguageCount; ++lang) {
        auto set = quelt::model::SpriteSetAsset::Load(game.resources(), std::to_string(lang));
        ASSERT_TRUE(set) << lang;
        std::string n = std::to_string(lang);
        // For language 4 the names are Game-bonus-4, jiangli5-4 and shouye-play4-0: the number
        // sits at the end of the first two but in the middle of the third.
        for (const std::string& name : {"Game-bonus-" + n, "jiangli5-" + n, "shouye-play" + n + "-0"})
            EXPECT_EQ(set->nameSpriteDir().count(name), 1u) << name;
    }
    for (int frame = 0; frame < BoxSprite::kFrames; ++frame)
        EXPECT_NE(game.resources().loadSprite(BoxSprite::FramePath(frame)), nullptr) << frame;
}

// Words players reported in the levels once: the game must never take one as a grid, bonus or
// star word, though some wheels spell them.
TEST(PackagedContent, NoLevelHoldsAnOffensiveWordItsWheelSpells) {
    ContentFixture game(Packaged());
    struct Case {
        int language;
        std::vector<std::string> words;
    };
    const std::vector<Case> cases = {
        {0,
         {"FAGGOT", "FAGGOTS", "SLUT", "SLUTS", "RETARD", "CUNT", "COON", "DYKE", "NIGGA", "NIGGER",
          "NIGGERS", "CUM"}},
        {1, {"NEGER", "HURE", "HUREN", "NUTTE"}},
        {2, {"PÉDÉ", "CON", "MERDE", "PUTE"}},
    };
    // std::includes needs both ranges sorted by the same order, so wheel and word both pass
    // through here. Sorting code points keeps É and E apart.
    auto sorted = [](const std::string& utf8) {
        auto s = quelt::utils::WordText::ToCodePoints(utf8);
        std::sort(s.begin(), s.end());
        return s;
    };
    for (const auto& c : cases) {
        quelt::model::LevelProvider provider(c.language);
        int spellable = 0;
        for (size_t i = 0; i < provider.Levels().size(); ++i) {
            const auto& level = provider.Levels()[i];
            auto wheel = sorted(level.levelBean.words);
            // A copy, so the grid words and the optional star word can be appended without
            // touching the provider's level.
            std::vector<std::string> words = level.bonusWords;
            for (const auto& p : level.levelBean.PuzzleItems) words.push_back(p.puzzle);
            if (level.specialWord) words.push_back(*level.specialWord);
            for (const auto& bad : c.words) {
                auto letters = sorted(bad);
                // Adds 1 when the wheel can spell the word. Repeats count: a wheel C, N, O, T
                // covers CON, but a word with two O's would need two on the wheel.
                spellable += std::includes(wheel.begin(), wheel.end(), letters.begin(), letters.end());
                // Checked for every level, whether or not its wheel can spell the word.
                EXPECT_EQ(std::count(words.begin(), words.end(), bad), 0)
                    << "language " << c.language << " level " << i + 1 << ": " << bad;
            }
        }
        // Keeps the test from passing emptily: if no wheel could spell a listed word, its absence
        // from the levels would prove nothing.
        EXPECT_GT(spellable, 0) << "no wheel of language " << c.language << " spells a word of the table";
    }
}

}  // namespace
