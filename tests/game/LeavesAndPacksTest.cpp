// Leaves per level and their totals, the tree stages, the stage bar at the last stages, and the
// pack tables of every language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/state/LevelLanguage.h"
#include "game/core/state/ShareClass.h"
#include "game/puzzle/finish/ReadChapter.h"
#include "game/puzzle/finish/jindu.h"
#include "game/puzzle/finish/suye.h"
#include "tests/game/UiFixture.h"

namespace {

// Keeps a running sum beside TotalFor and compares before adding, so TotalFor(n) covers levels 0
// to n - 1 and TotalFor(0) is 0. The loop goes to 2001 so that the leaves of level 2000 are part
// of a checked total too.
TEST(Leaves, TotalsMatchTheSumOfPerLevelLeaves) {
    int sum = 0;
    for (int completed = 0; completed <= 2001; ++completed) {
        ASSERT_EQ(suye::TotalFor(completed), sum) << completed << " levels completed";
        sum += suye::LeavesOf(completed);
    }
    struct Band {
        int level, leaves;
    };
    // The pairs sit on both sides of each change of rate: 9 and 10, 34 and 35, 194 and 195, 434
    // and 435, 954 and 955. A band moved by one level fails here with that level in the message.
    for (auto [level, leaves] : std::vector<Band>{{0, 2},
                                                  {9, 2},
                                                  {10, 3},
                                                  {34, 3},
                                                  {35, 4},
                                                  {194, 4},
                                                  {195, 6},
                                                  {434, 6},
                                                  {435, 8},
                                                  {954, 8},
                                                  {955, 10},
                                                  {2000, 10}})
        EXPECT_EQ(suye::LeavesOf(level), leaves) << level;
}

// StageFor takes a number of leaves, not of levels, and levelnum[s - 1] is the leaf count at which
// stage s begins. One leaf fewer must still give the stage before.
TEST(Leaves, StagesBeginAtTheirThresholds) {
    for (int s = 1; s <= suye::kStages; ++s) {
        const int begins = suye::levelnum[size_t(s - 1)];
        EXPECT_EQ(suye::StageFor(begins), s);
        if (s > 1) {
            EXPECT_EQ(suye::StageFor(begins - 1), s - 1);
        }
    }
    // The fixtures here reset suye::num to -1, so a total below zero must still map to the first
    // stage.
    EXPECT_EQ(suye::StageFor(-1), 1);
    struct Case {
        int completed, leaves, stage;
    };
    // 36 completed levels give 10 * 2 + 25 * 3 + 1 * 4 = 99 leaves. The last two cases are one
    // level apart: 15925 leaves are still stage 18, and the 10 leaves of level 1914 carry the
    // total into stage 19.
    for (auto c : std::vector<Case>{
             {0, 0, 1}, {10, 20, 4}, {36, 99, 6}, {955, 6335, 15}, {1914, 15925, 18}, {1915, 15935, 19}}) {
        EXPECT_EQ(suye::TotalFor(c.completed), c.leaves);
        EXPECT_EQ(suye::StageFor(c.leaves), c.stage);
    }
    // The stage number is padded to two digits, so 3 becomes "03" while 10 stays as it is.
    EXPECT_EQ(suye::SpriteName(3), "shu03");
    EXPECT_EQ(suye::SpriteName(10), "shu10");
}

// These needs end up as the divisor of the bar's fill. The loop puts the shared total at the start
// of each stage, where the need has to be above zero even for the last stage, which has no
// threshold after it.
TEST(Leaves, StageNeedsNeverReachZero) {
    for (int s = 1; s <= suye::kStages; ++s) {
        suye::Grownum = s;
        suye::num = suye::levelnum[size_t(s - 1)];
        EXPECT_GT(suye::lznum(), 0) << s;
        EXPECT_GT(suye::StageNeed(s), 0) << s;
    }
    suye::Grownum = 19;
    EXPECT_EQ(suye::lznum(), 4150);
    EXPECT_EQ(suye::lnum(), 4150);
    // At stage 18 nextlznum() is 0, and Fill has to answer an empty bar for a need of 0 instead of
    // dividing by it.
    suye::Grownum = 18;
    EXPECT_EQ(suye::nextlznum(), 0);
    EXPECT_FLOAT_EQ(jindu::Fill(3, 0), 0.f);
    // Both values are static and outlive the test, so they are put back for the tests that follow.
    suye::num = -1;
    suye::Grownum = 0;
}

// Walks the packs in order and demands that each begins where the one before ended, which rules
// out gaps and overlaps. PackOf and PackProgress must then agree with packValue for every level
// inside, with places counted from 1.
TEST(Packs, EveryLevelIsInExactlyOnePackOfEveryLanguage) {
    for (int language = 0; language < quelt::model::kLanguageCount; ++language) {
        SCOPED_TRACE(language);
        // Packnum() takes no argument and is asked after the static language is set, while the
        // ReadChapter calls get the language passed in.
        ShareClass::languenow = language;
        const int packs = ShareClass::Packnum();
        int next = 0;
        for (int pack = 0; pack < packs; ++pack) {
            auto [first, size] = ReadChapter::packValue(pack, language);
            ASSERT_EQ(first, next) << "pack " << pack;
            ASSERT_GT(size, 0);
            for (int level = first; level < first + size; ++level) {
                ASSERT_EQ(ReadChapter::PackOf(level, language), pack) << level;
                auto [place, max] = ReadChapter::PackProgress(level, language);
                ASSERT_EQ(place, level - first + 1);
                ASSERT_EQ(max, size);
            }
            next = first + size;
        }
    }
    ShareClass::languenow = 0;
}

TEST(Packs, PackEnds) {
    struct Case {
        int language, level, pack, place, size;
    };
    const int de = 1;
    // Levels and packs count from 0, places from 1. Level 34 is place 15 of 15 in pack 3, so that
    // pack holds levels 20 to 34 and level 35 opens pack 4.
    for (auto c : std::vector<Case>{{0, 34, 3, 15, 15},
                                    {0, 35, 4, 1, 20},
                                    {0, 955, 50, 1, 40},
                                    {0, 9, 1, 5, 5},
                                    {de, 5, 1, 1, 10},
                                    {de, 364, 26, 20, 20},
                                    {de, 365, 27, 1, 30}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(ReadChapter::PackOf(c.level, c.language), c.pack);
        auto [place, size] = ReadChapter::PackProgress(c.level, c.language);
        EXPECT_EQ(place, c.place);
        EXPECT_EQ(size, c.size);
    }
    ShareClass::languenow = 0;
    // packFinish() has no parameters and goes by the static level and language: 34 is the last
    // level of its pack, 35 the first of the next.
    ShareClass::guan = 34;
    EXPECT_TRUE(ReadChapter::packFinish());
    ShareClass::guan = 35;
    EXPECT_FALSE(ReadChapter::packFinish());
    ShareClass::guan = -1;
    ReadChapter::read();
    EXPECT_EQ(ShareClass::Maxletter.size(), 74u);
}

class TreeBarTest : public game_testing::UiFixture {
protected:
    ~TreeBarTest() override {
        suye::num = -1;
        suye::Grownum = 0;
    }
    // The holder stays inactive until the text and the image are assigned, so the bar is never
    // active in the hierarchy with those two fields empty. The frame afterwards lets it start up.
    jindu& makeBar() {
        auto* holder = eng->createObject("Panel", canvas);
        holder->SetActive(false);
        auto* bar = eng->createObject("Bar", holder);
        auto* j = bar->AddComponent<jindu>();
        j->sujdText = eng->createObject("Text", bar)->AddComponent<engine::Text>();
        j->sujdimg = eng->createObject("Fill", bar)->AddComponent<engine::Image>();
        holder->SetActive(true);
        frame();
        return *j;
    }
};

TEST_F(TreeBarTest, FillingIntoTheLastStageNeverDividesByZero) {
    suye::Grownum = 18;
    suye::num = suye::levelnum[18] - 2;  // 2 short of the last stage
    auto& bar = makeBar();
    EXPECT_FALSE(bar.gameObject().activeSelf());
    // Two of the four leaves complete stage 18 and two are left over, which is why the bar ends at
    // 2 of the last stage's 4150.
    bar.add(4);
    runFor(2);
    EXPECT_EQ(bar.yznum, 4150);
    EXPECT_EQ(bar.ynum, 2);
    EXPECT_EQ(bar.sujdText->text, "2/4150");
    // With the tree at its last stage the bar stops counting and shows a full bar with a name in
    // place of numbers.
    suye::Grownum = 19;
    bar.added();
    EXPECT_EQ(bar.sujdText->text, "Word Tree");
    EXPECT_FLOAT_EQ(bar.sujdimg->fillAmount, 1.f);
}

TEST_F(TreeBarTest, ATapShowsTheBarForTwoSeconds) {
    suye::Grownum = 1;
    suye::num = 0;
    auto& bar = makeBar();
    EXPECT_EQ(bar.sujdText->text, "0/2");
    bar.jindubtn();
    EXPECT_TRUE(bar.gameObject().activeSelf());
    // The checks fall at 1.5 and 2.7 seconds after the tap, on either side of the two seconds.
    runFor(1.5);
    EXPECT_TRUE(bar.gameObject().activeSelf());
    runFor(1.2);
    EXPECT_FALSE(bar.gameObject().activeSelf());
}

}  // namespace

namespace {

// On both sides of every band edge the panel's per-level leaves add up to the leaf total.
TEST(Leaves, EachLevelAtABandEdgeEarnsWhatTheTotalGrowsBy) {
    for (int edge : {10, 35, 195, 435, 955}) {
        for (int level : {edge - 1, edge}) {
            SCOPED_TRACE(level);
            // At edge 35, level 34 takes the total from 92 to 95, which is 3 leaves, and level 35
            // takes it from 95 to 99, which is 4.
            EXPECT_EQ(suye::LeavesOf(level), suye::TotalFor(level + 1) - suye::TotalFor(level));
        }
    }
}

}  // namespace
