// The theme finish panel as shipped, on a solved board: the Next group in each video-button
// style, what a watched video pays and that an unwatched one pays nothing, and the box and
// chapter video of a completed pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/config/CalendarDays.h"
#include "game/core/config/chelue.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/util/DateTime.h"
#include "game/core/util/TimeConvertTool.h"
#include "game/puzzle/finish/finishparent.h"
#include "game/puzzle/finish/scjinbi.h"
#include "game/puzzle/finish/suye.h"
#include "game/puzzle/finish/theme_finishpanl.h"
#include "tests/game/BoardFixture.h"

namespace board_testing {

// What the level-complete panel asks of the ad facade, the strategies, promotion, the reward
// panels, the hand-over panels and the shop, scripted in one place.
struct Script {
    // Defaults give a ready reward ad, a player inside the style test and a video watched to its
    // end, so a test sets only what differs. The fakes below read these fields at each call
    // through a reference, so a change in the middle of a test counts from the next call on.
    bool ad = true, inTest = true, watch = true, ratePending = false;
    // style, moreX and pushed are answers handed to the panel, while videos and pulled count
    // calls. banner starts at -1, which means no call yet, and then holds 0 for hidden or 1 for
    // shown.
    int style = 0, moreX = 0, videos = 0, pushed = 0, pulled = 0, banner = -1;
    int dailyType = 0, wheels = 0, dictionaries = 0;
    // The login box and the shop check both append here, so one vector shows which of them ran and
    // in what sequence.
    std::vector<std::string> order;
};

struct ScriptedAds : game_testing::RecordingAds {
    explicit ScriptedAds(Script& s) : script(s) {}
    Script& script;
    bool HasRewardAd() const override { return script.ad; }
    // The callback runs inside this call, not some frames later. With watch false it is dropped,
    // which is how a test plays a video that was left early.
    void TryShowRewardAd(std::function<void()> watched) override {
        ++script.videos;
        if (script.watch) watched();
    }
    void SetBannerViewState(bool shown) override { script.banner = shown; }
};
struct ScriptedStrategies : game_testing::RecordingStrategies {
    explicit ScriptedStrategies(Script& s) : script(s) {}
    Script& script;
    int VideoStyleUserType() const override { return script.style; }
    bool InVideoStyleTest() const override { return script.inTest; }
    int MoreXUserType() const override { return script.moreX; }
};
struct ScriptedPromotion : NullPromotionService {
    explicit ScriptedPromotion(Script& s) : script(s) {}
    Script& script;
    int PushItems() override { return script.pushed; }
    void PullItems() override { ++script.pulled; }
};
struct ScriptedRewards : NullRewardService {
    explicit ScriptedRewards(Script& s) : script(s) {}
    Script& script;
    void OpenLuckyWheel() override { ++script.wheels; }
    int LoginBoxType() const override { return script.dailyType; }
    void OpenLoginBox() override { script.order.push_back("daily"); }
};
struct ScriptedDictionary : game_testing::RecordingDictionary {
    explicit ScriptedDictionary(Script& s) : script(s) {}
    Script& script;
    void OpenLevelDictionary() override { ++script.dictionaries; }
};
struct ScriptedRating : game_testing::RecordingRating {
    explicit ScriptedRating(Script& s) : script(s) {}
    Script& script;
    bool RatePending() const override { return script.ratePending; }
};
struct ScriptedShop : game_testing::RecordingShop {
    explicit ScriptedShop(Script& s) : script(s) {}
    Script& script;
    void SpecialCheck() override { script.order.push_back("special"); }
};

// Fixture for the shipped theme panel: it puts the scripted services in place, solves a level by
// swiping and keeps a handle on the panel that opens.
class FinishStylesTest : public BoardTest {
protected:
    // type3_flag, num and Grownum are statics that outlive a test, so each test starts them
    // afresh. A type3_flag left set by an earlier panel would change the side the style 3 test
    // expects first.
    FinishStylesTest() {
        provideScript();
        theme_finishpanl::type3_flag = false;
        suye::num = 0;
        suye::Grownum = 1;
    }
    // Solves level 0 and opens the shipped panel for it.
    theme_finishpanl& finishLevel0(std::vector<std::string> words = {"TEA", "EAT", "ATE"}, int level = 0) {
        // The level may be other than 0 if the given words solve it: the chapter test passes 4
        // with the same three words.
        openBoard("Game2", level);
        for (const auto& w : words) swipeWord(w);
        return untilPanelOpens();
    }
    // The panel the board opens at the level's end.
    theme_finishpanl& untilPanelOpens() {
        // The board opens the panel under its themed name, so the lookup has to go through
        // GetThemeString as well.
        const std::string name = ThemeManager::GetThemeString(finishparent::kTemplate);
        app->runUntil([&] { return tanchuang::getfotName(name) != nullptr; }, 4);
        // The cast yields null both when no panel came in time and when a panel of another class
        // did, so the one check below covers both. It throws because a gtest ASSERT cannot be used
        // in a function that returns a value.
        panel = dynamic_cast<theme_finishpanl*>(tanchuang::getfotName(name));
        if (!panel) throw std::runtime_error("no theme_finishpanl");
        return *panel;
    }
    // Runs from the constructor, before a test opens a board, so the panel meets the scripted
    // services from the start. The pointers are set again here to follow the objects now
    // installed.
    void provideScript() {
        auto& services = GameServices::current();
        ads = &services.ads.provide(std::make_unique<ScriptedAds>(script));
        strategies = &services.strategies.provide(std::make_unique<ScriptedStrategies>(script));
        services.promotion.provide(std::make_unique<ScriptedPromotion>(script));
        services.rewards.provide(std::make_unique<ScriptedRewards>(script));
        dictionary = &services.dictionary.provide(std::make_unique<ScriptedDictionary>(script));
        rating = &services.rating.provide(std::make_unique<ScriptedRating>(script));
        shop = &services.shop.provide(std::make_unique<ScriptedShop>(script));
    }
    // Until the Next group has appeared (chapter bar, leaves, sound and the fade).
    void untilNextShown() { app->runFor(3.5); }
    // Picks the slot of the style the panel settled on, which may differ from script.style. An
    // index outside the list, a negative one included, makes at() throw; an empty slot gives null.
    engine::GameObject* entry(const std::vector<engine::Handle<engine::GameObject>>& list) const {
        return list.at(size_t(panel->userType)).get();
    }
    // A completed chapter uses its own set of video buttons. The flag is read at each call, so the
    // answer follows pageFflag as it stands at that moment.
    engine::GameObject* video() const {
        return entry(pageFlag() ? panel->chapterVideoButton : panel->videoButton);
    }
    engine::GameObject* nextObject() const { return entry(panel->nextBtnObjs); }
    static bool pageFlag() { return finishparent::pageFflag; }
    // A real tap at the object's place on screen, so it also tests that the button can be reached.
    // The ASSERTs leave only this helper, not the calling test; the extra step runs a frame before
    // the caller checks anything.
    void tap(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        auto at = testing_support::HeadlessApp::screenCenterOf(*object);
        ASSERT_TRUE(at);
        app->tap(*at);
        app->step();
    }
    // The largest scale the object reaches over `seconds`.
    float peakScale(engine::GameObject* object, double seconds) {
        // Sampled after each frame, about 60 times for one second, so a short pulse is not missed.
        // The call moves the game clock on, and later waits in a test have to count that time.
        float peak = 0;
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            app->step();
            peak = std::max(peak, object->rectTransform().localScale.x);
        }
        return peak;
    }
    // False for null too, and for an object that is active itself but sits under a hidden parent,
    // such as a button in the group of another style.
    static bool shown(engine::GameObject* object) { return object && object->activeInHierarchy(); }
    int coins() { return PrefKeys::Totalcoin.GetInt(); }

    Script script;
    // The handle turns false once the panel is destroyed, which the login box test relies on.
    engine::Handle<theme_finishpanl> panel;
};

struct StyleCase {
    const char* name;
    // What the strategy service answers. It differs from style below when the panel falls back:
    // drawn 4 outside the test ends as style 0.
    int drawn;
    bool ad, inTest;
    int style;           // the style the panel ends up with
    bool video;          // its video button is shown
    bool pulses;         // the video button pulses once the group is shown
    bool nextLate;       // Next is hidden and the back key blocked until 1.8 s later
    bool videoTimesOut;  // the video button goes after 6 s
};

// Three rows end as style 0 for different reasons: no reward ad, which also removes the video
// button, a player outside the test, and a drawn 6.
const StyleCase kStyles[] = {
    {"NoRewardAd", 1, false, true, 0, false, false, false, false},
    {"NotInTheTest", 4, true, false, 0, true, false, false, false},
    {"Style1", 1, true, true, 1, true, true, false, false},
    {"Style2", 2, true, true, 2, true, true, true, false},
    {"Style3", 3, true, true, 3, true, false, false, false},
    {"Style4", 4, true, true, 4, true, true, false, false},
    {"Style5", 5, true, true, 5, true, false, false, true},
    {"Style6IsPlain", 6, true, true, 0, true, false, false, false},
};

// gtest finds this by the argument's type and prints the name in failures; without it the struct
// would appear as raw bytes.
void PrintTo(const StyleCase& c, std::ostream* os) {
    *os << c.name;
}

class FinishStyleStates : public FinishStylesTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(FinishStyleStates, TheNextGroupAppearsInItsStyle) {
    const StyleCase& c = GetParam();
    // Set before the board opens, so the panel already meets them when it chooses its style.
    script.style = c.drawn;
    script.ad = c.ad;
    script.inTest = c.inTest;
    finishLevel0();
    app->step();
    ASSERT_EQ(panel->userType, c.style);
    // Exactly one group may be active. The loop takes in the group of style 6, which has to stay
    // off even when 6 was drawn.
    for (int s = 0; s < theme_finishpanl::kStyles; ++s)
        EXPECT_EQ(panel->btnGroupObjs[size_t(s)]->activeSelf(), s == c.style) << "group " << s;
    EXPECT_EQ(shown(video()), c.video);
    EXPECT_FALSE(shown(entry(panel->chapterVideoButton)));
    if (c.video) {
        EXPECT_EQ(panel->videoCoinText[size_t(c.style)]->text, "+" + std::to_string(chelue::freecoin));
    }
    EXPECT_EQ(panel->nextbtn->alpha, 0.f);

    untilNextShown();
    EXPECT_EQ(panel->nextbtn->alpha, 1.f);
    auto* nextGroup = nextObject()->GetComponent<engine::CanvasGroup>();
    // Only style 2 still holds the back key here. Its Next is transparent and takes no taps
    // although the group around it is fully visible.
    EXPECT_EQ(panel->blockEsc, c.nextLate);
    if (c.nextLate) {
        EXPECT_EQ(nextGroup->alpha, 0.f);
        EXPECT_FALSE(nextGroup->interactable);
    }
    if (c.video) {
        // A pulse has to pass 1.05 times the normal size within a second. The comparison also
        // fails a style that pulses when it should not.
        EXPECT_EQ(peakScale(video(), 1.0) > 1.05f, c.pulses);
    }
    // With the second spent in peakScale this is 2.2 s after untilNextShown: past the 1.8 s of the
    // late Next, but well inside the 6 s of the style 5 countdown.
    app->runFor(1.2);
    if (c.videoTimesOut) {
        // The bounds only ask that the countdown is somewhere near its middle, so a few frames of
        // difference do not matter. The second line stays off on this level, which completes no
        // chapter.
        EXPECT_TRUE(panel->progressLine[0]->gameObject().activeSelf());
        EXPECT_FALSE(panel->progressLine[1]->gameObject().activeSelf());
        EXPECT_GT(panel->progressLine[0]->fillAmount, 0.3f);
        EXPECT_LT(panel->progressLine[0]->fillAmount, 0.7f);
    }
    EXPECT_FALSE(panel->blockEsc);
    if (c.nextLate) {
        EXPECT_EQ(nextGroup->alpha, 1.f);
        EXPECT_TRUE(nextGroup->interactable);
    }
    app->runFor(4.5);  // past the style-5 countdown
    EXPECT_EQ(shown(video()), c.video && !c.videoTimesOut);
    tap(nextObject());
    app->runFor(0.5);
    EXPECT_EQ(ShareClass::guan, 1);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Styles, FinishStyleStates, ::testing::ValuesIn(kStyles),
                         [](const auto& info) { return std::string(info.param.name); });

struct RewardCase {
    int style;
    bool watched;
};

void PrintTo(const RewardCase& c, std::ostream* os) {
    *os << "style " << c.style << (c.watched ? " watched" : " not watched");
}

class FinishVideoRewards : public FinishStylesTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(FinishVideoRewards, AWatchedVideoPaysTheFreeCoinsAndMovesOnAndAnUnwatchedOnePaysNothing) {
    const RewardCase& c = GetParam();
    script.style = c.style;
    script.watch = c.watched;
    finishLevel0();
    // The group is still transparent at this point, yet the button can already be hit, so the
    // panel itself has to refuse the tap.
    tap(video());  // before the Next group is shown: ignored
    EXPECT_EQ(script.videos, 0);
    untilNextShown();
    tap(video());
    EXPECT_EQ(script.videos, 1);
    // Both hold whether or not the video was watched: one press uses the button up, so a second
    // tap cannot ask for another reward.
    EXPECT_TRUE(panel->isAdBtnClick);
    EXPECT_FALSE(video()->GetComponent<engine::Button>()->interactable);
    // The wait follows the length of the coin flight for this amount, plus 0.6 s for Next to run
    // and the board to be rebuilt.
    app->runFor(scjinbi::GetFlyCoinUsingTime(chelue::freecoin) + 0.6);
    if (c.watched) {
        EXPECT_EQ(coins(), chelue::freecoin);
        EXPECT_EQ(ShareClass::guan, 1);  // Next ran by itself
        EXPECT_EQ(board().vstr.size(), 2u);
        // Next has already taken this panel away, so the checks below, which use its buttons,
        // apply only to the unwatched case.
        return;
    }
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(ShareClass::guan, 0);
    app->runFor(6);  // style 5 keeps a pressed video button after its countdown
    EXPECT_TRUE(shown(video()));
    tap(nextObject());
    app->runFor(0.5);
    EXPECT_EQ(ShareClass::guan, 1);
    EXPECT_EQ(coins(), 0);
}

// Styles 0 to 6, each watched and not watched. Drawing 6 gives the buttons of style 0, so its rows
// check that the fallback pays as well.
const RewardCase kRewards[] = {{0, true},  {0, false}, {1, true},  {1, false}, {2, true},
                               {2, false}, {3, true},  {3, false}, {4, true},  {4, false},
                               {5, true},  {5, false}, {6, true},  {6, false}};

INSTANTIATE_TEST_SUITE_P(Styles, FinishVideoRewards, ::testing::ValuesIn(kRewards), [](const auto& info) {
    return "Style" + std::to_string(info.param.style) + (info.param.watched ? "Watched" : "NotWatched");
});

TEST_F(FinishStylesTest, Style3PutsNextOnOppositeSidesOnTwoPanelsInARow) {
    script.style = 3;
    finishLevel0();
    untilNextShown();
    // Next is the first child on the first panel and the last child on the second. The side is
    // carried between panels by a static, which the fixture clears.
    EXPECT_EQ(nextObject()->siblingIndex(), 0);
    tap(nextObject());
    // The first panel has to be gone before untilPanelOpens runs again, because that helper takes
    // the first panel it finds under the name.
    app->runFor(1);
    ASSERT_EQ(ShareClass::guan, 1);
    for (const char* w : {"CAT", "CAR"}) swipeWord(w);
    untilPanelOpens();
    untilNextShown();
    EXPECT_EQ(nextObject()->siblingIndex(), int(nextObject()->parent()->childCount()) - 1);
}

TEST_F(FinishStylesTest, TheChapterVideoOfTheMoreCoinsGroupPaysThreeTimesTheHalvedBox) {
    script.style = 1;
    script.moreX = 2;
    useLevels(PackEndLevels());
    // Level 4 is both the newest level and the one played, so finishing it counts as completing
    // the chapter and not as a replay.
    app->engine().prefs().SetInt(quelt::model::LevelManager::GetLatestLevelPrefKey(0), 4);
    finishLevel0({"TEA", "EAT", "ATE"}, 4);  // the last level of the first pack
    ASSERT_TRUE(finishparent::pageFflag);
    app->step();
    EXPECT_FALSE(shown(entry(panel->videoButton)));
    ASSERT_TRUE(shown(video()));
    // Integer division rounds down: a reward of 25 gives a box of 12, a label of +36 and 48 coins
    // in the end, which is the 4 * box checked below.
    const int box = panel->GetBoxJumpRewardCoin() / 2;
    EXPECT_FALSE(shown(video()->find("oldVideo_parent")));
    auto* label = video()->find("TestMutiBtn/RewardCoin");
    ASSERT_TRUE(shown(label));
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "+" + std::to_string(3 * box));
    // Longer than untilNextShown, because the chapter bar and the box with its coins play before
    // the Next group appears.
    app->runFor(6);  // chapter bar, box, rewards, Next group
    EXPECT_EQ(coins(), box);
    tap(video());
    app->runFor(scjinbi::GetFlyCoinUsingTime(3 * box) + 0.6);
    EXPECT_EQ(coins(), 4 * box);
    EXPECT_EQ(ShareClass::guan, 5);
}

TEST_F(FinishStylesTest, PromotionTilesHideTheBannerUntilNext) {
    // Two tiles pushed is enough for the panel to hide the banner. Next must both pull the tiles
    // and show the banner again.
    script.pushed = 2;
    finishLevel0();  // newest level 0: tiles are due
    app->step();
    EXPECT_TRUE(panel->isShowPushSys);
    EXPECT_EQ(script.banner, 0);
    untilNextShown();
    panel->next();
    EXPECT_EQ(script.pulled, 1);
    EXPECT_EQ(script.banner, 1);
}

TEST_F(FinishStylesTest, BonusWordsOfTheLevelPayACoinEachAndTheDictionarySettlesTheFlight) {
    script.ad = false;
    // The bonus word ETA comes first, since the third answer ends the level. With no reward ad
    // there is no video to pay, so the one coin comes from ETA.
    finishLevel0({"ETA", "TEA", "EAT", "ATE"});
    app->step();
    EXPECT_FALSE(panel->BonusP->activeSelf());
    untilNextShown();
    EXPECT_TRUE(panel->BonusP->activeSelf());
    EXPECT_EQ(panel->BonusNumtext->text, "+1");
    EXPECT_EQ(coins(), 1);
    tap(panel->dicBtnObj.get());
    EXPECT_EQ(script.dictionaries, 1);
}

TEST_F(FinishStylesTest, TheLuckyWheelOpensOnlyOnceTheNextGroupIsShown) {
    finishLevel0();
    app->step();
    // Called directly, past the button, to show that the method itself refuses while the Next
    // group is hidden.
    panel->luckopen();
    EXPECT_EQ(script.wheels, 0);
    untilNextShown();
    tap(panel->luckBtnObj.get());
    EXPECT_EQ(script.wheels, 1);
    EXPECT_FALSE(panel->successlizi1->activeSelf());
}

struct LoginBoxCase {
    const char* name;
    int dailyType;
    bool chapter, ratePending;
    int installedDaysAgo, latest;
    std::vector<std::string> opened;
};

void PrintTo(const LoginBoxCase& c, std::ostream* os) {
    *os << c.name;
}

class FinishLoginBox : public FinishStylesTest, public ::testing::WithParamInterface<LoginBoxCase> {};

TEST_P(FinishLoginBox, ClosingThePanelMayOpenTheLoginBox) {
    const LoginBoxCase& c = GetParam();
    script.dailyType = c.dailyType;
    script.ratePending = c.ratePending;
    // Counted back from today's date, so the cases hold on any day: 0 means installed today, 2
    // means two days ago.
    PrefKeys::anzhuandate.SetString(TimeConvertTool::ToShortDateString(
        CalendarDays::AddDays(DateTime::Now(), -c.installedDaysAgo).Date()));
    // Level 0 is what gets played, so with a newest level above 0 this is a replay and leaves the
    // chapter flag unset.
    app->engine().prefs().SetInt(quelt::model::LevelManager::GetLatestLevelPrefKey(0), c.latest);
    finishLevel0();
    untilNextShown();
    // Forced by hand after the panel has opened and before next(), which has to see it. The last
    // check shows that closing clears the flag again.
    finishparent::pageFflag = c.chapter;
    panel->next();
    app->runFor(0.5);
    EXPECT_FALSE(panel);
    EXPECT_EQ(script.order, c.opened);
    EXPECT_FALSE(finishparent::pageFflag);
}

// On the install day the box waits until the newest level is 4, and 3 is still too early; there
// the shop check comes first. After that day level 1 is enough and no shop check runs.
const LoginBoxCase kLoginBox[] = {
    {"PastTheInstallDay", 1, false, false, 2, 1, {"daily"}},
    {"InstallDayEarlyLevels", 1, false, false, 0, 3, {}},
    {"InstallDayLaterLevels", 1, false, false, 0, 4, {"special", "daily"}},
    {"NoLoginBox", 0, false, false, 2, 1, {}},
    {"ChapterCompleted", 1, true, false, 2, 1, {}},
    {"RatingPending", 1, false, true, 2, 1, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, FinishLoginBox, ::testing::ValuesIn(kLoginBox),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FinishStylesTest, PromotionTilesByTheNewestLevel) {
    struct Row {
        int latest;
        bool shown;
    };
    // The rows sit around the changes after 10 and after 99. 12 and 99 show tiles but 102 does
    // not, though all three divide by 3, while 105 does.
    const Row rows[] = {{0, true},  {10, true},   {11, false},  {12, true}, {13, false},
                        {99, true}, {100, false}, {102, false}, {105, true}};
    for (const Row& row : rows) {
        app->engine().prefs().SetInt(quelt::model::LevelManager::GetLatestLevelPrefKey(0), row.latest);
        EXPECT_EQ(finishparent::ShouldShowPushItem(), row.shown) << row.latest;
    }
}

}  // namespace board_testing
