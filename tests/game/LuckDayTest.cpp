// The daily lucky wheel over the shipped boards of both modes (the theme board opens its theme
// skin): the draw picks the sector and its coins by the table, the wheel ends on that sector, the
// coins are paid once however the player taps, and closing offers the sale only while it runs.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/tanchuang.h"
#include "game/core/util/DateTime.h"
#include "game/core/util/TimeConvertTool.h"
#include "game/meta/rewards/LuckDay.h"
#include "game/meta/shop/Spesale.h"
#include "game/meta/shop/shangcParent.h"
#include "tests/game/BoardFixture.h"
#include "tests/support/HeadlessApp.h"

namespace {

// Seconds per step: the long waits run in coarse steps of 20 a second.
constexpr double kFrame = 0.05;

// The last digit of the draw decides the sector. Over the 1000 draws sector 4 comes up 300 times,
// sectors 1 and 5 200 times each, and sectors 0, 2 and 3 100 times each.
TEST(LuckDaySectors, EachResidueOfTheDrawPicksItsSectorAndCoins) {
    struct Case {
        int sector, coins;
    };
    const Case byResidue[10] = {{0, 150}, {1, 30}, {1, 30}, {2, 90}, {3, 120},
                                {4, 50},  {4, 50}, {4, 50}, {5, 75}, {5, 75}};
    for (int r = 0; r < 1000; ++r) {
        SCOPED_TRACE(r);
        const auto got = LuckDay::SectorFor(r);
        EXPECT_EQ(got.index, byResidue[r % 10].sector);
        EXPECT_EQ(got.coins, byResidue[r % 10].coins);
    }
}

// Runs on the board scene named by the parameter. The draws are replaced by a fixed queue, so the
// winning sector is known beforehand.
class LuckDayTest : public board_testing::BoardTest, public ::testing::WithParamInterface<const char*> {
protected:
    LuckDayTest() {
        openBoard(GetParam());
        // The popup list is static and could still hold entries from an earlier test.
        tanchuang::nowList.clear();
    }
    // The replacement is static and reports into this test object, so it must not outlive it.
    ~LuckDayTest() override { LuckDay::random = nullptr; }

    // Opens the wheel with the draws given in order (the sector's 0..999, then the jitter).
    LuckDay& open(std::deque<int> draws) {
        // The queue sits behind a shared pointer so that copies of the function take from one
        // queue, not from one each.
        LuckDay::random = [this, draws = std::make_shared<std::deque<int>>(std::move(draws))](int lo,
                                                                                              int hi) {
            // A draw the test did not plan is reported, and the lower bound is returned so that
            // the wheel can go on.
            if (draws->empty()) {
                ADD_FAILURE() << "an unexpected draw in [" << lo << ", " << hi << "]";
                return lo;
            }
            const int d = draws->front();
            draws->pop_front();
            EXPECT_GE(d, lo);
            EXPECT_LE(d, hi);
            return d;
        };
        EXPECT_NE(LuckDay::chuangj(nullptr), nullptr);
        app->runFor(0.8, kFrame);
        auto* wheel = dynamic_cast<LuckDay*>(tanchuang::nowPopup());
        // A function that returns a reference cannot use ASSERT, so a missing wheel ends the test
        // with an exception.
        if (!wheel) throw std::runtime_error("the lucky wheel did not open");
        return *wheel;
    }
    void tap(engine::GameObject& object) {
        app->tap(*testing_support::HeadlessApp::screenCenterOf(object));
        app->step(1, kFrame);
    }
    bool closed() {
        // True as soon as the top popup is no longer the wheel; another popup, such as the sale,
        // may have taken its place.
        return app->runUntil([] { return !dynamic_cast<LuckDay*>(tanchuang::nowPopup()); }, 3);
    }
    static void saleClock(bool runs) {
        if (runs) {
            PrefKeys::sctime.SetString(TimeConvertTool::ToTimeString(DateTime::Now()));
            PrefKeys::speDate.SetString(TimeConvertTool::ToShortDateString(DateTime::Now().Date()));
        } else {
            PrefKeys::sctime.Delete();
            PrefKeys::speDate.Delete();
            PrefKeys::spetime.Delete();
        }
        // Confirms that the keys really put the clock in the wanted state, since both tests build
        // on it.
        ASSERT_EQ(shangcParent::timeSecond() > 0, runs);
    }
};

TEST_P(LuckDayTest, TheWheelEndsOnTheDrawnSectorAndPaysItOnceUnderDoubleTapsAndBack) {
    saleClock(false);
    const int before = coins();
    // 705 ends in 5, which gives sector 4 and 50 coins; -25 shifts the resting angle within the
    // sector. The sector is already known when the wheel has opened, before any tap.
    LuckDay& wheel = open({705, -25});
    EXPECT_EQ(wheel.n, 4);
    EXPECT_EQ(std::string(GetParam()) == "Game2", dynamic_cast<Theme_LuckDay*>(&wheel) != nullptr);
    EXPECT_FLOAT_EQ(ShareClass::zhepanl->GetComponent<engine::Image>()->color.a, LuckDay::kOverlayAlpha);
    // The second tap and the back key arrive during the spin. Neither may start another spin, pay
    // again or close the wheel.
    tap(wheel.spainbtn->gameObject());
    tap(wheel.spainbtn->gameObject());
    app->back();
    app->step(1, kFrame);
    EXPECT_EQ(tanchuang::nowPopup(), &wheel) << "the back key closed the spinning wheel";
    app->runFor(LuckDay::kSpinSeconds + 0.1, kFrame);
    // Sector 4 at 60 degrees each, five full turns and the shift: 240 + 1800 - 25 = 2015.
    EXPECT_FLOAT_EQ(wheel.wheeltran->rectTransform().localRotation, 4 * 60 + 1800 - 25);
    EXPECT_FLOAT_EQ(LuckDay::EndAngle(5, 24), 5 * 60 + 1800 + 24);
    // Nobody taps here: after the payment the wheel closes by itself.
    ASSERT_TRUE(app->runUntil([] { return !dynamic_cast<LuckDay*>(tanchuang::nowPopup()); },
                              LuckDay::kCloseAfter + 1))
        << "it stayed";
    app->runFor(2);
    EXPECT_EQ(coins(), before + 50);
    EXPECT_FLOAT_EQ(ShareClass::zhepanl->GetComponent<engine::Image>()->color.a, LuckDay::kOverlayRestAlpha);
    EXPECT_EQ(tanchuang::nowPopup(), nullptr) << "the sale opened without its clock";
}

TEST_P(LuckDayTest, ClosingOffersTheSaleOnlyWhileItsClockRuns) {
    for (bool runs : {false, true}) {
        SCOPED_TRACE(runs ? "the clock runs" : "no clock");
        // The round with the clock running leaves the sale open, and the board is shared by both
        // rounds, so the list is emptied before each.
        tanchuang::nowList.clear();
        saleClock(runs);
        const int before = coins();
        // One draw is enough because the shift is not drawn until a spin. If closing started one,
        // the empty queue would report it.
        LuckDay& wheel = open({0});
        tap(wheel.guanbtn->gameObject());
        ASSERT_TRUE(closed());
        app->runFor(1, kFrame);
        EXPECT_EQ(dynamic_cast<Spesale*>(tanchuang::nowPopup()) != nullptr, runs);
        EXPECT_EQ(coins(), before) << "closing without a spin paid";
    }
}

INSTANTIATE_TEST_SUITE_P(BothModes, LuckDayTest, ::testing::Values("Game", "Game2"));

}  // namespace
