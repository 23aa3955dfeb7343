/*
 * Plays the daily challenge by finger for the tests: each road taps a button, then runs frames
 * until the expected scene or panel is there, and fails with the place it got stuck. The helpers
 * share one app, which shipped() replaces, and a clock that stands outside it. The roads build on
 * each other: toBoard() starts from the calendar that toCalendar() reaches, and solveToFinish()
 * from the board.
 */
#include "tests/game/daily/DailyFixture.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/ui/tanchuang.h"
#include "game/core/util/DateTime.h"
#include "game/daily/DailyFinishPanel.h"

namespace daily_testing {

DailyTest::DailyTest(testing_support::HeadlessOptions options) {
    // The day is set before the app is built, so start-up already sees the fixed date.
    setDay(4);
    shipped(std::move(options));
}

DailyTest::~DailyTest() {
    // The clock is static and would otherwise carry the fixed day into later tests.
    engine::Clock::reset();
}

void DailyTest::shipped(testing_support::HeadlessOptions options) {
    // The old app is destroyed before the new one is constructed, so two never exist at once.
    app.reset();
    app = std::make_unique<testing_support::HeadlessApp>(std::move(options));
    takeTodaysRewards();
    useLevels(board_testing::DefaultLevels());
    // The list is static and can still hold the previous app's panels.
    tanchuang::nowList.clear();
    // A player past level 20 who has seen the invitation.
    quelt::model::LevelManager::SetLatestLevel(25);
    PrefKeys::Orvanta_IsDailyOpenDialogHasShow.SetInt(1);
    PrefKeys::hasConvertCalendarKey.SetInt(1);
}

void DailyTest::setDay(int day) {
    engine::Clock::set(DateTime{2025, 3, day, 10}.ToTimePoint());
}

void DailyTest::tapPath(const std::string& path) {
    engine::GameObject* target = app->find(path);
    ASSERT_NE(target, nullptr) << path;
    auto at = testing_support::HeadlessApp::screenCenterOf(*target);
    ASSERT_TRUE(at) << path;
    app->tap(*at);
}

bool DailyTest::reach(const std::string& name, double seconds) {
    // Loads are finished only once the named scene is current; before that the check stops at the
    // name.
    return app->runUntil([&] { return scene() == name && app->finishLoads(); }, seconds);
}

void DailyTest::toCalendar() {
    app->engine().scenes().LoadScene("Start2");
    ASSERT_TRUE(reach("Start2"));
    app->runFor(1);
    tapPath("Canvas/DailyBtn");
    ASSERT_TRUE(reach("DailySence")) << "on " << scene();
    app->runFor(1);
}

void DailyTest::toBoard() {
    tapPath("Canvas/PlayBtn");
    ASSERT_TRUE(reach("DailyGame")) << "on " << scene();
    ASSERT_TRUE(app->runUntil([] { return GameScene::single.get() != nullptr; }, 2));
    app->runFor(1.5);
}

void DailyTest::solveToFinish() {
    // Works on a copy of the words, because the game runs on inside the loop.
    for (const auto& word : std::vector<std::string>(board().LevelWord())) {
        swipeWord(word);
        app->runFor(0.4);
    }
    ASSERT_TRUE(app->runUntil([] { return DailyFinishPanel::instance.get() != nullptr; }, 8))
        << "no finish panel";
    auto* group = DailyFinishPanel::instance->nextandRewardbtnGroup.get();
    ASSERT_TRUE(app->runUntil([&] { return group->alpha == 1; }, 8)) << "the buttons never showed";
}

// Counts from 1 and only children that carry a dayItem: with one other child in front, day 4 is
// the fifth child. Gives null for 0 or a day past the last cell.
dayItem* DailyTest::cell(int day) {
    auto* content = app->find("Canvas/Calendar/Grid/Content");
    if (!content) return nullptr;
    int seen = 0;
    for (size_t i = 0; i < content->childCount(); ++i)
        if (auto* item = content->child(i)->GetComponent<dayItem>(); item && ++seen == day) return item;
    return nullptr;
}

// Needs the calendar scene to be up, as the result is dereferenced unchecked.
DailyController& DailyTest::calendar() {
    return *app->engine().FindObjectOfType<DailyController>();
}

engine::GameObject* DailyTest::nextButton() {
    DailyFinishPanel* panel = DailyFinishPanel::instance.get();
    // A negative userType turns into a huge size_t, so this one comparison rejects both ends of
    // the range.
    if (!panel || size_t(panel->userType) >= panel->nextBtnObjs.size()) return nullptr;
    return panel->nextBtnObjs[size_t(panel->userType)].get();
}

}  // namespace daily_testing
