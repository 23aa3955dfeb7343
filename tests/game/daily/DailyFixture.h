#pragma once
// The daily challenge on the shipped composition (platform fakes only): a player past level 20
// who has seen the invitation, on a fixed day of March 2025, with the board fixture's levels and
// finger, and the roads from the theme home to the calendar, its board and the finish panel.
#include <string>

#include "game/daily/DailyController.h"
#include "game/daily/dayItem.h"
#include "tests/game/BoardFixture.h"

namespace daily_testing {

class DailyTest : public board_testing::BoardTest {
protected:
    explicit DailyTest(testing_support::HeadlessOptions options = {});
    ~DailyTest() override;

    // A new shipped game on the same clock: every service as game::attach connects it.
    void shipped(testing_support::HeadlessOptions options = {});
    static void setDay(int day);

    void tapPath(const std::string& path);
    // The scene is up and its loads are done, within `seconds` of frame time.
    bool reach(const std::string& name, double seconds = 4);
    // From the theme home's daily button.
    void toCalendar();
    // The calendar's Play.
    void toBoard();
    // Today's puzzle solved with the finger, until the finish panel's buttons show.
    void solveToFinish();
    dayItem* cell(int day);
    DailyController& calendar();
    engine::GameObject* nextButton();
};

}  // namespace daily_testing
