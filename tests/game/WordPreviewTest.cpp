// The word preview over the wheel: its width by word length and look, where its letters stand,
// their flight into the cells and the shake of a wrong word.
#include <gtest/gtest.h>

#include "game/core/ui/ThemeManager.h"
#include "game/puzzle/board/ValueParent.h"
#include "game/puzzle/board/xsTextP.h"
#include "tests/game/BoardFixture.h"

namespace {

using board_testing::BoardTest;

// The order of PuzzleItems matters: NOTE is entry 1, and the flight test below reads its cells as
// valuearr[1].
std::vector<board_testing::FixtureLevel> StoneLevel() {
    quelt::model::LevelBean level;
    level.rowLength = 5;
    level.columnLength = 5;
    level.words = "STONE";
    level.PuzzleItems = {{0, 0, 0, "STONE"}, {2, 0, 0, "NOTE"}, {4, 0, 0, "TONE"}};
    return {{level, "", ""}};
}

class WordPreviewTest : public BoardTest {
protected:
    WordPreviewTest() { useLevels(StoneLevel()); }
    // themeIndex is static and outlives the fixture. The width test leaves it at 1 after its last
    // row, so it goes back to 0 here for whatever test runs next.
    ~WordPreviewTest() override { ThemeManager::themeIndex = 0; }
    xsTextP& preview() { return *board().xText; }
};

TEST_F(WordPreviewTest, WidthAndLetterPlacesByLength) {
    struct Row {
        const char* scene;
        int skin;
        const char* word;
        float width, pitch;
    };
    const Row rows[] = {
        {"Game", 0, "STONE", 322, 53},
        {"Game2", 0, "NOTE", 435, 90},
        {"Game2_New", 1, "NOTE", 510, 90},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        restart();
        ThemeManager::themeIndex = row.skin;
        // The skin is set before the board opens, so the board is built with the row's look
        // already in force.
        openBoard(row.scene, 0);
        preview().Texttest(row.word);
        ASSERT_TRUE(preview().rect);
        EXPECT_FLOAT_EQ(preview().rect->rectTransform().size().x, row.width);
        preview().moveRedy();
        const auto& letters = preview().now;
        const int n = int(letters.size());
        ASSERT_EQ(n, int(std::string(row.word).size()));
        // The letters are centred on lp.x. STONE has five at a pitch of 53, so they stand at -106,
        // -53, 0, 53 and 106 from it; NOTE has four at 90, so -135, -45, 45 and 135, with no
        // letter on the centre itself.
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(letters[size_t(i)]->rectTransform().anchoredPosition.x,
                        preview().lp.x + (1 - n) * 0.5f * row.pitch + float(i) * row.pitch, 0.01f)
                << i;
    }
}

TEST_F(WordPreviewTest, FoundWordFliesIntoItsCells) {
    openBoard("Game2", 0);
    swipeWord("NOTE");
    EXPECT_TRUE(preview().now.empty()) << "the letters left the preview";
    app->runFor(0.2);
    for (ValueParent* cell : board().valuearr[1]) EXPECT_EQ(cell->Vtype, 3) << "on their way";
    app->runFor(1.0);
    // By now 1.2 seconds have run since the swipe, and each cell has gone from type 3 to type 2.
    for (ValueParent* cell : board().valuearr[1]) EXPECT_EQ(cell->Vtype, 2);
}

TEST_F(WordPreviewTest, WrongWordShakesAndHides) {
    openBoard("Game2", 0);
    swipeWord("TSN");
    ASSERT_TRUE(preview().rect);
    EXPECT_TRUE(preview().rect->activeSelf()) << "shaking";
    // The resting place is copied while the shake is still running, so the check after it also
    // fails if the shake leaves the preview a little to one side.
    const engine::Vec2 rest = preview().lp;
    app->runFor(1.0);
    EXPECT_FALSE(preview().rect->activeSelf());
    EXPECT_FLOAT_EQ(preview().rectTransform().anchoredPosition.x, rest.x) << "back where it rests";
    EXPECT_TRUE(preview().str.empty());
}

}  // namespace
