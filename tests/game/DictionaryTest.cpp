// The dictionary of meanings and the collected-word list: the offer's mask and prices, buying
// (coins, free definitions, the shop), the unlocked-word file, the level's pager, meaning blocks
// from odd entries, the word list's collection and its recycled buttons, and the whole road
// through the shipped game.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/Engine.h"
#include "engine/files/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameServices.h"
#include "game/core/config/NewCelue.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/MeaningFile.h"
#include "game/core/content/WordMeaningProvider.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/tanchuang.h"
#include "game/puzzle/dictionary/Dictionary.h"
#include "game/puzzle/dictionary/DictionaryBuy.h"
#include "game/puzzle/dictionary/DictionaryItem.h"
#include "game/puzzle/dictionary/DictionaryPanl.h"
#include "game/puzzle/dictionary/LevelDictionary.h"
#include "game/puzzle/dictionary/MeaningBlocks.h"
#include "game/puzzle/dictionary/VocabularyCtrl.h"
#include "game/puzzle/dictionary/Wtext.h"
#include "game/puzzle/dictionary/wordtype.h"
#include "game/puzzle/finish/finishparent.h"
#include "game/puzzle/finish/scjinbi.h"
#include "tests/game/BoardFixture.h"

namespace {

using namespace std::chrono_literals;
using quelt::model::LevelManager;
using quelt::model::WordMeaningBean;

// The keys are lower case while the tests ask for upper-case words, so a look-up has to match
// across case. The three words share their letters and are the ones swiped on the board's first
// level.
std::vector<WordMeaningBean> fixtureMeanings() {
    return {
        {"tea", {{"noun", {"a drink made from leaves", "a meal in the afternoon"}}}},
        {"eat", {{"verb", {"take in food"}}}},
        // Odd entries the file may hold: no meanings at all, and empty meaning strings.
        {"ate", {{"verb", {}}, {"noun", {"", ""}}, {"adjective", {"", "done (past) / over"}}}},
    };
}

class DictionaryTest : public board_testing::BoardTest {
protected:
    // The meanings must be registered as a resource before loadMeanings starts the provider on
    // them.
    DictionaryTest() {
        app->engine().resources().addMemory(quelt::model::WordMeaningProvider::All_MEANING_PATH,
                                            quelt::model::MeaningFile::Write(fixtureMeanings()));
        loadMeanings();
        // The real dictionary over the board's other recording services.
        GameServices::current().dictionary.provide(std::make_unique<Dictionary>());
        openBoard("Game2", 0);
        usePrices();
    }
    // NewCelue::single points at a member of this fixture. It is reset here, before that member
    // and then the base's app are destroyed, so nothing reads prices through a dead pointer during
    // shutdown.
    ~DictionaryTest() override { NewCelue::single = nullptr; }

    // The built-in meaning prices, by hidden letters.
    void usePrices() {
        // The index is the number of hidden letters: none, one or two cost 50, three cost 60 and
        // four cost 80.
        prices_.Usertype.Definition0_7 = std::vector<int>{50, 50, 50, 60, 80, 100, 120, 150};
        NewCelue::single = &prices_;
    }
    NewCelue prices_;

    // PreLoad runs as an engine task, so frames must be stepped for it to get anywhere, and the
    // short sleep gives it real time between them. The deadline uses the steady clock, so a load
    // that never ends fails after 30 s instead of hanging the run.
    void loadMeanings() {
        auto provider = LevelManager::GetWordMeaningProvider();
        app->engine().tasks().start({}, provider->PreLoad());
        const auto until = std::chrono::steady_clock::now() + 30s;
        while (!provider->IsLoaded() && std::chrono::steady_clock::now() < until) {
            app->step(1, 0);
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(provider->IsLoaded());
    }

    // Gives null both when no popup is open and when the current one is of another type, so tests
    // use it to ask which popup is showing as well as to reach it.
    template <class T>
    T* top() const {
        return dynamic_cast<T*>(tanchuang::nowPopup());
    }
    // The tap goes in at the object's screen centre, so it takes the same input path as a player's
    // finger instead of calling the handler. The two frames afterwards let the press be handled.
    void tapObject(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        auto at = testing_support::HeadlessApp::screenCenterOf(*object);
        ASSERT_TRUE(at.has_value());
        app->tap(*at);
        app->step(2);
    }
    // Inactive lines are left out, so text that is present but hidden does not count as shown. The
    // order is that of the child search, and callers compare against it.
    std::vector<std::string> lines(engine::GameObject& content) {
        std::vector<std::string> out;
        for (auto* line : content.GetComponentsInChildren<Wtext>())
            if (line->gameObject().activeInHierarchy() && line->selftext) out.push_back(line->selftext->text);
        return out;
    }
};

// Positions count letters from 0, not bytes: position 1 of ÉTÉ is the T, although É takes two
// bytes in UTF-8. The offer's title must use the same masking as the meaning panel, so both are
// checked from one table.
TEST(DictionaryText, TheTitleMasksTheHiddenLettersWithStars) {
    struct Row {
        std::string word;
        std::vector<int> hidden;
        std::string masked;
    } rows[] = {
        {"HOUSE", {1, 3}, "H★U★E"}, {"HOUSE", {}, "HOUSE"},
        {"TEA", {0, 1, 2}, "★★★"},  {"TEA", {-1, 3, 9}, "TEA"},  // positions outside the word change nothing
        {"ÉTÉ", {1}, "É★É"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(MeaningBlocks::Masked(row.word, row.hidden), row.masked) << row.word;
        EXPECT_EQ(DictionaryBuy::GetTitleMsg(row.word, row.hidden),
                  "Do you want to know the word \"" + row.masked + "\" definition?");
    }
}

// The first letter is raised, accented ones included, and spaces around a hyphen or slash are
// dropped. A full stop is added unless the text ends in a stop or a closing bracket. Empty text
// stays empty and does not become a lone stop.
TEST(DictionaryText, MeaningsAreCleanedForShowing) {
    struct Row {
        std::string in, out;
    } rows[] = {
        {"a drink made from leaves", "A drink made from leaves."},
        {"ends with a stop.", "Ends with a stop."},
        {"in brackets (old)", "In brackets (old)"},
        {"well - known / famous", "Well-known/famous."},
        {"élan", "Élan."},
        {"", ""},
    };
    for (const auto& row : rows) EXPECT_EQ(wordtype::Textchuli(row.in), row.out) << row.in;
}

// A free definition is spent when no letter is hidden and the player has one. Otherwise coins are
// paid, and too few of them lead to the shop. A word without an entry changes nothing.
TEST_F(DictionaryTest, BuyingTable) {
    struct Row {
        const char* name;
        std::string word;
        std::vector<int> hidden;
        int coins, freeDefinitions;
        // Outcome: coins and free definitions after, unlocked, what opened.
        int coinsAfter, freeAfter;
        bool unlocked;
        const char* next;  // "meaning", "shop" or ""
    };
    usePrices();
    // Prices are read through GetDefinition so the rows follow the list. With the fixture's list
    // both are 50, so the row with too few coins has 49.
    const int two = NewCelue::single->GetDefinition(2);
    const int none = NewCelue::single->GetDefinition(0);
    const Row rows[] = {
        {"hidden letters cost coins", "TEA", {1, 2}, 200, 0, 200 - two, 0, true, "meaning"},
        {"every letter shown spends a free definition", "TEA", {}, 200, 1, 200, 0, true, "meaning"},
        {"no free definition: coins", "TEA", {}, 200, 0, 200 - none, 0, true, "meaning"},
        {"hidden letters never take the free one",
         "TEA",
         {0},
         200,
         2,
         200 - NewCelue::single->GetDefinition(1),
         2,
         true,
         "meaning"},
        {"too few coins: the shop, free ones kept", "TEA", {1, 2}, two - 1, 3, two - 1, 3, false, "shop"},
        {"too few coins but a free one for a shown word", "TEA", {}, 0, 1, 0, 0, true, "meaning"},
        {"no entry: nothing paid or unlocked", "TAE", {}, 200, 0, 200, 0, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The new app knows neither the registered meanings nor the provided dictionary, so both
        // are set up again for each row. The file of unlocked words does outlive a restart and has
        // to be removed before loadMeanings reads it, or TEA would stay unlocked from an earlier
        // row.
        restart();
        app->engine().resources().addMemory(quelt::model::WordMeaningProvider::All_MEANING_PATH,
                                            quelt::model::MeaningFile::Write(fixtureMeanings()));
        // Each row a player who has unlocked nothing yet.
        std::filesystem::remove(LevelManager::GetWordMeaningProvider()->SavePath());
        loadMeanings();
        GameServices::current().dictionary.provide(std::make_unique<Dictionary>());
        openBoard("Game2", 0);
        usePrices();
        PrefKeys::Totalcoin.SetInt(row.coins);
        PrefKeys::luckdefine4_4.SetInt(row.freeDefinitions);
        // A live scjinbi gets the same number as the stored balance, so the two agree before
        // anything is bought.
        if (scjinbi::single) scjinbi::single->jinbinum(row.coins);

        GameServices::current().dictionary->OpenMeaning(row.word, row.hidden);
        app->runFor(0.8);
        auto* offer = top<DictionaryBuy>();
        // The offer opens in each row, even for TAE, which has no entry. That case is settled when
        // the player tries to buy.
        ASSERT_NE(offer, nullptr);
        // The offer must show the way of paying that buy will use. Three free definitions with two
        // letters hidden still show the coin price.
        const bool shownFree = row.hidden.empty() && row.freeDefinitions > 0;
        EXPECT_EQ(offer->coin[0]->gameObject().activeSelf(), !shownFree);
        EXPECT_EQ(offer->luck[0]->gameObject().activeSelf(), shownFree);
        if (shownFree) {
            // The rows that get here both start with one free definition, so the fixed text fits
            // them.
            EXPECT_EQ(offer->luck[0]->text, "x 1");
        }
        // The flag is set by opening the offer, before anything is paid.
        EXPECT_EQ(PrefKeys::havedicyd.GetInt(), 1);
        const int shopsBefore = shop->shops;
        // Two taps before it closes: one purchase.
        tapObject(&offer->buyBtn->gameObject());
        // A second charge would show at once: from 200 coins at 50 each, 100 would be left instead
        // of 150.
        if (offer) offer->buy();
        app->runFor(1.0);
        EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), row.coinsAfter);
        EXPECT_EQ(PrefKeys::luckdefine4_4.GetInt(), row.freeAfter);
        EXPECT_EQ(MeaningBlocks::IsUnlocked(row.word), row.unlocked);
        // The difference is compared, not the total, so shops opened in earlier rows cannot affect
        // this one.
        EXPECT_EQ(shop->shops - shopsBefore, std::string(row.next) == "shop" ? 1 : 0);
        EXPECT_EQ(top<DictionaryPanl>() != nullptr, std::string(row.next) == "meaning");
    }
}

TEST_F(DictionaryTest, AnUnlockedWordIsWrittenOnceAndOpensItsMeaningFromThenOn) {
    PrefKeys::Totalcoin.SetInt(500);
    if (scjinbi::single) scjinbi::single->jinbinum(500);
    // The first look goes through the offer and pays. The second finds the word unlocked and opens
    // the meaning directly, so there is no offer to buy from and the balance ends at 450.
    for (int look = 0; look < 2; ++look) {
        GameServices::current().dictionary->OpenMeaning("TEA", std::vector<int>{0});
        app->runFor(0.8);
        if (auto* offer = top<DictionaryBuy>()) offer->buy();
        app->runFor(1.0);
        auto* meaning = top<DictionaryPanl>();
        ASSERT_NE(meaning, nullptr) << look;
        // Unlocking does not lift the mask: the letter still hidden on the board is starred on
        // both looks.
        EXPECT_EQ(meaning->word->text, "★EA");
        EXPECT_EQ(lines(*meaning->content),
                  (std::vector<std::string>{"A drink made from leaves.", "A meal in the afternoon."}));
        meaning->guan();
        // The panel needs time to close, or the next look could find this one still on top and
        // pass because of it.
        app->runFor(0.6);
    }
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), 500 - NewCelue::single->GetDefinition(1));
    auto file = engine::readFile(LevelManager::GetWordMeaningProvider()->SavePath());
    ASSERT_TRUE(file.has_value());
    // Counts lines whether or not the last one ends in a newline: "TEA" gives 0 + 1 and "TEA" with
    // a newline gives 1 + 0. A word written again on the second look would give 2.
    EXPECT_EQ(std::count(file->begin(), file->end(), '\n') + (file->empty() || file->back() == '\n' ? 0 : 1),
              1);
    EXPECT_NE(file->find("TEA"), std::string::npos);

    // The next process reads it back.
    restart();
    // The fixture's meanings are not registered again, because the check concerns the saved list
    // of unlocked words. EAT guards against a reader that reports all words as unlocked.
    loadMeanings();
    EXPECT_TRUE(MeaningBlocks::IsUnlocked("TEA"));
    EXPECT_FALSE(MeaningBlocks::IsUnlocked("EAT"));
}

TEST_F(DictionaryTest, TheTutorialsLookUpIsFreeAndUnmasked) {
    PrefKeys::Totalcoin.SetInt(100);
    if (scjinbi::single) scjinbi::single->jinbinum(100);
    // No list at all and an empty list mean different things: nullopt opens the meaning directly
    // for free, while an empty list means that all letters are visible and still goes through the
    // offer.
    GameServices::current().dictionary->OpenMeaning("EAT", std::nullopt);
    app->runFor(0.8);
    auto* meaning = top<DictionaryPanl>();
    ASSERT_NE(meaning, nullptr);
    EXPECT_EQ(meaning->word->text, "EAT");
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), 100);
    EXPECT_TRUE(MeaningBlocks::IsUnlocked("EAT"));
}

TEST_F(DictionaryTest, EmptyMeaningsShowNoLineAndTheBlocksStillTakeTheirHeight) {
    // Opens the panel directly, without the offer and its payment. The entry for ATE has a block
    // with no strings, one with two empty strings and one with an empty and a real string, so
    // three blocks share a single line.
    DictionaryPanl::Open("ATE", {});
    app->runFor(1.5);  // longer than the bounded layout wait
    auto* meaning = top<DictionaryPanl>();
    ASSERT_NE(meaning, nullptr);
    auto blocks = meaning->content->GetComponentsInChildren<wordtype>();
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(lines(*meaning->content), (std::vector<std::string>{"Done (past)/over."}));
    // Blocks without a line are held to the minimum height as well, so a heading cannot collapse
    // onto the next block.
    for (auto* block : blocks)
        EXPECT_GE(block->rectTransform().size().y, wordtype::kBelowLines) << block->type->text;
}

TEST_F(DictionaryTest, ThePagerTurnsWithinItsPagesAndAnArrowTapIsNoSwipe) {
    GameServices::current().dictionary->OpenLevelDictionary();
    app->runFor(1.0);
    auto* pager = LevelDictionary::Instance.get();
    ASSERT_NE(pager, nullptr);
    // The level's three words give one page each. type counts pages from 0 and the label from 1,
    // so type 2 reads 3/3.
    ASSERT_EQ(pager->wordlistlength, 3);
    EXPECT_EQ(pager->indexPage->text, "1/3");
    EXPECT_FALSE(pager->leftbtns[0]->activeSelf());
    // A step before the first page is refused and does not wrap round to the last.
    pager->changePage(-1);
    EXPECT_EQ(pager->type, 0);
    // The finger travels 400 to the left and just 10 vertically, which the pager takes as one page
    // forward.
    auto swipeLeft = [&] {
        app->press({700, 900});
        app->step();
        app->move({400, 910});
        app->step();
        app->release({300, 910});
        app->runFor(0.5);
    };
    for (int i = 0; i < 2; ++i) swipeLeft();
    EXPECT_EQ(pager->type, 2);
    EXPECT_EQ(pager->indexPage->text, "3/3");
    EXPECT_FALSE(pager->rightbtns[0]->activeSelf());
    swipeLeft();
    EXPECT_EQ(pager->type, 2);
    // Pages lie 800 apart, so the third sits at -1600. The refused swipe must also leave the
    // content there, not part of the way on.
    EXPECT_EQ(pager->DicContent->rectTransform().anchoredPosition.x, -1600);
    // The left arrow goes back exactly one page.
    tapObject(pager->leftbtns[0].get());
    app->runFor(0.5);
    EXPECT_EQ(pager->type, 1);
    EXPECT_EQ(pager->indexPage->text, "2/3");
}

TEST_F(DictionaryTest, APagePurchaseWithTooFewCoinsOpensTheShopAndTakesNothing) {
    GameServices::current().dictionary->OpenLevelDictionary();
    app->runFor(1.0);
    auto* pager = LevelDictionary::Instance.get();
    ASSERT_NE(pager, nullptr);
    auto pages = pager->DicContent->GetComponentsInChildren<DictionaryItem>();
    ASSERT_FALSE(pages.empty());
    DictionaryItem* page = pages.front();
    EXPECT_EQ(page->finishword, "TEA");

    // One coin short is the nearest balance that must be refused.
    PrefKeys::Totalcoin.SetInt(DictionaryItem::kPrice - 1);
    if (scjinbi::single) scjinbi::single->jinbinum(DictionaryItem::kPrice - 1);
    page->Purchase();
    app->runFor(0.5);
    EXPECT_EQ(shop->shops, 1);
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), DictionaryItem::kPrice - 1);
    EXPECT_FALSE(page->unlocked());
    EXPECT_EQ(LevelDictionary::Instance.get(), pager) << "the pager stays under the shop";

    PrefKeys::Totalcoin.SetInt(100);
    if (scjinbi::single) scjinbi::single->jinbinum(100);
    // The second call comes before any frame has passed, so the purchase must guard itself at once
    // and not wait for a frame to disable the button.
    page->Purchase();
    page->Purchase();
    app->runFor(1.0);
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), 100 - DictionaryItem::kPrice);
    EXPECT_TRUE(page->unlocked());
    EXPECT_EQ(lines(*page->content).size(), 2u);
}

// The index is held within the list: 6 falls back to the last entry, 40, and -2 to the first, 30.
// A configured list may therefore be shorter than the number of letters that can be hidden.
TEST(DictionaryPrices, ShortPriceListsChargeTheirLastEntry) {
    NewCelue celue;
    celue.Usertype.Definition0_7 = std::vector<int>{30, 40};
    EXPECT_EQ(celue.GetDefinition(0), 30);
    EXPECT_EQ(celue.GetDefinition(1), 40);
    EXPECT_EQ(celue.GetDefinition(6), 40);
    EXPECT_EQ(celue.GetDefinition(-2), 30);
}

class VocabularyTest : public DictionaryTest {
protected:
    // The newest level is stored before the scene loads, because the list collects its words as it
    // starts. A missing list throws, since gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    VocabularyCtrl& openList(int newest) {
        app->engine().prefs().SetInt(LevelManager::GetLatestLevelPrefKey(0), newest);
        app->engine().scenes().LoadScene("Vocabulary");
        app->step(3);
        auto* list = app->engine().FindObjectOfType<VocabularyCtrl>();
        if (!list) throw std::runtime_error("no word list");
        return *list;
    }
    // Every button shows the word of its cell, no word twice, and the buttons cover a run of words.
    void expectConsistent(VocabularyCtrl& list) {
        // The index is found by searching for the button's word, so this check needs a word list
        // without duplicates. The set is ordered, so its first and last elements are the ends of
        // the run.
        std::set<int> shown;
        for (auto& handle : list.btnList) {
            WordBtn& button = *handle;
            auto it = std::ranges::find(VocabularyCtrl::wordList, button.word());
            ASSERT_NE(it, VocabularyCtrl::wordList.end());
            const int k = int(it - VocabularyCtrl::wordList.begin());
            EXPECT_TRUE(shown.insert(k).second) << "word " << k << " twice";
            EXPECT_EQ(button.rectTransform().anchoredPosition, list.cellPosition(k));
            const bool marker = std::ranges::find(VocabularyCtrl::lastWordIndexList, k) !=
                                VocabularyCtrl::lastWordIndexList.end();
            EXPECT_EQ(button.isRed, marker) << k;
        }
        ASSERT_FALSE(shown.empty());
        // Indexes 3, 4 and 5 give 5 - 3 + 1 = 3, which is the size. With 4 absent the span is
        // still 3 but the size is 2.
        EXPECT_EQ(*shown.rbegin() - *shown.begin() + 1, int(shown.size())) << "a gap in the run";
        // Head and tail lie just outside the run: with words 0 to 9 on buttons, head is -1 and
        // tail is 10.
        EXPECT_EQ(*shown.begin(), list.wordIndex_head + 1);
        EXPECT_EQ(*shown.rbegin(), list.wordIndex_tail - 1);
    }
};

TEST_F(VocabularyTest, WordsOfPassedLevelsAreCollectedOnceWithTheirBatchMarker) {
    auto levels = board_testing::DefaultLevels();
    levels.push_back(levels[0]);  // a level whose words are all known
    levels.push_back(levels[1]);
    levels[3].level.PuzzleItems.push_back({2, 0, 0, "ARC"});
    useLevels(levels);
    // The argument is the number of levels passed, so 2 takes in levels 0 and 1. Words are sorted
    // within a level but levels keep their order, which puts CAR after TEA. The markers 2 and 4
    // are the last words of the two batches.
    VocabularyCtrl::Collect(2);
    EXPECT_EQ(VocabularyCtrl::wordList, (std::vector<std::string>{"ATE", "EAT", "TEA", "CAR", "CAT"}));
    EXPECT_EQ(VocabularyCtrl::lastWordIndexList, (std::vector<int>{2, 4}));
    // Collection goes on from loadedLevelIndex, so the first two levels are not read again and
    // just levels 2 and 3 are added.
    VocabularyCtrl::Collect(4);
    EXPECT_EQ(VocabularyCtrl::wordList, (std::vector<std::string>{"ATE", "EAT", "TEA", "CAR", "CAT", "ARC"}));
    // The repeated level's marker falls on the next word collected; the last batch's on its last word,
    // known before, so on whatever comes next.
    EXPECT_EQ(VocabularyCtrl::lastWordIndexList, (std::vector<int>{2, 4, 5, 6}));
    // The collected words are static. The level index must be reset with them, or the next Collect
    // would skip the levels whose words were just dropped.
    VocabularyCtrl::ListClear();
    EXPECT_TRUE(VocabularyCtrl::wordList.empty());
    EXPECT_EQ(VocabularyCtrl::loadedLevelIndex, 0);
}

TEST_F(VocabularyTest, NoLevelPassedShowsAnEmptyList) {
    // With no level passed the title stays blank and does not report a count of 0.
    VocabularyCtrl& list = openList(0);
    EXPECT_TRUE(list.btnList.empty());
    EXPECT_EQ(list.Title->text, "");
}

TEST_F(VocabularyTest, TenWordsFillFourRowsFromTheNewest) {
    for (int i = 0; i < 10; ++i) VocabularyCtrl::wordList.push_back("W" + std::to_string(i));
    // The index already equals the newest level, so opening the list collects nothing and the ten
    // made-up words remain alone.
    VocabularyCtrl::loadedLevelIndex = 1;
    VocabularyCtrl& list = openList(1);
    ASSERT_EQ(list.btnList.size(), 10u);
    EXPECT_EQ(list.btnList[0]->word(), "W9");
    EXPECT_EQ(list.btnList[0]->rectTransform().anchoredPosition, list.cellPosition(9));
    // Three words make a row, so word 9 is in the fourth row, three cell heights below the start.
    // Ten words fill four rows, the last with one word.
    EXPECT_EQ(list.cellPosition(9).y, -(list.start.y + 3 * list.celly));
    EXPECT_FLOAT_EQ(list.content->rectTransform().size().y, list.celly * 4 + list.top + list.bottom);
    EXPECT_EQ(list.Title->text, "You have collected 10 / 10000 words");
}

TEST_F(VocabularyTest, AThousandWordsRecycleTheirButtonsThroughRandomScrolls) {
    for (int i = 0; i < 1000; ++i) VocabularyCtrl::wordList.push_back("WORD" + std::to_string(i));
    // Markers on each seventh word do not line up with the rows of three, so a reused button that
    // keeps its old marker state shows up.
    for (int i = 7; i < 1000; i += 7) VocabularyCtrl::lastWordIndexList.push_back(i);
    VocabularyCtrl::loadedLevelIndex = 1;
    VocabularyCtrl& list = openList(1);
    const size_t buttons = list.btnList.size();
    ASSERT_GT(buttons, 0u);
    ASSERT_LT(buttons, 100u);
    expectConsistent(list);
    auto& content = list.content->rectTransform();
    // The list opens at the newest word, at its bottom, so the starting position is also the
    // largest one a scroll may reach.
    const float end = content.anchoredPosition.y;
    // A fixed seed repeats the same scrolls in each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> where(0, end);
    for (int scroll = 0; scroll < 60; ++scroll) {
        // Jumps and small drags alike, each reported as the scroll view reports it.
        const float to =
            scroll % 3 ? where(random) : content.anchoredPosition.y + 37.f * float(scroll % 5 - 2);
        // Scrolls 0, 3, 6 and so on are small drags: number 0 moves by 37 * -2 = -74 and number 3
        // by 37. The others jump anywhere. Drags near an end could leave the range, hence the
        // clamp.
        content.anchoredPosition.y = std::clamp(to, 0.f, end);
        // The position stays put while the handler is called again and again, giving the buttons
        // time to catch up with a long jump.
        for (int settle = 0; settle < 40; ++settle) list.OnValueChanged();
        SCOPED_TRACE(scroll);
        expectConsistent(list);
        EXPECT_EQ(list.btnList.size(), buttons);
        // The words in view have buttons.
        const int firstRow = int(content.anchoredPosition.y / list.celly);
        // With row 5 at the top of the view, word 15 is the first one visible, so the run of
        // buttons must start at 15 or earlier.
        EXPECT_LE(list.wordIndex_head + 1, std::max(0, firstRow * 3)) << "view starts at row " << firstRow;
    }
    // Back at the top, word 0 has its button.
    content.anchoredPosition.y = 0;
    // The last scroll may have left the view far down the list, so the way back to the top gets
    // many more calls.
    for (int settle = 0; settle < 400; ++settle) list.OnValueChanged();
    expectConsistent(list);
    EXPECT_EQ(list.wordIndex_head, -1);
}

TEST_F(VocabularyTest, ATapOnAWordOffersItsMeaningInEnglishOnly) {
    VocabularyCtrl::wordList = {"TEA", "EAT", "ATE"};
    VocabularyCtrl::loadedLevelIndex = 1;
    VocabularyCtrl& list = openList(1);
    app->runFor(2.0);
    ASSERT_EQ(list.btnList.size(), 3u);
    WordBtn* tea = nullptr;
    for (auto& b : list.btnList)
        if (b->word() == "TEA") tea = b.get();
    ASSERT_NE(tea, nullptr);
    tea->OnWordBtnClick();
    app->runFor(0.8);
    auto* offer = top<DictionaryBuy>();
    ASSERT_NE(offer, nullptr);
    // The list passes no hidden letters, so the title shows the word without stars.
    EXPECT_EQ(offer->titleMsg->text, "Do you want to know the word \"TEA\" definition?");
    offer->guan(0);
    // The offer must be gone before the second tap, or the final check for no popup would see the
    // old one.
    app->runFor(0.6);
    ShareClass::languenow = 1;
    tea->OnWordBtnClick();
    app->runFor(0.8);
    // The language is static, so it is put back before the check, and a failure there cannot leave
    // it changed for later tests.
    ShareClass::languenow = 0;
    EXPECT_EQ(tanchuang::nowPopup(), nullptr);
}

// The shipped game, only the platform's fakes: a level passed, its dictionary opened from the
// level-complete panel, one meaning bought there, and the word shown in the collected-word list
// with that meaning.
class DictionaryRoadTest : public DictionaryTest {
protected:
    void shippedApp() {
        testing_support::HeadlessOptions options;
        options.assetRoots = {ORVANTA_ASSETS_DIR};
        // The old app is destroyed first. A plain assignment would build the new one while the old
        // was still alive.
        app.reset();
        app = std::make_unique<testing_support::HeadlessApp>(options);
        takeTodaysRewards();
        // The fixture's levels and meanings are laid over the shipped assets, so the words and
        // texts expected below are known.
        useLevels(board_testing::DefaultLevels());
        app->engine().resources().addMemory(quelt::model::WordMeaningProvider::All_MEANING_PATH,
                                            quelt::model::MeaningFile::Write(fixtureMeanings()));
        loadMeanings();
        PrefKeys::Totalcoin.SetInt(200);
    }
    // The condition is asked only once loading has finished, so it does not look at a half-loaded
    // scene. The result tells whether it held within the given time, so callers must check it.
    bool waitFor(const std::function<bool()>& done, double seconds) {
        return app->runUntil([&] { return app->finishLoads() && done(); }, seconds);
    }
};

TEST_F(DictionaryRoadTest, ALevelsWordBoughtInItsDictionaryShowsInTheWordList) {
    shippedApp();
    openBoard("Game2", 0);
    // These are all the words of the level, so the last swipe completes it.
    for (const char* word : {"TEA", "EAT", "ATE"}) {
        swipeWord(word);
        app->runFor(0.4);
    }
    ASSERT_TRUE(waitFor([] { return dynamic_cast<finishparent*>(tanchuang::nowPopup()) != nullptr; }, 6));
    auto* panel = dynamic_cast<finishparent*>(tanchuang::nowPopup());
    ASSERT_TRUE(panel->dicBtnObj);
    auto* button = panel->dicBtnObj->GetComponent<engine::Button>();
    // The button exists as soon as the panel does but accepts taps only later, so the test waits
    // for that state and not merely for the object.
    ASSERT_TRUE(waitFor([&] { return button->interactable; }, 12)) << "the dictionary button never came";
    EXPECT_EQ(engine::CanvasGroup::effectOn(*panel->dicBtnObj).alpha, 1);
    app->runFor(1.0);
    tapObject(panel->dicBtnObj.get());
    ASSERT_TRUE(waitFor([] { return LevelDictionary::Instance.get() != nullptr; }, 2));
    app->runFor(1.0);
    auto* pager = LevelDictionary::Instance.get();
    auto pages = pager->DicContent->GetComponentsInChildren<DictionaryItem>();
    ASSERT_EQ(pages.size(), 3u);
    DictionaryItem* page = pages.front();
    ASSERT_EQ(page->finishword, "TEA");
    // The balance is read just before buying, because completing the level may have changed the
    // 200 coins given at the start.
    const int coins = PrefKeys::Totalcoin.GetInt();
    tapObject(page->purchaseBtn[0].get());
    app->runFor(1.0);
    EXPECT_TRUE(page->unlocked());
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), coins - DictionaryItem::kPrice);
    EXPECT_EQ(lines(*page->content).size(), 2u);
    EXPECT_EQ(pager->type, 0) << "the purchase tap turned the page";
    // An absent close button becomes a null object, which tapObject reports as a failure.
    tapObject(pager->closeBtn ? &pager->closeBtn->gameObject() : nullptr);
    ASSERT_TRUE(waitFor([] { return !LevelDictionary::Instance; }, 2));
    EXPECT_NE(dynamic_cast<finishparent*>(tanchuang::nowPopup()), nullptr)
        << "the level-complete panel stays";

    // Home, and the word list from its button.
    app->engine().scenes().LoadScene("Start2");
    ASSERT_TRUE(waitFor([&] { return app->engine().scenes().activeSceneName() == "Start2"; }, 5));
    app->runFor(2.0);
    auto* words = app->find("Canvas/VocabularyBtn");
    ASSERT_NE(words, nullptr);
    ASSERT_TRUE(words->activeInHierarchy());
    tapObject(words);
    ASSERT_TRUE(waitFor([&] { return app->engine().scenes().activeSceneName() == "Vocabulary"; }, 5));
    app->runFor(2.0);
    auto* list = app->engine().FindObjectOfType<VocabularyCtrl>();
    ASSERT_NE(list, nullptr);
    // The three words were collected from the level played above. Nothing was put into the list by
    // hand.
    EXPECT_EQ(list->Title->text, "You have collected 3 / 10000 words");
    WordBtn* tea = nullptr;
    for (auto& b : list->btnList)
        if (b && b->word() == "TEA") tea = b.get();
    ASSERT_NE(tea, nullptr);
    tapObject(&tea->gameObject());
    // The meaning comes up with no offer before it, which shows that a purchase on the level's
    // page and the word list share one record of unlocked words.
    ASSERT_TRUE(waitFor([&] { return top<DictionaryPanl>() != nullptr; }, 2))
        << "a bought word opens its meaning";
    app->runFor(1.0);
    EXPECT_EQ(lines(*top<DictionaryPanl>()->content),
              (std::vector<std::string>{"A drink made from leaves.", "A meal in the afternoon."}));
    // The second look at the same word costs nothing.
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), coins - DictionaryItem::kPrice);
}

}  // namespace
