/*
 * Checks that the developer tools keep out of a normal run and do their work once
 * ShareClass::TestMode is set. That flag is static and is set before the tools are created, so
 * that their start-up sees it. Debug lines go through testEvent::Gaevent into the static strlist
 * and on to the text of the log panel, and the fixture clears this shared state around the tests.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/devtools/FPS.h"
#include "game/core/devtools/FPSLock.h"
#include "game/core/devtools/cheluetest.h"
#include "game/core/devtools/cheshiEvent.h"
#include "game/core/devtools/testEvent.h"
#include "game/core/devtools/testobj.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "tests/game/UiFixture.h"

namespace {

class DevToolsTest : public game_testing::UiFixture {
protected:
    DevToolsTest() { testEvent::strlist.clear(); }
    ~DevToolsTest() override {
        ShareClass::TestMode = false;
        testEvent::strlist.clear();
    }
    cheshiEvent* logPanel() {
        engine::GameObject* panel = eng->createObject("Log", canvas);
        auto* log = panel->AddComponent<cheshiEvent>();
        log->lines = eng->createObject("Lines", panel)->AddComponent<engine::Text>();
        return log;
    }
};

TEST_F(DevToolsTest, ANormalRunLocksTheFrameRateAndShowsNoTestObject) {
    // Starting from 30 makes the later 60 a change that FPSLock must have made.
    eng->time().targetFrameRate = 30;
    engine::GameObject* lock = eng->createObject("FPSLock");
    lock->AddComponent<FPSLock>();
    engine::GameObject* marker = eng->createObject("TestOnly");
    marker->AddComponent<testobj>();
    cheshiEvent* log = logPanel();
    engine::GameObject* holder = eng->createObject("TestEvent");
    // The holder stays inactive until panel is set, so that what the component does on activation
    // already finds its log.
    holder->SetActive(false);
    auto* events = holder->AddComponent<testEvent>();
    events->panel = log;
    holder->SetActive(true);
    frame();

    EXPECT_EQ(eng->time().targetFrameRate, 60);
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_EQ(lock->scene(), &eng->scenes().persistentScene());
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(events->enabled());
    EXPECT_FALSE(log->gameObject().activeSelf());
    testEvent::Gaevent("hello");
    EXPECT_TRUE(testEvent::strlist.empty());
}

TEST_F(DevToolsTest, TestModeCollectsDebugLinesIntoTheLog) {
    ShareClass::TestMode = true;
    cheshiEvent* log = logPanel();
    engine::GameObject* holder = eng->createObject("TestEvent");
    holder->SetActive(false);
    holder->AddComponent<testEvent>()->panel = log;
    holder->SetActive(true);
    testEvent::Gaevent("Ad  OnSuccess");
    testEvent::Gaevent("second");
    EXPECT_EQ(testEvent::strlist, (std::vector<std::string>{"Ad  OnSuccess", "second"}));
    // A newline follows the last line too, and the text is current without a frame() after the
    // calls.
    EXPECT_EQ(log->lines->text, "Ad  OnSuccess\nsecond\n");
}

TEST_F(DevToolsTest, FrameRateLineShowsTheAverageAndASlowFrame) {
    EXPECT_EQ(Quelt::Utils::FPS::Line(std::deque<float>(60, 1.f / 60), 0, false), "60");
    // The frame times are averaged, not the rates: 0.03 s gives 33, while the mean of 50 and 25
    // would give 37.
    EXPECT_EQ(Quelt::Utils::FPS::Line({0.02f, 0.04f}, 25, true), "33 Low FPS: 25");
    // With no samples the line shows 0 instead of dividing by an empty sum.
    EXPECT_EQ(Quelt::Utils::FPS::Line({}, 0, false), "0");
}

#ifndef NDEBUG
TEST_F(DevToolsTest, ConsoleActsOnItsNumberField) {
    EXPECT_TRUE(eng->registry().has("cheluetest"));
    ShareClass::TestMode = true;
    engine::GameObject* console = eng->createObject("Console", canvas);
    auto* field = console->AddComponent<engine::InputField>();
    auto* tools = console->AddComponent<cheluetest>();
    tools->number = field;

    PrefKeys::Totalcoin.SetInt(10);
    field->setText("25");
    tools->AddCoins();
    tools->SetNewestLevel();
    tools->SetTestGroup("indiatest4_7");
    // Had the name been accepted, the field's 25 would have replaced the 35 coins checked next.
    tools->SetTestGroup("Totalcoin");  // not a test group: refused
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), 35);
    EXPECT_EQ(prefs->GetInt("nowL"), 25);
    EXPECT_EQ(PrefKeys::indiatest4_7.GetInt(), 25);

    // The whole text must be a number. Reading just the leading 2 would have made 37 coins.
    field->setText("2x");
    tools->AddCoins();
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), 35);

    // The country is stored in lower case whatever was typed.
    field->setText("IN");
    tools->SetCountry();
    EXPECT_EQ(PrefKeys::Contry.GetString(), "in");

    tools->ClearAllAndQuit();
    EXPECT_FALSE(PrefKeys::Totalcoin.Exists());
    EXPECT_TRUE(eng->quitRequested());
}
#endif

}  // namespace
