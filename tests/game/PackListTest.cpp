// The pack and level lists of both modes as shipped: page layout for every pack count, the
// scroll to the newest level, which cells are done, newest or locked and what they open, and the
// way back from each list.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/TransitionCtrl.h"
#include "game/puzzle/map/Guanlevel.h"
#include "game/puzzle/map/ListLayout.h"
#include "game/puzzle/map/pagelevel.h"
#include "game/puzzle/map/theme_gL.h"
#include "game/puzzle/map/theme_pL.h"
#include "tests/game/PackListFixture.h"

namespace list_testing {
namespace {

// Pages keep unused cards as inactive children, so only active ones count.
int shownCards(engine::GameObject& page) {
    int n = 0;
    for (size_t i = 0; i < page.childCount(); ++i)
        if (page.child(i)->name().starts_with("Card") || page.child(i)->name().starts_with("Cell"))
            n += page.child(i)->activeSelf() ? 1 : 0;
    return n;
}

char letter(LevelState s) {
    return s == LevelState::Done ? 'D' : s == LevelState::Newest ? 'N' : 'L';
}

using PackListTest = ListFixture;

// What a list must look like for one language. Scroll values are the wanted positions; the test
// lowers them to the largest one the content allows.
struct LayoutCase {
    int language, latest;
    int pages;
    float classicHeight, themeHeight;
    int lastPageCards;
    float classicScroll, themeScroll;  // before the bound by the content's end
};

// The first page holds 2 packs and the following ones up to 4. For 74 packs that is 2 + 18 x 4,
// giving 19 pages with a full last one; for 39 it is 2 + 9 x 4 + 1, giving 11 pages with a single
// card on the last.
TEST_F(PackListTest, PagesOfFourPacksFillTheListAndItScrollsToTheNewestLevelsPage) {
    const LayoutCase cases[] = {
        {0, 27, 19, 19550, 18830, 4, 630, 650},     // English, 74 packs; level 27 is in pack 3
        {1, 0, 13, 12870, 12410, 2, 20, 0},         // German, 48 packs; the first page
        {2, 170, 11, 10580, 10210, 1, 3780, 3680},  // French, 39 packs; pack 17 on page 4
        {3, 400, 9, 8480, 8190, 1, 6930, 6710},     // 31 packs; pack 28, past the end's bound
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // One level more than the completed ones, so that a newest level exists for the list to
        // scroll to.
        useLevels(c.language, c.latest + 1, c.latest);
        for (const char* scene : {"Page", "Page2"}) {
            SCOPED_TRACE(scene);
            const bool classic = scene == std::string("Page");
            const auto& style = classic ? ListLayout::kClassic : ListLayout::kTheme;
            open(scene);
            auto pages = listed();
            ASSERT_EQ(int(pages.size()), c.pages);
            EXPECT_EQ(contentHeight(), classic ? c.classicHeight : c.themeHeight);
            for (int n = 0; n < c.pages; ++n)
                EXPECT_EQ(pages[size_t(n)]->rectTransform().anchoredPosition.y,
                          n == 0 ? style.firstPageY : 360 - style.pageStep * n);
            EXPECT_EQ(shownCards(*pages.front()), 2);
            EXPECT_EQ(shownCards(*pages[1]), 4);
            EXPECT_EQ(shownCards(*pages.back()), c.lastPageCards);
            if (classic) {
                EXPECT_EQ(pages.front()->rectTransform().sizeDelta, (engine::Vec2{940, 630}));
                EXPECT_EQ(pages[1]->rectTransform().sizeDelta, (engine::Vec2{940, 1010}));
            }
            // A list can't scroll further than its content minus the visible height. The last case
            // wants to go past that and ends at the bound.
            const float bound = contentHeight() - viewport();
            EXPECT_EQ(scrolled(), std::min(classic ? c.classicScroll : c.themeScroll, bound));
        }
    }
}

TEST_F(PackListTest, PackCardsShowTheDoneTheCurrentAndTheLockedPacks) {
    // English pack 3 starts at level index 20, so with 27 levels completed 7 of its 15 are done.
    // The card shows them as "7/15" and its range as 21-35, because shown numbers count from 1.
    useLevels(0, 40, 27);  // pack 3, level 8 of 15
    open("Page");
    // The first page holds packs 0 and 1, so Card0 here is pack 2, Card1 the current pack 3 and
    // Card2 the locked pack 4.
    auto& classic = *listed()[1];  // packs 2 to 5
    auto* done = classic.find("Card0")->GetComponent<pagelevel>();
    auto* current = classic.find("Card1")->GetComponent<pagelevel>();
    auto* later = classic.find("Card2")->GetComponent<pagelevel>();
    EXPECT_TRUE(done->finishim->gameObject().activeSelf());
    EXPECT_FALSE(current->finishim->gameObject().activeSelf());
    EXPECT_EQ(current->Tf->text, "<color=#ffd500>7</color>/15");
    EXPECT_EQ(current->guige->color, pagelevel::kCurrentGuige);
    EXPECT_EQ(current->title->text, "Level 21-35");
    for (auto* card : {done, current})
        EXPECT_EQ(card->gameObject().GetComponent<engine::CanvasGroup>()->alpha, 1.f);
    EXPECT_LT(later->gameObject().GetComponent<engine::CanvasGroup>()->alpha, 1.f);
    EXPECT_FALSE(later->gameObject().GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(listed()[0]->GetComponent<engine::CanvasGroup>()->alpha, 1.f);  // before the current page
    EXPECT_LT(listed()[2]->GetComponent<engine::CanvasGroup>()->alpha, 1.f);

    open("Page2");
    auto& theme = *listed()[1];
    auto* tDone = theme.find("Cell0")->GetComponent<theme_pL>();
    auto* tCurrent = theme.find("Cell1")->GetComponent<theme_pL>();
    auto* tLater = theme.find("Cell2")->GetComponent<theme_pL>();
    EXPECT_TRUE(tDone->finish->gameObject().activeSelf());
    // Without this check two missing sprites would compare equal and the next line would pass.
    ASSERT_NE(theme_pL::finspr, nullptr);
    EXPECT_EQ(tDone->finish->sprite(), theme_pL::finspr);
    EXPECT_FALSE(tDone->ztai->gameObject().activeSelf());
    EXPECT_EQ(tCurrent->guanka->text, "7/15");
    EXPECT_TRUE(tCurrent->gbtn->interactable);
    EXPECT_FALSE(tLater->gbtn->interactable);
    EXPECT_EQ(tLater->title->color, theme_pL::kLockedTitle);
    EXPECT_EQ(tLater->guige->color, theme_pL::kLockedGuige);
}

// A part is 150 per level plus 270 high, and parts are 30 apart. For 15 levels the first part has
// 7, so it is 1320 high and the second begins at -1350. Its 8 levels add 1470, which makes the
// content 2820 high.
TEST_F(PackListTest, ThemeLevelListsSplitTheirPackIntoParts) {
    struct PartCase {
        int size;
        std::vector<int> counts;
        std::vector<float> ys;
        float height;
    };
    const PartCase cases[] = {
        {5, {5}, {0}, 1020},
        {15, {7, 8}, {0, -1350}, 2820},
        {20, {10, 10}, {0, -1800}, 3570},
        {30, {10, 10, 10}, {0, -1800, -3600}, 5370},
        {40, {10, 10, 10, 10}, {0, -1800, -3600, -5400}, 7170},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        auto parts = ListLayout::ThemeParts(c.size);
        ASSERT_EQ(parts.size(), c.counts.size());
        for (size_t k = 0; k < parts.size(); ++k) {
            EXPECT_EQ(parts[k].count, c.counts[k]);
            EXPECT_EQ(parts[k].y, c.ys[k]);
            EXPECT_EQ(parts[k].height, c.counts[k] * 150.f + 270);
        }
        EXPECT_EQ(ListLayout::ThemeContentHeight(c.size), c.height);
    }
}

// One state of progress for both level lists. The string has one letter for each of the 15 cells,
// so a cell's position plus 20 is its level index.
struct CellCase {
    int levels, latest;
    const char* states;  // levels 20 to 34 (English pack 3): Done, Newest, Locked
    int opens;           // the cell tapped to play
};

// Pack 3 of English holds levels 20 to 34.
const CellCase kCells[] = {
    {40, 27, "DDDDDDDNLLLLLLL", 27},
    {30, 32, "DDDDDDDDDDLLLLL", 22},  // progress past the end of a shorter level list
};

TEST_F(PackListTest, ClassicLevelCellsOpenOnlyDoneLevelsAndTheNewest) {
    for (const auto& c : kCells) {
        SCOPED_TRACE(c.latest);
        useLevels(0, c.levels, c.latest);
        open("Page");
        // Opening the pack list selects the pack of the newest level. The tap on the locked pack 4
        // below must leave that choice as it is.
        ASSERT_EQ(ShareClass::Pack, 3);
        auto& page1 = *listed()[1];  // packs 2 to 5
        tap(*page1.find("Card2"));   // pack 4, not reached yet
        EXPECT_EQ(scene(), "Page");
        tap(*page1.find("Card1"));
        ASSERT_EQ(scene(), "Guan");
        EXPECT_EQ(ShareClass::Pack, 3);
        auto cells = listed();
        ASSERT_EQ(cells.size(), 15u);
        std::string states;
        // Three numberings meet here: guan counts from 0 over all levels, the LEVEL text counts
        // from 1 over all levels, and yuanG counts from 1 within the pack.
        for (size_t i = 0; i < cells.size(); ++i) {
            auto* cell = cells[i]->GetComponent<Guanlevel>();
            states += letter(cell->state);
            EXPECT_EQ(cell->guan, 20 + int(i));
            EXPECT_EQ(cells[i]->rectTransform().anchoredPosition.y, -230.f * float(i));
            EXPECT_EQ(cell->levelT->text, "LEVEL " + std::to_string(21 + i));
            EXPECT_EQ(cell->yuanG->text, std::to_string(i + 1));
            EXPECT_EQ(cell->levelS->gameObject().activeSelf(), cell->state == LevelState::Locked);
            EXPECT_EQ(cells[i]->GetComponent<engine::Button>()->interactable,
                      cell->state != LevelState::Locked);
        }
        EXPECT_EQ(states, c.states);
        // With 27 completed the newest cell lies 7 x 230 = 1610 down. With 32 the distance is
        // 2760, and the end of the 3450 high content limits it.
        const float rows = 15 * 230.f, d = float(c.latest - 20) * 230;
        EXPECT_EQ(scrolled(), std::min(rows - viewport(), d));

        // The handler is called directly, past the disabled button, to show that a locked cell
        // refuses by itself.
        for (size_t i = 0; i < cells.size(); ++i)
            if (states[i] == 'L') cells[i]->GetComponent<Guanlevel>()->guanbtn();
        app->step();
        EXPECT_EQ(scene(), "Guan");
        const size_t tapped = size_t(c.opens - 20);
        // Brings the wanted cell to the top of the view before the tap, since a tap on a cell
        // outside the viewport would miss it. The step after it lets the new position take effect.
        find("Canvas/Scroll/Viewport/Content").rectTransform().anchoredPosition.y = 230.f * float(tapped);
        app->step();
        tap(*cells[tapped]);
        EXPECT_EQ(scene(), "Game");
        EXPECT_EQ(ShareClass::guan, c.opens);
    }
}

// Uses the same progress cases as the classic list. In the second one the list ends at level index
// 29 while 32 are completed, so 10 cells are done, none is newest and the remaining 5 are locked.
TEST_F(PackListTest, ThemeLevelCellsMarkTheNewestStampThePassedAndGreyTheRest) {
    for (const auto& c : kCells) {
        SCOPED_TRACE(c.latest);
        useLevels(0, c.levels, c.latest);
        // The level scene is opened directly here, without a tap on a pack card that would have
        // set the pack.
        ShareClass::Pack = 3;
        open("Guan2");
        EXPECT_EQ(ShareClass::guan, c.latest);
        auto parts = listed();
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts[1]->rectTransform().anchoredPosition.y, -1350);
        std::string states;
        std::vector<theme_gL*> cells;
        // Cells are gathered per part because both their positions and xian depend on the place
        // within the part: y starts again at -300, and xian is off on the last cell. Inactive
        // spare cells are skipped.
        for (auto* part : parts) {
            std::vector<theme_gL*> own;
            for (size_t i = 0; i < part->childCount(); ++i)
                if (auto* cell = part->child(i)->GetComponent<theme_gL>();
                    cell && part->child(i)->activeSelf())
                    own.push_back(cell);
            for (size_t i = 0; i < own.size(); ++i) {
                EXPECT_EQ(own[i]->rectTransform().anchoredPosition.y, -150.f * float(i) - 300);
                EXPECT_EQ(own[i]->xian->activeSelf(), i + 1 < own.size());
            }
            cells.insert(cells.end(), own.begin(), own.end());
        }
        ASSERT_EQ(cells.size(), 15u);
        for (auto* cell : cells) {
            states += letter(cell->state);
            EXPECT_EQ(cell->dangqIm->activeSelf(), cell->state == LevelState::Newest);
            EXPECT_EQ(cell->PassedIm->gameObject().activeSelf(), cell->state == LevelState::Done);
            if (cell->state == LevelState::Done) {
                EXPECT_EQ(cell->PassedIm->sprite(), theme_gL::passspr);
            }
            EXPECT_EQ(cell->levelT->color == theme_gL::kLockedText, cell->state == LevelState::Locked);
            EXPECT_EQ(cell->gameObject().GetComponent<engine::Button>()->interactable,
                      cell->state != LevelState::Locked);
        }
        EXPECT_EQ(states, c.states);
        const float content = 2820, d = float(c.latest - 20);
        // Cells are 150 apart after an offset of 210, and 300 is added once d is above 7. For 27
        // completed, d is 7 and the position is 1260. For 32, d is 12 and it would be 2310, unless
        // the end of the content comes first.
        EXPECT_EQ(scrolled(), std::min(content - viewport(), d * 150 + 210 + (d > 7 ? 300 : 0)));
        for (auto* cell : cells)
            if (cell->state == LevelState::Locked) cell->ToGame();  // what a tap would do, whatever the look
        app->step();
        EXPECT_EQ(scene(), "Guan2");
        // Calling ToGame needs no scrolling, unlike the tap in the classic test, and shows that an
        // open level starts the theme board.
        cells[size_t(c.opens - 20)]->ToGame();
        app->step();
        EXPECT_EQ(scene(), "Game2");
        EXPECT_EQ(ShareClass::guan, c.opens);
    }
}

// Both ways back are used in each mode, the on-screen button and the device's back key, once from
// the level list and once from the pack list. The classic lists must end at Start and the theme
// lists at Start2.
TEST_F(PackListTest, BackLeadsFromEachLevelListToItsPackListAndThenHome) {
    useLevels(0, 40, 27);
    open("Page");
    tap(*listed()[1]->find("Card1"));
    ASSERT_EQ(scene(), "Guan");
    tap(find("Canvas/BackBtn"));
    EXPECT_EQ(scene(), "Page");
    pressBack();
    EXPECT_EQ(scene(), "Start");

    // Arriving behind a closed curtain, the list opens it.
    ASSERT_NE(app->engine().Instantiate("templates/common/Curtain", nullptr), nullptr);
    app->step();
    // The step before gives the new curtain the chance to register itself as the instance that
    // Gather is called on.
    ASSERT_TRUE(TransitionCtrl::instance);
    TransitionCtrl::instance->Gather();
    open("Page2");
    // Opening the curtain takes time, so the app runs on for a while before the check and before
    // the tap that follows.
    app->runFor(1);
    EXPECT_FALSE(TransitionCtrl::IsClosed());
    // On a theme card the tap target is the Button child, whereas a classic card is tapped itself.
    tap(*listed()[1]->find("Cell1/Button"));
    ASSERT_EQ(scene(), "Guan2");
    pressBack();
    EXPECT_EQ(scene(), "Page2");
    tap(find("Canvas/BackBtn"));
    EXPECT_EQ(scene(), "Start2");
}

}  // namespace
}  // namespace list_testing
