/*
 * Runs the popup stack of tanchuang from opening a panel to its closing callback, with panels
 * built from templates the tests write themselves. Two helper components, a panel and a screen,
 * note their back keys and callbacks in one shared journal, which the tests compare with the
 * expected order of events. Time moves only through frame and runFor, so the animations can be
 * checked at exact moments. The last test leaves the stack aside and checks how panels are fitted
 * above an ad banner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/BackKey.h"
#include "game/core/ui/TransitionCtrl.h"
#include "game/core/ui/tanchuang.h"
#include "tests/game/UiFixture.h"

namespace {

// Shared by both helper components, since the tests have no other way to see which of them
// received a key. The fixture clears it for each test.
std::vector<std::string> journal;

// A panel that notes its back key and callback, and hides the overlay as panels do.
class CountingPanel : public tanchuang {
    ORVANTA_COMPONENT(CountingPanel)
public:
    void tyback() override {
        journal.push_back(gameObject().name() + " back");
        backAction();
    }
    // Turning the overlay off here is what brings down every other panel still on it, which the
    // stacking tests rely on.
    void callback() override {
        journal.push_back(gameObject().name() + " callback");
        ShareClass::zhepanlset(false);
    }
};

// A screen that checks the back key every frame, as every screen controller does.
class Screen : public engine::Component {
    ORVANTA_COMPONENT(Screen)
public:
    // Public so that a test can set the guards after adding the component; left alone, the
    // defaults of BackKeyGuards apply.
    BackKeyGuards guards;
    void Update() override {
        BackKey::Check(guards, [] { journal.emplace_back("screen back"); });
    }
};

class PopupTest : public game_testing::UiFixture {
protected:
    PopupTest() {
        journal.clear();
        // The written templates name their components by type string, so both types have to be
        // registered before a panel is opened.
        eng->registry().add<CountingPanel>();
        eng->registry().add<Screen>();
        ShareClass::Theme = 0;
    }

    // Returns null when no panel could be created, so callers that go on to use the panel assert
    // on it first.
    CountingPanel* open(const std::string& name, bool popIn = true) {
        engine::GameObject* copy = tanchuang::CreatPanelForName(name, 0, popIn);
        return copy ? copy->GetComponent<CountingPanel>() : nullptr;
    }
    float scaleOf(const tanchuang& panel) const { return panel.rectTransform().localScale.x; }
};

TEST_F(PopupTest, APanelOpensPopsInStacksAndClosesIntoItsCallbackOnce) {
    writePanel("Pause", 0, "Pause", "CountingPanel");
    std::vector<bool> overlayEvents;
    // The lambda refers to overlayEvents, which is therefore declared first and destroyed after
    // the subscription. The same order is kept in the missing-template test.
    engine::Subscription seen(ShareClass::zhepanlEvent, [&](bool shown) { overlayEvents.push_back(shown); });

    CountingPanel* panel = open("Pause");
    ASSERT_NE(panel, nullptr);
    // Tells at the end whether the panel is gone; the raw pointer must not be used once it has
    // been destroyed.
    engine::Handle<CountingPanel> handle(panel);
    EXPECT_EQ(panel->gameObject().name(), "Pause(Clone)");
    EXPECT_EQ(panel->gameObject().parent(), overlay);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(overlayEvents, std::vector<bool>{true});
    EXPECT_EQ(tanchuang::nowPopup(), panel);
    EXPECT_EQ(tanchuang::tcName(), "Pause");
    EXPECT_EQ(tanchuang::getfotName("Pause"), panel);
    EXPECT_EQ(tanchuang::GetCurrentDialogCount(), 1);

    // Pop-in: 0.001, then 1.085 at 0.2 s, 0.9925 at 0.45 s and 1 at 0.65 s.
    EXPECT_FLOAT_EQ(scaleOf(*panel), 0.001f);
    // The first number of each pair is the time since the previous pair, not since opening: 0.2,
    // then 0.2 + 0.25 = 0.45, then 0.45 + 0.2 = 0.65 s.
    const std::pair<double, float> keys[] = {{0.2, 1.085f}, {0.25, 0.9925f}, {0.2, 1.f}};
    for (auto [seconds, scale] : keys) {
        runFor(seconds, 0.05);
        EXPECT_NEAR(scaleOf(*panel), scale, 1e-4);
    }

    panel->backAction();
    panel->backAction();  // a second close while closing does nothing
    // Brackets the closing time: at 0.25 s the panel is still visible and the callback has not
    // come, and one more step of 0.05 s brings it.
    runFor(0.25, 0.05);
    EXPECT_TRUE(journal.empty());
    EXPECT_GT(scaleOf(*panel), 0.f);
    runFor(0.05, 0.05);
    EXPECT_EQ(journal, std::vector<std::string>{"Pause(Clone) callback"});
    // Waits well past the close, so that a second callback queued by the repeated backAction would
    // show up in the journal.
    runFor(0.5);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(handle);  // disabled with the overlay, then destroyed
    EXPECT_FALSE(tanchuang::ishaveNowPopup());
    EXPECT_EQ(tanchuang::tcName(), std::nullopt);
}

TEST_F(PopupTest, AMissingTemplateLeavesNoOverlayBehind) {
    std::vector<bool> overlayEvents;
    engine::Subscription seen(ShareClass::zhepanlEvent, [&](bool shown) { overlayEvents.push_back(shown); });
    // The overlay must not even flicker: besides being inactive afterwards, it may not have raised
    // its event at all.
    EXPECT_EQ(tanchuang::CreatPanelForName("NoSuchPanel", 0, true), nullptr);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(overlayEvents.empty());
    EXPECT_FALSE(tanchuang::ishaveNowPopup());
}

TEST_F(PopupTest, APanelOpenedWithoutPopInIsShownAtFullSizeEvenWhenStoredInactive) {
    // Stored inactive, so the panel becomes visible only if opening it activates the copy.
    writePanel("Dicyd", 0, "Dicyd", "CountingPanel", /*active=*/false);
    CountingPanel* panel = open("Dicyd", false);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(scaleOf(*panel), 1.f);
    EXPECT_EQ(tanchuang::tcName(), "Dicyd");
}

TEST_F(PopupTest, AScenePanelOnTopKeepsTheNamedPanelFindable) {
    writePanel("Help", 0, "Help", "CountingPanel");
    CountingPanel* named = open("Help");
    engine::GameObject* scenePanel = eng->createObject("Epanl", canvas);
    auto* inScene = scenePanel->AddComponent<CountingPanel>();
    // With the flag off, hiding the panel leaves the object alive, as the check after SetActive
    // shows. The panels opened from templates keep the default and are destroyed when hidden.
    inScene->clearflag = false;

    // The top of the stack and the name are separate answers here: the scene panel is on top but
    // was not opened by name, so tcName still gives Help.
    EXPECT_EQ(tanchuang::nowPopup(), inScene);
    EXPECT_EQ(tanchuang::getfotName("Help"), named);
    EXPECT_EQ(tanchuang::tcName(), "Help");
    EXPECT_EQ(tanchuang::getfotName("quit"), nullptr);

    scenePanel->SetActive(false);
    frame();
    EXPECT_TRUE(scenePanel->alive()) << "a scene panel is only hidden";
    // Hiding the top panel takes it off the stack, and the one beneath becomes current again.
    EXPECT_EQ(tanchuang::nowPopup(), named);
}

TEST_F(PopupTest, HidingTheOverlayClosesEveryPanelOnIt) {
    writePanel("Setting", 0, "Setting", "CountingPanel");
    writePanel("Rate", 0, "Rate", "CountingPanel");
    engine::Handle<CountingPanel> lower(open("Setting"));
    engine::Handle<CountingPanel> upper(open("Rate"));
    ASSERT_EQ(tanchuang::GetCurrentDialogCount(), 2);
    // Only the upper panel is closed. Its callback hides the overlay, and that removes the lower
    // one, which gets no callback of its own, as the journal shows.
    upper->backAction();
    runFor(0.4);
    EXPECT_EQ(journal, std::vector<std::string>{"Rate(Clone) callback"});
    EXPECT_FALSE(lower);
    EXPECT_FALSE(upper);
    EXPECT_EQ(tanchuang::GetCurrentDialogCount(), 0);
}

TEST_F(PopupTest, APanelMadeOfTheSharedPiecesClosesFromItsCloseButton) {
    // The panel has no frame of its own but pulls in a shared template as a child, so the close
    // button is reached by the path PanelFrame/CloseButton.
    writeAsset("templates/old/GiftPanl.json",
               {{"name", "GiftPanl"},
                {"rect", {{"size", {900, 1100}}}},
                {"components", {{{"type", "CountingPanel"}}}},
                {"children", {{{"template", "templates/common/PanelFrame"}}}}});
    CountingPanel* panel = open("GiftPanl");
    ASSERT_NE(panel, nullptr);
    // Lets the pop-in, which takes 0.65 s, finish before the button is tapped.
    runFor(0.7);
    engine::GameObject* close = panel->gameObject().find("PanelFrame/CloseButton");
    ASSERT_NE(close, nullptr);
    engine::Subscription closes(close->GetComponent<engine::Button>()->onClick,
                                [panel] { panel->backAction(); });
    tap(*close);
    // Ends the subscription while its button still exists; the panel and its children are
    // destroyed during the run below.
    closes.reset();
    runFor(0.4);
    EXPECT_EQ(journal, std::vector<std::string>{"GiftPanl(Clone) callback"});
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(PopupTest, ButtonOfAClosingPanelActsOnce) {
    writePanel("Spesale", 0, "Spesale", "CountingPanel");
    CountingPanel* panel = open("Spesale", false);
    ASSERT_NE(panel, nullptr);
    int payments = 0;
    engine::GameObject* button = panel->gameObject().find("Button");
    engine::Subscription pay(button->GetComponent<engine::Button>()->onClick, [&] {
        ++payments;
        panel->backAction();
    });
    tap(*button);
    // The second tap lands on a panel that is already closing and must not reach the handler, or
    // the payment would be counted twice.
    tap(*button);
    EXPECT_EQ(payments, 1);
    EXPECT_TRUE(panel->closing());
    pay.reset();  // the button goes with its panel
    runFor(0.4);
    EXPECT_EQ(journal, std::vector<std::string>{"Spesale(Clone) callback"});
}

TEST_F(PopupTest, BackKeyGoesToTheTopPanelOrTheScreenUnlessAGuardHoldsIt) {
    writePanel("quit", 0, "quit", "CountingPanel");
    // One row per situation: what is on screen, which guards the screen uses, and what the journal
    // must hold after a single press.
    struct Row {
        const char* what;
        bool panelOpen, curtainClosed, loadingMask;
        BackKeyGuards guards;
        std::vector<std::string> expected;
    };
    const BackKeyGuards theme{};
    // With its three flags false, neither a closed curtain nor a loading mask holds the key back,
    // as the last row checks with both present.
    const BackKeyGuards classic{false, false, false};
    const Row rows[] = {
        {"no panel: the screen's own back", false, false, false, theme, {"screen back"}},
        {"a panel: its tyback", true, false, false, theme, {"quit(Clone) back"}},
        {"curtain closed: ignored", true, true, false, theme, {}},
        {"loading mask: ignored", false, false, true, theme, {}},
        {"classic screens ignore neither", false, true, true, classic, {"screen back"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        journal.clear();
        engine::GameObject* screenObject = eng->createObject("Screen");
        screenObject->AddComponent<Screen>()->guards = row.guards;
        // Empty in rows without a panel, which the clean-up below uses to decide whether the
        // overlay has to be hidden.
        engine::Handle<CountingPanel> panel(row.panelOpen ? open("quit") : nullptr);
        engine::GameObject* curtainObject = nullptr;
        if (row.curtainClosed) {
            curtainObject = eng->createObject("Curtain");
            curtainObject->AddComponent<TransitionCtrl>();
            frame();
            TransitionCtrl::instance->Gather();
            // Input is switched on again after Gather, so that a press without effect is the work
            // of the guard and not of a disabled event system.
            eng->eventSystem().setEnabled(true);
        }
        ads.loadingShow = row.loadingMask;
        pressBack();
        EXPECT_EQ(journal, row.expected);
        // Clean up for the next row.
        ads.loadingShow = false;
        if (panel) {
            // Hiding the overlay destroys the panel on it, so the next row starts with an empty
            // stack.
            ShareClass::zhepanlset(false);
        }
        engine::Destroy(screenObject);
        engine::Destroy(curtainObject);
        // Gives a close begun by tyback time to run out; its late callback would otherwise land in
        // the next row's journal.
        runFor(0.5);
    }
}

TEST_F(PopupTest, BackKeyWhileTheTopPanelClosesDoesNothing) {
    writePanel("quit", 0, "quit", "CountingPanel");
    eng->createObject("Screen")->AddComponent<Screen>();
    CountingPanel* panel = open("quit");
    // The panel is now closing but still on the stack, so the press must neither restart the close
    // nor fall through to the screen.
    panel->backAction();
    pressBack();
    EXPECT_TRUE(journal.empty());
    runFor(0.4);
    EXPECT_EQ(journal, std::vector<std::string>{"quit(Clone) callback"});
}

TEST_F(PopupTest, BannerFitKeepsFittedPanelsAboveTheBanner) {
    struct Row {
        const char* what;
        std::string instance;
        bool bannerLoaded;
        int hsales;
        float banner, panelHeight, panelY, ratio, lift;
    };
    // The figures fit 240 units of free space below a panel 1400 high at y 0. A banner of 300
    // overlaps by 60, so the panel shrinks by 60/1400 and rises by half, 30. A banner of 200
    // leaves it alone. At 5000 the overlap is 4760: the ratio would go negative and stops at 0.1,
    // while the lift is still the full half, 2380.
    const Row rows[] = {
        {"the settings figures", "Theme_Setting(Clone)", true, 0, 300, 1400, 0, 1 - 60.f / 1400, 30},
        {"room enough below", "Theme_Shangc(Clone)", true, 0, 200, 1400, 0, 1, 0},
        {"not a fitted panel", "Pause(Clone)", true, 0, 300, 1400, 0, 1, 0},
        {"no banner yet", "Theme_Setting(Clone)", false, 0, 300, 1400, 0, 1, 0},
        {"ads removed", "Theme_Setting_New(Clone)", true, 3, 300, 1400, 0, 1, 0},
        {"a banner taller than the panel: clamped", "Theme_Setting(Clone)", true, 0, 5000, 1400, 0, 0.1f,
         2380},
        {"a panel without height", "Theme_Setting(Clone)", true, 0, 300, 0, 0, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ads.bannerLoaded = row.bannerLoaded;
        ads.bannerHeight = row.banner;
        PrefKeys::hsales.SetInt(row.hsales);
        // The instance name, including (Clone), decides whether a panel is fitted: rows of equal
        // geometry differ in their result by name alone.
        engine::GameObject* panel = eng->createObject(row.instance, overlay);
        panel->rectTransform().sizeDelta = {1000, row.panelHeight};
        panel->rectTransform().anchoredPosition = {0, row.panelY};
        // The call returns the ratio and also moves the panel, so the position can be checked only
        // after it.
        EXPECT_NEAR(tanchuang::GetDialogRatio(panel->rectTransform()), row.ratio, 1e-5);
        EXPECT_NEAR(panel->rectTransform().anchoredPosition.y, row.panelY + row.lift, 1e-3);
        engine::Destroy(panel);
    }
}

}  // namespace
