// The coin wallet: grants with and without flight, the store written and saved before anything
// reads it, the upload carrying the new balance, the skip, and the wallet's static cleared.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/meta/cloud/NullSaveSyncService.h"
#include "game/puzzle/finish/ArcMove.h"
#include "game/puzzle/finish/scjinbi.h"
#include "tests/game/UiFixture.h"

namespace {

// Reads the balance from a second store on the same file: it sees only what was saved.
struct RecordingSync : NullSaveSyncService {
    std::function<int()> committedBalance;
    std::vector<int> uploads;
    // Records what is on disk at the moment of the upload, not what the wallet holds. A change
    // uploaded before it was saved would show up here as the old balance.
    void SynchronizeData(std::string_view) override { uploads.push_back(committedBalance()); }
};

class WalletTest : public game_testing::UiFixture {
protected:
    // Initialised before the constructor body, which hooks committedBalance into it.
    RecordingSync& sync = gameServices.saveSync.provide(std::make_unique<RecordingSync>());
    WalletTest() {
        std::filesystem::create_directories(dir / "assets" / "sounds");
        // One byte is enough, because the tests only look at which file was asked for. This is the
        // sound that coinSounds counts.
        std::ofstream(dir / "assets" / "sounds" / "2.wav") << "x";
        auto* sound = eng->createObject("Sound")->AddComponent<PlaySound>();
        sound->soundtype = {"sounds/0", "sounds/1", "sounds/2"};
        PrefKeys::Sound.SetInt(1);
        sync.committedBalance = [this] { return reopenPrefs()->GetInt("Totalcoin", -1); };
    }

    // Builds a wallet the way a scene would. The balance is saved first because the wallet loads
    // it when it wakes, and the holder stays inactive until the text, icon, coin and glow are
    // wired up.
    scjinbi& makeWallet(int stored) {
        PrefKeys::Totalcoin.SetInt(stored);
        prefs->Save();
        auto* holder = eng->createObject("Top", canvas);
        holder->SetActive(false);
        auto* counter = eng->createObject("Coin", holder);
        auto* w = counter->AddComponent<scjinbi>();
        w->jinbitext = eng->createObject("Num", counter)->AddComponent<engine::Text>();
        w->canv = counter->AddComponent<engine::CanvasGroup>();
        auto* icon = eng->createObject("Icon", counter);
        icon->rectTransform().anchoredPosition = {0, 800};
        w->jibitran = icon;
        auto* coin = eng->createObject("FlyCoin", counter);
        coin->AddComponent<engine::Image>();
        coin->AddComponent<ArcMove>();
        // The template stays hidden. What flies are copies of it, named "FlyCoin(Clone)".
        coin->SetActive(false);
        w->jibiArc = coin;
        auto* glow = eng->createObject("Glow", counter);
        glow->AddComponent<engine::Image>();
        glow->SetActive(false);
        w->jinbiyun = glow;
        // Wakes the wallet with its fields in place. From here on the stored balance is on show
        // and one upload has been recorded.
        holder->SetActive(true);
        wallet = w;
        return *w;
    }

    int coinSounds() const {
        int n = 0;
        // audio() is not const, hence the cast; the log is only read.
        for (auto& c : const_cast<WalletTest*>(this)->audio().calls())
            if (c.kind == engine::AudioCallKind::PlayEffect &&
                std::filesystem::path(c.file).filename() == "2.wav")
                ++n;
        return n;
    }
    std::string shown() const { return wallet->jinbitext->text; }

    // Runs frames and records every new value the counter shows.
    std::vector<std::string> watch(double seconds) {
        std::vector<std::string> seen;
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            frame();
            // Only changes are kept, so a list with a single entry means the counter stood still
            // the whole time. Two coins landing within one frame would appear as one step.
            if (seen.empty() || seen.back() != shown()) seen.push_back(shown());
        }
        return seen;
    }

    engine::Handle<scjinbi> wallet;
};

TEST_F(WalletTest, CreationLoadsTheStoredBalanceAndAsksForAnUpload) {
    auto& w = makeWallet(340);
    EXPECT_EQ(scjinbi::single.get(), &w);
    EXPECT_EQ(w.coin(), 340);
    EXPECT_EQ(shown(), "340");
    EXPECT_EQ(sync.uploads, std::vector<int>{340});
}

TEST_F(WalletTest, GrantTable) {
    struct Case {
        int old, amount;
        bool unreal;
        std::vector<std::string> steps;  // what the counter shows as coins land
        int coinsLanded;
    };
    // Without the unreal flag ten coins share the amount: 25 gives 2.5 a coin, and the counter
    // cuts off the fraction, showing 102, 105, 107. With the flag there are four coins worth at
    // most 1 each, so an amount of 3 has four landings but three steps.
    const std::vector<Case> cases{
        {100, 25, false, {"100", "102", "105", "107", "110", "112", "115", "117", "120", "122", "125"}, 10},
        {0, 3, true, {"0", "1", "2", "3"}, 4},
        {7, 1, true, {"7", "8"}, 4},
        {50, 0, false, {"50"}, 0},
        {0, 750, false, {"0", "75", "150", "225", "300", "375", "450", "525", "600", "675", "750"}, 10},
        // 1.1 a coin adds up to just under 11: the last coin carries the exact balance itself.
        {0, 11, false, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "11"}, 10},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.old) + "+" + std::to_string(c.amount));
        if (wallet) eng->Destroy(wallet->gameObject().parent());
        // Destruction is completed by a frame, so the old wallet is gone before the next one is
        // made.
        frame();
        auto& w = makeWallet(c.old);
        audio().clearCalls();
        // Drops the upload made on creation, so only the grant's own is compared.
        sync.uploads.clear();
        w.addcoin(c.amount, canvas, 0, false, c.unreal);
        // Saved and uploaded before the first coin lands.
        EXPECT_EQ(reopenPrefs()->GetInt("Totalcoin", -1), c.old + c.amount);
        EXPECT_EQ(sync.uploads, std::vector<int>{c.old + c.amount});
        EXPECT_EQ(shown(), std::to_string(c.old));
        // Three seconds outlast the flight, so the list holds every step up to the final balance.
        EXPECT_EQ(watch(3), c.steps);
        EXPECT_EQ(coinSounds(), c.coinsLanded);
        EXPECT_FALSE(w.hasBeginAnim);
    }
}

// Whatever a caller asks, the balance stays within 0 and the largest int, and a refused change
// stores nothing.
TEST_F(WalletTest, TheBalanceNeverGoesBelowZeroOrOverflows) {
    constexpr int kMax = std::numeric_limits<int>::max();
    enum class Op { Instant, Animated, WithoutAnim, NoWallet };
    struct Case {
        Op op;
        int old, amount, after;
    };
    // A change that would go below zero is refused whole: 50 - 51 stays at 50. A grant past the
    // largest int is cut to it, as in kMax - 5 + 10. The Animated and WithoutAnim rows also refuse
    // -101 from 4242, although 4141 would be left, whereas Instant and NoWallet do take coins
    // away.
    const Case cases[] = {
        {Op::Instant, 4242, -100, 4142},      {Op::Instant, 50, -51, 50},
        {Op::Instant, 50, INT_MIN, 50},       {Op::Instant, kMax - 5, 10, kMax},
        {Op::Animated, 4242, -101, 4242},     {Op::Animated, 4242, INT_MIN, 4242},
        {Op::Animated, kMax - 5, kMax, kMax}, {Op::WithoutAnim, 4242, -101, 4242},
        {Op::WithoutAnim, kMax, 1, kMax},     {Op::NoWallet, 50, -51, 50},
        {Op::NoWallet, kMax - 1, 2, kMax},    {Op::NoWallet, 4242, -42, 4200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.op)) + ": " + std::to_string(c.old) + " + " +
                     std::to_string(c.amount));
        if (wallet) eng->Destroy(wallet->gameObject().parent());
        frame();
        PrefKeys::coins_given.SetInt(0);
        if (c.op == Op::NoWallet) {
            PrefKeys::Totalcoin.SetInt(c.old);
            prefs->Save();
            // No wallet is alive in this row, so the static route has to apply the same limits and
            // save by itself.
            scjinbi::bucAddcoin(c.amount);
            EXPECT_EQ(reopenPrefs()->GetInt("Totalcoin", -1), c.after);
            continue;
        }
        auto& w = makeWallet(c.old);
        if (c.op == Op::Instant) w.addcoin(c.amount);
        if (c.op == Op::Animated) w.addcoin(c.amount, canvas, 0, false, false);
        if (c.op == Op::WithoutAnim) w.addcoinWithoutAnim(c.amount);
        // Called only to let a flight finish; the steps are not looked at.
        watch(2);
        EXPECT_EQ(w.coin(), c.after);
        EXPECT_EQ(shown(), std::to_string(c.after));
        EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), c.after);
        // The running total of given coins must not wrap round to a negative number when a grant
        // is close to the largest int.
        EXPECT_GE(PrefKeys::coins_given.GetInt(), 0);
    }
}

TEST_F(WalletTest, FlightValuesCarryTruncatedStepsAndDecorativeCoins) {
    using V = std::vector<std::optional<int>>;
    // Each entry is what the counter shows when that coin lands, and nullopt marks a coin that
    // flies for show. A grant of 1 has one coin that counts and three that don't.
    EXPECT_EQ(scjinbi::FlightValues(0, 1, true), (V{1, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_EQ(scjinbi::FlightValues(0, 0, true), (V{std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_EQ(scjinbi::FlightValues(10, 4, true), (V{11, 12, 13, 14}));
    // Without the unreal flag a grant of nothing sends no coins at all.
    EXPECT_TRUE(scjinbi::FlightValues(10, 0, false).empty());
    EXPECT_EQ(scjinbi::GetFlyCoinCount(750), 10);
    EXPECT_FLOAT_EQ(scjinbi::GetFlyCoinUsingTime(3), 0.7f);
}

TEST_F(WalletTest, EveryChangeIsSavedBeforeItsUpload) {
    auto& w = makeWallet(100);
    sync.uploads.clear();
    w.addcoin(-30);
    w.addcoinWithoutAnim(12);
    scjinbi::bucAddcoin(8);
    // 100 - 30 = 70, then 70 + 12 = 82 and 82 + 8 = 90, each already on disk when its upload was
    // made.
    EXPECT_EQ(sync.uploads, (std::vector<int>{70, 82, 90}));
    EXPECT_EQ(reopenPrefs()->GetInt("Totalcoin", -1), 90);
    // Only the 12 from addcoinWithoutAnim is counted as given; neither the deduction nor the 8
    // added through bucAddcoin changes it.
    EXPECT_EQ(reopenPrefs()->GetInt("coins_given", -1), 12);
    EXPECT_EQ(shown(), "90");
}

TEST_F(WalletTest, ReloadByZeroShowsTheRestoredBalanceAndStoresNothing) {
    auto& w = makeWallet(100);
    PrefKeys::Totalcoin.SetInt(999);  // a restore writes the store itself
    // A change of zero makes the wallet read the store again, so it shows 999 rather than its
    // earlier 100.
    w.addcoin(0);
    EXPECT_EQ(shown(), "999");
    EXPECT_EQ(w.coin(), 999);
}

TEST_F(WalletTest, SkipDuringFlightSettlesAtOnceAndSkipBeforeMakesTheNextGrantInstant) {
    auto& w = makeWallet(100);
    w.addcoin(25, canvas, 0, false, false);
    runFor(0.75);  // a few coins have landed
    // The 25 were stored when the flight began, so the skip adds its own 5 and shows 100 + 25 + 5
    // at once, whichever coins had landed.
    w.AddCoinSkipAnim(5);
    EXPECT_EQ(shown(), "130");
    EXPECT_FALSE(w.hasBeginAnim);
    const int landed = coinSounds();
    // One entry and no further sounds: the coins still in the air must not land later and
    // overwrite the balance.
    EXPECT_EQ(watch(2), std::vector<std::string>{"130"});
    EXPECT_EQ(coinSounds(), landed);

    // With no flight under way the skip is remembered instead, and the next animated grant settles
    // at once.
    w.AddCoinSkipAnim(0);
    EXPECT_TRUE(w.isSkipAnim);
    w.addcoin(10, canvas, 0, false, false);
    EXPECT_EQ(shown(), "140");
    EXPECT_EQ(reopenPrefs()->GetInt("Totalcoin", -1), 140);
    EXPECT_EQ(watch(1), std::vector<std::string>{"140"});

    w.AddCoinSkipAnim(0);
    // An unused skip does not wait for ever; after 5.1 seconds the flag is off again.
    runFor(5.1);
    EXPECT_FALSE(w.isSkipAnim);
}

TEST_F(WalletTest, TheCounterRisesAbovePopupsAndGoesBack) {
    auto& w = makeWallet(0);
    auto* top = w.gameObject().parent();
    // A second child puts the counter out of last place, so that being raised can be told apart
    // from its home position.
    auto* after = eng->createObject("Popup", top);
    (void)after;
    const int home = w.gameObject().siblingIndex();
    overlay->SetActive(true);
    w.addcoin(2, canvas, 0, true, false);
    EXPECT_EQ(w.gameObject().siblingIndex(), int(top->childCount()) - 1);
    EXPECT_FALSE(w.canv->interactable);
    runFor(2);
    EXPECT_EQ(w.gameObject().siblingIndex(), int(top->childCount()) - 1);  // held raised by Issub
    // The grant was made with Issub set, so the end of the flight does not lower the counter. Only
    // this call restores its place and lets it take input again.
    w.fuwei();
    EXPECT_EQ(w.gameObject().siblingIndex(), home);
    EXPECT_TRUE(w.canv->interactable);
}

TEST_F(WalletTest, WithoutAWalletChangesGoStraightToTheStoreAndADestroyedWalletIsForgotten) {
    auto& w = makeWallet(10);
    eng->Destroy(&w.gameObject());
    frame();
    // The static handle must read as empty once the wallet is gone, or bucAddcoin would go to a
    // dead object instead of the store: 10 + 15 = 25.
    EXPECT_FALSE(scjinbi::single);
    scjinbi::bucAddcoin(15);
    EXPECT_EQ(reopenPrefs()->GetInt("Totalcoin", -1), 25);
}

TEST_F(WalletTest, FlyingCoinsReachTheIconAndAreRemoved) {
    auto& w = makeWallet(0);
    w.addcoin(1, canvas, 0, false, false);
    runFor(0.15);
    auto* flying = w.gameObject().find("FlyCoin(Clone)");
    ASSERT_NE(flying, nullptr);
    // The handle turns empty when its object is destroyed, whereas the raw pointer would be left
    // dangling.
    engine::Handle<engine::GameObject> coin(flying);
    runFor(0.6);
    EXPECT_FALSE(coin);
    // At 1 the curve is exactly at its last point, whatever the middle point is.
    EXPECT_EQ(ArcMove::Bezier({0, 0}, {0, 10}, {10, 10}, 1), (engine::Vec2{10, 10}));
}

}  // namespace
