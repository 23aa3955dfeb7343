/*
 * Drives a curtain of four corner pieces and an emblem through closing, opening and scene loads,
 * stepping time by hand. The fixture writes small scene files, loads the first and takes the
 * curtain from its static instance; the tests then watch piece positions, the active scene and
 * whether input is on. State 1 covers the whole span from the start of closing to the end of
 * opening, and 0 means fully open. Closing turns input off, and a finished load, good or failed,
 * turns it back on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/ui/BackKey.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/TransitionCtrl.h"
#include "game/core/ui/animation/TouchEventManager.h"
#include "tests/game/UiFixture.h"
#include "tests/support/WaitForWork.h"

namespace {

// The curtain as the start-up scene holds it: four corner pieces that close by 500 units each way
// and a centre emblem.
nlohmann::json curtainScene() {
    auto piece = [](const char* name, float x, float y) {
        return nlohmann::json{{"name", name},
                              {"rect", {{"pos", {x, y}}, {"size", {600, 1000}}}},
                              {"components", {{{"type", "Image"}}}}};
    };
    // In these brace lists, pairs that each begin with a string become a JSON object and other
    // lists become arrays, so a lost or added brace level can change the shape without a compile
    // error.
    return {{"objects",
             {{{"name", "Curtain"},
               {"components",
                {{{"type", "Canvas"}, {"sortingOrder", 100}},
                 {{"type", "TransitionCtrl"},
                  {"rightDown", "rightDown"},
                  {"leftDown", "leftDown"},
                  {"rightUp", "rightUp"},
                  {"leftUp", "leftUp"},
                  {"centre", "centre"},
                  {"centreImg", "centre"},
                  {"offset2", {{-500, 500}, {500, 500}, {-500, -500}, {500, -500}}}}}},
               {"children",
                {piece("rightDown", 800, -1000),
                 piece("leftDown", -800, -1000),
                 piece("rightUp", 800, 1000),
                 piece("leftUp", -800, 1000),
                 {{"name", "centre"},
                  {"rect", {{"size", {300, 300}}, {"scale", {0.8, 0.8}}}},
                  {"components", {{{"type", "Image"}, {"color", {1, 1, 1, 0}}}}}}}}}}}};
}

class CurtainTest : public game_testing::UiFixture {
protected:
    // The scene files must exist before the load, and the instance is read last because the
    // curtain comes from the loaded scene.
    CurtainTest() {
        writeAsset("scenes/Splash.json", curtainScene());
        writeAsset("scenes/Start2.json", {{"objects", {{{"name", "Home"}}}}});
        writeAsset("scenes/Start2_New.json", {{"objects", {{{"name", "Home"}}}}});
        eng->scenes().LoadScene("Splash");
        frame();
        frame();
        curtain = TransitionCtrl::instance.get();
    }
    engine::Vec2 pieceAt(const char* name) {
        return curtain->gameObject().find(name)->rectTransform().position();
    }
    bool inputOn() { return eng->eventSystem().enabled(); }

    // Not owned. It stays usable after other scenes load because the curtain's object is in the
    // persistent scene.
    TransitionCtrl* curtain = nullptr;
};

TEST_F(CurtainTest, ScaleCoversScreensWiderThanNineBySixteen) {
    // The scale is the screen's width to height ratio over 9:16, but at least 1. 1536 / 2048 is
    // 0.75, and 0.75 / 0.5625 gives 1.3333; 1080 / 2400 is narrower and stays at 1. A screen of no
    // size gives 1 too.
    EXPECT_FLOAT_EQ(TransitionCtrl::ScaleFor({1080, 1920}), 1);
    EXPECT_FLOAT_EQ(TransitionCtrl::ScaleFor({1080, 2400}), 1);
    EXPECT_NEAR(TransitionCtrl::ScaleFor({1536, 2048}), 1.3333f, 1e-4);
    EXPECT_FLOAT_EQ(TransitionCtrl::ScaleFor({0, 0}), 1);
}

TEST_F(CurtainTest, ClosesAtOnceForInputAndOpensWhenThePiecesAreBack) {
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->gameObject().scene(), &eng->scenes().persistentScene());
    const engine::Vec2 open = pieceAt("leftUp");

    curtain->Gather();
    // State and input change within the call, before a frame has moved any piece.
    EXPECT_EQ(curtain->State(), 1);
    EXPECT_FALSE(inputOn());
    curtain->Gather();  // already closed: nothing
    runFor(0.5, 0.05);
    // The fourth offset, (500, -500), is the one for leftUp. A second closing that was not ignored
    // could carry the piece past it.
    EXPECT_NEAR(pieceAt("leftUp").x, open.x + 500, 1e-3);
    EXPECT_NEAR(pieceAt("leftUp").y, open.y - 500, 1e-3);
    runFor(0.2, 0.05);
    auto* emblem = curtain->gameObject().find("centre")->GetComponent<engine::Image>();
    EXPECT_NEAR(emblem->color.a, 1, 1e-4);

    curtain->Separat();
    curtain->Separat();
    // Opening ends between 0.6 and 0.65 seconds, and the state drops to 0 only then, not when the
    // call is made.
    runFor(0.6, 0.05);
    EXPECT_EQ(curtain->State(), 1) << "still opening";
    runFor(0.05, 0.05);
    EXPECT_EQ(curtain->State(), 0);
    EXPECT_NEAR(pieceAt("leftUp").x, open.x, 1e-3);
    EXPECT_NEAR(emblem->color.a, 0, 1e-4);
}

TEST_F(CurtainTest, TheBackKeyWaitsForTheCurtainToOpen) {
    curtain->Gather();
    runFor(1);
    EXPECT_FALSE(BackKey::Allowed({}));
    curtain->Separat();
    // The pieces are still moving at 0.5 seconds, so the key stays refused; 0.7 is past the end of
    // the opening.
    runFor(0.5);
    EXPECT_FALSE(BackKey::Allowed({}));
    runFor(0.2);
    EXPECT_TRUE(BackKey::Allowed({}));
}

TEST_F(CurtainTest, ASceneLoadsBehindTheCurtainAfterOneAndAHalfSeconds) {
    TransitionCtrl::LoadSceneBehindCurtain("Start2");
    EXPECT_EQ(curtain->State(), 1);
    // The two runs bracket the load: at 1.45 seconds the old scene is still active, at 1.55 the
    // new one is.
    runFor(1.45);
    EXPECT_EQ(eng->scenes().activeSceneName(), "Splash");
    EXPECT_FALSE(inputOn());
    runFor(0.1);
    EXPECT_EQ(eng->scenes().activeSceneName(), "Start2");
    EXPECT_TRUE(inputOn()) << "the new scene takes touches";
    EXPECT_EQ(curtain->State(), 1) << "until the new screen opens it";
}

TEST_F(CurtainTest, SkinnedScenesLoadBehindTheCurtainWithTheirSuffix) {
    // Ends with 0, so the static theme index is back at the plain skin when the test is over.
    for (int skin : {1, 0}) {
        ThemeManager::themeIndex = skin;
        TransitionCtrl::LoadSceneBehindCurtain(SkinnedLoads::SceneName(SceneLoad::Start2Back));
        runFor(1.6);
        EXPECT_EQ(eng->scenes().activeSceneName(), skin ? "Start2_New" : "Start2");
        curtain->Separat();
        // Lets the opening finish, so the next pass starts from an open curtain.
        runFor(0.7);
    }
}

TEST_F(CurtainTest, AFailedLoadBringsInputBackAndOpensTheCurtain) {
    TransitionCtrl::LoadSceneBehindCurtain("NoSuchScene");
    runFor(1.6);
    EXPECT_EQ(eng->scenes().activeSceneName(), "Splash");
    EXPECT_TRUE(inputOn());
    // Nothing here calls Separat; the failed load has to start the opening by itself.
    runFor(0.7);
    EXPECT_EQ(curtain->State(), 0);
}

TEST_F(CurtainTest, AHeldLoadOfAMissingSceneOpensTheCurtainToo) {
    curtain->Gather();
    // This load bypasses the curtain's own helper, so the curtain must notice the failure of a
    // load it did not start. Frames are stepped until the operation is done instead of for a set
    // time.
    auto op = eng->scenes().LoadSceneAsync("NoSuchScene");
    ASSERT_TRUE(testing_support::framesUntilWorkDone(
        *eng, [&] { return op->isDone(); }, [&] { frame(); }));
    runFor(0.7);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(curtain->State(), 0);
}

TEST_F(CurtainTest, TouchManagerKeepsInputOffAfterALoadWhenTheSceneAsksForIt) {
    engine::GameObject* manager = eng->createObject("TouchEventManager");
    manager->AddComponent<Orvanta2::Animation::TouchEventManager>()->touchDisableRequest = true;
    eng->scenes().LoadScene("Start2");
    frame();
    EXPECT_FALSE(inputOn());
    // Goes through the static pointer after the scene change. The curtain is then closed to turn
    // input off, so that finding it on shows the load did it.
    Orvanta2::Animation::TouchEventManager::touchEventManager->touchDisableRequest = false;
    curtain->Gather();
    eng->scenes().LoadScene("Start2");
    frame();
    EXPECT_TRUE(inputOn());
}

}  // namespace
