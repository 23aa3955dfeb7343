/*
 * Checks the evening notifications that tuisong schedules, along with the gift date and the daily
 * refresh it looks after. Where times matter, a test first fixes the clock with setNow. It then
 * edits the Notification bean of the loaded strategies, calls tuisong or drives the engine through
 * pause, quit and frames, and reads the outcome from the fake notification service or from
 * PrefKeys. The clock has to be set before sentNotice, since fire times are compared as exact
 * hours from now.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/config/tuisong.h"
#include "tests/game/ConfigFixture.h"

namespace {

using game_testing::ConfigFixture;
using platform::LocalNotification;

class TuisongTest : public ConfigFixture {
protected:
    // Sets a baseline in which notifications are allowed and only the bar days 0, 1 and 2 count,
    // so a test changes just the setting it is about.
    TuisongTest() {
        PrefKeys::IsAllowNoti.SetInt(1);
        fakeDevice().info.phonePlatform = false;  // bar notifications only, unless a test says so
        notification().BarDays = "0,1,2";
        notification().BannerDays = "";
        (*notification().Content)[0].Days = "0,1,2,3";
    }
    Server::Data::NotificationBean& notification() { return *strategies().Notification; }

    // Hours from now of each scheduled notification, in fire order.
    std::vector<double> hoursAhead() {
        // The ratio of 3600 seconds makes the count fractional hours, so 20:00 tomorrow seen from
        // 21:30 today is 22.5. Exact comparison works because the clock stands still between
        // scheduling and reading.
        std::vector<double> hours;
        for (const auto& n : fakeNotifications().scheduled())
            hours.push_back(
                std::chrono::duration<double, std::ratio<3600>>(n.fireTime - engine::Clock::now()).count());
        return hours;
    }
    std::vector<std::string> texts() {
        std::vector<std::string> all;
        for (const auto& n : fakeNotifications().scheduled()) all.push_back(n.text);
        return all;
    }
};

TEST_F(TuisongTest, NotificationsFireAtEightInTheEveningOfEachConfiguredDay) {
    struct Case {
        DateTime now;
        std::vector<double> hours;
    };
    // Days are counted from today. At 19:00, day 0 is 1 hour away and days 1 and 2 follow at 25
    // and 49. At exactly 20:00 the slot of today no longer counts, which leaves 24 and 48.
    for (const auto& c :
         {Case{{2025, 3, 4, 19, 0, 0}, {1, 25, 49}},
          // 20:00 today has passed: that one is skipped.
          Case{{2025, 3, 4, 21, 30, 0}, {22.5, 46.5}}, Case{{2025, 3, 4, 20, 0, 0}, {24, 48}}}) {
        setNow(c.now);
        // Nothing is cancelled between the cases, so the exact lists also show that a new call
        // replaces what the previous one scheduled.
        tuisong::sentNotice();
        EXPECT_EQ(hoursAhead(), c.hours) << c.now.hour << ":" << c.now.minute;
        for (const auto& n : fakeNotifications().scheduled()) {
            DateTime fires = DateTime::FromTimePoint(n.fireTime);
            EXPECT_EQ(fires.hour, 20);
            EXPECT_EQ(fires.minute, 0);
            EXPECT_EQ(n.title, "Orvanta");
        }
    }
}

TEST_F(TuisongTest, TextsByDayWithTheWordPutInLiterally) {
    setNow({2025, 3, 4, 10, 0, 0});
    notification().BarDays = "1,4,7";
    (*notification().Content)[2].Days = "7";
    // The word itself looks like format placeholders. It must come out unchanged, so the finished
    // sentence may not be formatted a second time after the word goes in.
    tuisong::tui_word = "{0}{1:00}%s";
    tuisong::sentNotice();
    EXPECT_EQ(texts(),
              (std::vector<std::string>{"Your next puzzle is waiting. Come back and train your brain!",
                                        "Can you find the word {0}{1:00}%s? Your puzzle is waiting!",
                                        "Your free gift is ready. Come and collect it!"}));

    // A built-in sentence of the word kind, in German.
    ShareClass::languageNow(1);
    (*notification().Content)[1].Sentence->DE = "X";
    tuisong::tui_word = "HAUS";
    // The entry for day 4 now holds "X" in German, yet the built-in sentence with the word is what
    // comes back.
    EXPECT_EQ(facade->getNoticeContent(4), "Findest du das Wort HAUS? Komm zurück und versuch es!");
    EXPECT_EQ(facade->sendtype, 1);
    // No word to name: the first sentence instead, here the built-in one.
    tuisong::tui_word.reset();
    EXPECT_EQ(facade->getNoticeContent(4),
              "Dein nächstes Rätsel wartet. Komm zurück und trainiere dein Gehirn!");
    (*notification().Content)[0].Sentence->DE = "Komm zurück!";
    EXPECT_EQ(facade->getNoticeContent(4), "Komm zurück!");
    EXPECT_EQ(facade->getNoticeContent(2), "Komm zurück!");
    EXPECT_EQ(facade->sendtype, 3);
    // Day 30 is in no entry's list, and the answer is an empty text.
    EXPECT_EQ(facade->getNoticeContent(30), "");

    // A gift sentence pulls the gift day in.
    (*notification().Content)[2].Days = "6";
    EXPECT_EQ(NewCelue::giftday, 7);
    // Called for its side effect: asking for the text of day 6, now a gift day, moves giftday from
    // 7 to 6.
    facade->getNoticeContent(6);
    EXPECT_EQ(NewCelue::giftday, 6);
}

TEST_F(TuisongTest, NoNotificationsNearTheLastLevelOrWhenSwitchedOff) {
    setNow({2025, 3, 4, 10, 0, 0});
    const int count = NewCelue::LevelCount();  // the shipped English levels
    // Keeps the rows below meaningful: with more than 20 levels, level 10 is far from the end, so
    // its row can fail to schedule only because notifications are switched off.
    ASSERT_GT(count, 20);
    struct Case {
        int latest, allowed;
        bool scheduled;
    };
    // The limit lies between the first two rows. With 100 levels, 94 would still schedule and 95
    // would not.
    for (const auto& c : {Case{count - 6, 1, true}, Case{count - 5, 1, false}, Case{count - 1, 1, false},
                          Case{10, 0, false}}) {
        // Clears the previous row's notifications, so an empty list means this call scheduled
        // nothing.
        fakeNotifications().cancelAll();
        latest(c.latest);
        PrefKeys::IsAllowNoti.SetInt(c.allowed);
        tuisong::sentNotice();
        EXPECT_EQ(!fakeNotifications().scheduled().empty(), c.scheduled) << c.latest << " " << c.allowed;
    }
    // Before the configuration is applied there is nothing to schedule.
    PrefKeys::IsAllowNoti.SetInt(1);
    latest(0);
    // Notifications are allowed again and the level is low, so the absent configuration is the
    // only thing left that can stop the scheduling.
    facade->config.reset();
    tuisong::sentNotice();
    EXPECT_TRUE(fakeNotifications().scheduled().empty());
}

TEST_F(TuisongTest, ScheduledOnPauseAndQuitCancelledOnReturn) {
    setNow({2025, 3, 4, 10, 0, 0});
    // On a phone platform the banner days count too. From 10:00, banner day 3 is 10 + 3 * 24 = 82
    // hours away.
    fakeDevice().info.phonePlatform = true;
    notification().BannerDays = "3";
    auto* object = eng->createObject("Home");
    object->AddComponent<tuisong>();
    frame();

    eng->setPaused(true);
    EXPECT_EQ(hoursAhead(), (std::vector<double>{10, 34, 58, 82}));  // bar days 0, 1, 2 and banner day 3
    eng->setPaused(false);
    EXPECT_TRUE(fakeNotifications().scheduled().empty());

    // Destruction takes effect in the frame that follows, so the check comes after it. A removed
    // component must not be mistaken for a paused or closing app.
    engine::Destroy(object);
    frame();
    EXPECT_TRUE(fakeNotifications().scheduled().empty());  // leaving a screen schedules nothing

    eng->createObject("Home2")->AddComponent<tuisong>();
    frame();
    eng->quit();
    EXPECT_EQ(fakeNotifications().scheduled().size(), 4u);
}

TEST_F(TuisongTest, GiftDayMovesOnlyForward) {
    setNow({2025, 3, 4, 10, 0, 0});
    // With no date stored, the gift lands seven days ahead, on the 11th. The stored 20th is later
    // and stays, while the stored 5th is earlier and is moved up to the 11th.
    tuisong::genxingGiftday();
    EXPECT_EQ(PrefKeys::giftday.GetString(), "03/11/2025");
    PrefKeys::giftday.SetString("03/20/2025");
    tuisong::genxingGiftday();
    EXPECT_EQ(PrefKeys::giftday.GetString(), "03/20/2025");
    PrefKeys::giftday.SetString("03/05/2025");
    tuisong::genxingGiftday();
    EXPECT_EQ(PrefKeys::giftday.GetString(), "03/11/2025");

    PrefKeys::giftday.Delete();
    // With lbanben at 4.0 and no stored date, the call must not create one.
    PrefKeys::lbanben.SetFloat(4.0f);
    tuisong::genxingGiftday();
    EXPECT_FALSE(PrefKeys::giftday.Exists());
}

TEST_F(TuisongTest, RefreshesTheDailyStrategyEveryTenMinutesWhileOnScreen) {
    auto* object = eng->createObject("Home");
    object->AddComponent<tuisong>();
    frame();
    auto minutes = [&](int n) {
        // 240 frames of 0.25 seconds make one minute.
        for (int i = 0; i < n * 240; ++i) frame(0.25);
    };
    // The checks keep a minute away from each ten-minute mark: none after 9 minutes, one after 11,
    // two after 21.
    minutes(9);
    EXPECT_EQ(rewards.loginBoxChecks, 0);
    minutes(2);
    EXPECT_EQ(rewards.loginBoxChecks, 1);
    EXPECT_TRUE(PrefKeys::TodayspecialId.Exists());
    minutes(10);
    EXPECT_EQ(rewards.loginBoxChecks, 2);
    engine::Destroy(object);
    // More than a full interval without the component: the timer must have ended with its object,
    // so the count stays at 2.
    minutes(11);
    EXPECT_EQ(rewards.loginBoxChecks, 2);
}

}  // namespace
