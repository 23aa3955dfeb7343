/*
 * Checks how the layout makes room for the advertising banner and adapts to the screen's shape.
 * ShareClass::BottomUp and BottomDown broadcast to subscribed elements, which move or shrink by an
 * amount drawn from ads.bannerHeight and later return. Canvas size, skin index and theme home are
 * static state, so they must be set before the broadcast. Other cases cover the canvas match
 * value, the background's cover size and a dialog stacked from pieces to fill its parent.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/layout/BackgroundAdjust.h"
#include "game/core/ui/layout/BtnInBottomAdjust.h"
#include "game/core/ui/layout/CanvasFitter.h"
#include "game/core/ui/layout/DialogPanelCreator.h"
#include "game/core/ui/layout/GameCanvasMatch.h"
#include "game/core/ui/layout/PanelBottomAdjust.h"
#include "game/puzzle/board/Generalfunction.h"
#include "game/puzzle/map/Theme_start.h"
#include "tests/game/UiFixture.h"

namespace {

class BannerLayoutTest : public game_testing::UiFixture {
protected:
    // The rect is filled in before the component is added, so whatever the component reads when it
    // starts is already the resting place. With the default y of 180, a banner of 250 means a lift
    // of 70.
    BtnInBottomAdjust* element(AdjustType type, float y = 180, float height = 200) {
        engine::GameObject* o = eng->createObject("Element", canvas);
        o->rectTransform().anchoredPosition = {0, y};
        o->rectTransform().sizeDelta = {200, height};
        auto* adjust = o->AddComponent<BtnInBottomAdjust>();
        adjust->adjustType = type;
        return adjust;
    }
};

TEST_F(BannerLayoutTest, BottomElementsLiftByTheirType) {
    struct Row {
        const char* what;
        AdjustType type;
        float banner;
        int skin = 0;
        float canvasHeight = 1920;
        float maxPosY = -1, scaleStartOffsetY = -1, scaleRatio = -1;
        int index = -1;
        float y, scale;
        // The loop presets treeScale to -1 as well, so a row that leaves this out demands that the
        // word tree was not touched.
        float tree = -1;
    };
    // For ScaleAffectPos, the lift of 70 less the start offset of 30 takes 40 off a height of 200,
    // hence scale 0.8; y rises by half of that to 200, so the top stays at 280. For three slots at
    // index 2, a slot is 200 x 0.96667 = 193.333 high: the banner's 200, two slots (386.667) and
    // half a slot (96.667) give y = 683.333.
    const Row rows[] = {
        {"a banner below the reference moves nothing", AdjustType::OnlyPos, 170, 0, 1920, -1, -1, -1, -1, 180,
         1},
        {"only moved", AdjustType::OnlyPos, 250, 0, 1920, -1, -1, -1, -1, 250, 1},
        {"moved up to the cap", AdjustType::OnlyPos, 250, 0, 1920, 220, -1, -1, -1, 220, 1},
        {"shrunk about its top", AdjustType::ScaleAffectPos, 250, 0, 1920, -1, 30, -1, -1, 200, 0.8f},
        {"the tree takes the scale", AdjustType::ScaleAffectPos_Tree, 250, 0, 1920, -1, 30, -1, -1, 200, 1,
         0.8f},
        {"room enough: only moved", AdjustType::ScalePosIndependent, 200, 0, 2200, -1, -1, -1, 2, 200, 1},
        {"three slots share the room", AdjustType::ScalePosIndependent, 200, 0, 1920, -1, -1, -1, 2,
         200 + 386.667f + 96.667f, 0.96667f},
        {"the new skin needs more room", AdjustType::ScalePosIndependent, 200, 1, 1920, -1, -1, -1, 0,
         200 + 100.f, 1},
        {"only scaled", AdjustType::OnlyScale, 200, 0, 1920, -1, -1, -1, -1, 180, 0.95f},
        {"a tiny canvas never shrinks to nothing", AdjustType::OnlyScale, 200, 0, 400, -1, -1, -1, -1, 180,
         0.1f},
        {"index 0 takes the rest", AdjustType::ScaleAffectPosWithIndex, 280, 0, 1920, -1, 40, -1, 0, 180 + 70,
         1},
        {"others take half the excess", AdjustType::ScaleAffectPosWithIndex, 280, 0, 1920, -1, 40, 0.5f, 1,
         180 + 5, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ads.bannerHeight = row.banner;
        // The theme home whose word tree takes the scale (asleep: only its tree is read).
        engine::GameObject* homeObject = eng->createObject("Home");
        homeObject->SetActive(false);
        auto* home = homeObject->AddComponent<Theme_start>();
        home->treeScale = {-1, -1};
        Theme_start::Instance = engine::Handle<Theme_start>(home);
        ThemeManager::themeIndex = row.skin;
        GameCanvasMatch::canvasSize_y = row.canvasHeight;
        BtnInBottomAdjust* adjust = element(row.type);
        adjust->maxPosY = row.maxPosY;
        adjust->scaleStartOffsetY = row.scaleStartOffsetY;
        adjust->scaleRatio = row.scaleRatio;
        adjust->scalePosIndex = row.index;
        ShareClass::BottomUp();
        auto& r = adjust->rectTransform();
        EXPECT_NEAR(r.anchoredPosition.y, row.y, 1e-2);
        EXPECT_NEAR(r.localScale.x, row.scale, 1e-4);
        EXPECT_NEAR(home->treeScale.x, row.tree, 1e-4);
        // The static handle is cleared before its object is destroyed, and the frame at the end
        // lets the destroyed element unsubscribe; otherwise the next row's BottomUp would still
        // reach it.
        Theme_start::Instance.reset();
        engine::Destroy(homeObject);
        engine::Destroy(&adjust->gameObject());
        frame();
    }
}

TEST_F(BannerLayoutTest, LiftedElementsGoBackOnceAndAreNotLiftedTwice) {
    ads.bannerHeight = 400;
    BtnInBottomAdjust* moved = element(AdjustType::OnlyPos);
    BtnInBottomAdjust* scaled = element(AdjustType::ScaleAffectPos);
    scaled->scaleStartOffsetY = 0;
    ShareClass::BottomUp();
    // The second broadcast must not add another 220 to the 400 already reached. After BottomDown a
    // further BottomUp leaves the element at 180: one lift and one return.
    ShareClass::BottomUp();
    EXPECT_FLOAT_EQ(moved->rectTransform().anchoredPosition.y, 400);
    ShareClass::BottomDown();
    EXPECT_FLOAT_EQ(moved->rectTransform().anchoredPosition.y, 180);
    EXPECT_FLOAT_EQ(scaled->rectTransform().anchoredPosition.y, 180);
    EXPECT_FLOAT_EQ(scaled->rectTransform().localScale.x, 1);
    ShareClass::BottomUp();
    EXPECT_FLOAT_EQ(moved->rectTransform().anchoredPosition.y, 180);
    engine::Destroy(&moved->gameObject());
    frame();
    EXPECT_EQ(ShareClass::bottomUp.size(), 1u) << "a destroyed element unsubscribes";
}

TEST_F(BannerLayoutTest, PanelBottomRisesByTheBannerAtItsCreation) {
    // The offset and the banner height must be in place before the component is added. A banner of
    // 300 raises the bottom edge to 300, or to 250 under the cap, while 150 lies below the resting
    // 180 and changes nothing.
    auto panel = [&](float banner, float cap) {
        ads.bannerHeight = banner;
        engine::GameObject* o = eng->createObject("Panel", canvas);
        o->rectTransform().anchorMin = {0, 0};
        o->rectTransform().anchorMax = {1, 1};
        o->rectTransform().setOffsetMin({0, 180});
        auto* p = o->AddComponent<PanelBottomAdjust>();
        p->maxOffsetMinY = cap;
        return p;
    };
    PanelBottomAdjust* plain = panel(300, -1);
    PanelBottomAdjust* capped = panel(300, 250);
    PanelBottomAdjust* low = panel(150, -1);
    ads.bannerHeight = 900;  // a later height changes nothing
    ShareClass::BottomUp();
    EXPECT_FLOAT_EQ(plain->rectTransform().offsetMin().y, 300);
    EXPECT_FLOAT_EQ(capped->rectTransform().offsetMin().y, 250);
    EXPECT_FLOAT_EQ(low->rectTransform().offsetMin().y, 180);
    ShareClass::BottomDown();
    EXPECT_FLOAT_EQ(plain->rectTransform().offsetMin().y, 180);
}

TEST_F(BannerLayoutTest, ScreensLiftTheirBottomOnceTheBannerHasLoaded) {
    struct Row {
        const char* what;
        bool phone;
        int hsales;
        int lifts;
    };
    const Row rows[] = {
        {"the phone with ads", true, 0, 1}, {"ads removed", true, 1, 0}, {"not a phone", false, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        eng->settings().set("platform.phone", row.phone);
        PrefKeys::hsales.SetInt(row.hsales);
        int lifts = 0;
        // Subscribed before the screen exists, so an early lift would be counted too. It is
        // declared after lifts and so is destroyed before the counter it refers to.
        engine::Subscription count(ShareClass::bottomUp, [&] { ++lifts; });
        ads.bannerLoaded = false;
        engine::GameObject* screen = eng->createObject("ScreenCanvas");
        screen->AddComponent<engine::Canvas>();
        screen->AddComponent<quelt::utils::CanvasFitter>();
        runFor(2);
        EXPECT_EQ(lifts, 0);
        ads.bannerLoaded = true;
        runFor(0.6);
        EXPECT_EQ(lifts, row.lifts);
        runFor(2);
        EXPECT_EQ(lifts, row.lifts);
        engine::Destroy(screen);
        frame();
    }
}

TEST_F(BannerLayoutTest, CanvasMatchFollowsTheScreenShape) {
    EXPECT_FLOAT_EQ(GameCanvasMatch::MatchFor({1080, 2400}), 0.25f);
    EXPECT_FLOAT_EQ(GameCanvasMatch::MatchFor({1080, 1920}), 1);
    eng->setScreenSize({1080, 2400});
    // Width and screen size are set before the component is added, because the results are read
    // with no frame between; panx becomes 1200 - 87 - 60 = 1053.
    GameCanvasMatch::canvasSize_x = 1200;
    engine::GameObject* board = eng->createObject("BoardCanvas");
    auto* c = board->AddComponent<engine::Canvas>();
    board->AddComponent<GameCanvasMatch>();
    EXPECT_FLOAT_EQ(c->matchWidthOrHeight, 0.25f);
    EXPECT_FLOAT_EQ(Generalfunction::panx, 1200 - 87 - 2 * 30);  // less the grid's own margins
    eng->createObject("Fitter")->AddComponent<quelt::utils::CanvasFitter>();
    EXPECT_FLOAT_EQ(quelt::utils::CanvasFitter::CanvasWidthOrHeightValue, 0.25f);
}

TEST_F(BannerLayoutTest, BackgroundsCoverTheCanvas) {
    // The 1080 x 1920 size grows by the larger of the two ratios and keeps its shape: height 2400
    // gives 1.25, so 1350 x 2400; width 1440 gives 4/3, so 1440 x 2560. A canvas without a size
    // gets the plain one.
    const std::pair<engine::Vec2, engine::Vec2> rows[] = {{{1080, 1920}, {1080, 1920}},
                                                          {{1080, 2400}, {1350, 2400}},
                                                          {{1440, 1920}, {1440, 2560}},
                                                          {{0, 0}, {1080, 1920}}};
    for (auto [canvasSize, cover] : rows) EXPECT_EQ(BackgroundAdjust::CoverSize(canvasSize), cover);
}

TEST_F(BannerLayoutTest, TallDialogFillsItsParentWithSteps) {
    // 700 is 5 x 140 and 414 is 3 x 138, so these steps fill the height with no remainder; 0 and 1
    // fall back to 140.
    EXPECT_EQ(DialogPanelCreator::ChooseStep(700), 140);
    EXPECT_EQ(DialogPanelCreator::ChooseStep(414), 138);
    EXPECT_EQ(DialogPanelCreator::ChooseStep(131), 131);
    EXPECT_EQ(DialogPanelCreator::ChooseStep(0), 140);
    EXPECT_EQ(DialogPanelCreator::ChooseStep(1), 140);

    auto piece = [&](const char* name, float y) {
        writeAsset(std::string("templates/common/") + name + ".json",
                   {{"name", name}, {"rect", {{"pos", {0, y}}, {"size", {1000, 140}}}}});
    };
    piece("DialogTop", 500);
    piece("DialogCentre", 300);
    piece("DialogBottom", -500);
    struct Row {
        float parentHeight;
        size_t centres;
        float bottomHeight, lastCentreY;
    };
    // Centre pieces start at the template's y of 300 and go down by the step: at 1064, three
    // pieces 138 apart end at 300 - 276 = 24. At 820 one centre fits and the bottom piece doubles
    // to 280; at 600 there is no centre.
    const Row rows[] = {
        {1350, 5, 140, 300 - 4 * 140}, {1064, 3, 140, 300 - 2 * 138}, {820, 1, 280, 300}, {600, 0, 140, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.parentHeight);
        engine::GameObject* parent = eng->createObject("Dialog", canvas);
        parent->rectTransform().sizeDelta = {1000, row.parentHeight};
        auto* creator = eng->createObject("Creator", parent)->AddComponent<DialogPanelCreator>();
        creator->topTemplate = "templates/common/DialogTop";
        creator->centreTemplate = "templates/common/DialogCentre";
        creator->bottomTemplate = "templates/common/DialogBottom";
        creator->CreatePanel();
        creator->CreatePanel();  // a rebuild replaces the pieces
        frame();
        // The list holds the top piece, the bottom piece at index 1, then the centres. The parent
        // also has the Creator as a child, hence 3. The frame before this lets the first build's
        // pieces go.
        ASSERT_EQ(creator->dialogPanelLists.size(), 2 + row.centres);
        EXPECT_EQ(parent->childCount(), 3 + row.centres);
        EXPECT_FLOAT_EQ(creator->dialogPanelLists[1]->rectTransform().size().y, row.bottomHeight);
        // With no centres, back() would be the bottom piece.
        if (row.centres) {
            EXPECT_FLOAT_EQ(creator->dialogPanelLists.back()->rectTransform().anchoredPosition.y,
                            row.lastCentreY);
        }
        engine::Destroy(parent);
        frame();
    }
}

}  // namespace
