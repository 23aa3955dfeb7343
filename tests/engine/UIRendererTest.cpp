// What the UI renderer draws for small scenes, read from the null renderer's command record.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Shadow.h"
#include "tests/engine/UITestSupport.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawKind;
using engine::Image;
using engine::Vec2;
using ui_test::expectRectNear;

class UIRendererTest : public ui_test::UIFixture {
protected:
    // Which of the named colours each command drew, in order ("?" for others).
    std::vector<std::string> drawnColours(const std::vector<std::pair<std::string, Color>>& names) {
        // Each call draws the scene anew, so changes made since the last call show up. Alpha is
        // left out of the match, so a faded colour keeps its name, and if two names share a colour
        // the later one wins.
        std::vector<std::string> out;
        for (const DrawCommand& c : draw()) {
            std::string name = "?";
            for (auto& [n, colour] : names)
                if (c.color.r == colour.r && c.color.g == colour.g && c.color.b == colour.b) name = n;
            out.push_back(name);
        }
        return out;
    }
};

// The colours differ in red, green or blue, so drawnColours can tell the objects apart without
// looking at alpha.
const Color kRed = Color::rgba8(255, 0, 0), kGreen = Color::rgba8(0, 255, 0), kBlue = Color::rgba8(0, 0, 255),
            kGrey = Color::rgba8(128, 128, 128);

TEST_F(UIRendererTest, ParentsDrawFirstThenChildrenDepthFirstThenLaterSiblings) {
    auto* root = canvas("Canvas");
    auto* parent = &image("Parent", root, {0, 0}, {400, 400}, kRed)->gameObject();
    auto* a = image("A", parent, {-100, 0}, {100, 100}, kGreen);
    // The position is relative to A, so A1 is centred at (-100, 0) on the canvas, which the last
    // rect check relies on.
    image("A1", &a->gameObject(), {0, 0}, {50, 50}, kBlue);
    image("B", parent, {100, 0}, {100, 100}, kGrey);
    EXPECT_EQ(drawnColours({{"parent", kRed}, {"a", kGreen}, {"a1", kBlue}, {"b", kGrey}}),
              (std::vector<std::string>{"parent", "a", "a1", "b"}));

    // Moving a sibling to the front changes what covers what.
    root->find("Parent/B")->SetAsFirstSibling();
    EXPECT_EQ(drawnColours({{"parent", kRed}, {"a", kGreen}, {"a1", kBlue}, {"b", kGrey}}),
              (std::vector<std::string>{"parent", "b", "a", "a1"}));
    // This is the record of the latest draw, in which A1 has moved to the fourth place.
    const auto& commands = renderer.commands();
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].kind, DrawKind::Rect);  // no sprite: a plain rectangle
    expectRectNear(commands[0].dst, screenRect({0, 0}, {400, 400}));
    expectRectNear(commands[3].dst, screenRect({-100, 0}, {50, 50}));
}

TEST_F(UIRendererTest, CanvasesDrawInSortingOrderAndPersistentOnesAfterTies) {
    // Made first and given the same order as High, so creation order alone would draw it before
    // High and the tie rule is really tested.
    auto* persistent = canvas("Persistent", 5);
    eng->DontDestroyOnLoad(persistent);
    image("P", persistent, {0, 0}, {10, 10}, kRed);
    image("High", canvas("High", 5), {0, 0}, {10, 10}, kGreen);
    image("Low", canvas("Low", -1), {0, 0}, {10, 10}, kBlue);
    image("Loose", eng->createObject("NoCanvas"), {0, 0}, {10, 10}, kGrey);  // not on a canvas: not drawn
    EXPECT_EQ(drawnColours({{"persistent", kRed}, {"high", kGreen}, {"low", kBlue}, {"loose", kGrey}}),
              (std::vector<std::string>{"low", "high", "persistent"}));
}

TEST_F(UIRendererTest, HiddenDisabledAndFadedOutGraphicsAreSkipped) {
    auto* root = canvas("Canvas");
    image("Inactive", root, {0, 0}, {10, 10}, kRed)->gameObject().SetActive(false);
    image("Disabled", root, {0, 0}, {10, 10}, kRed)->setEnabled(false);
    // A graphic with zero alpha must produce no command at all, not an invisible one.
    image("Clear", root, {0, 0}, {10, 10}, kRed.withAlpha(0));
    auto* faded = object("Faded", root, {0, 0}, {10, 10});
    faded->AddComponent<engine::CanvasGroup>()->alpha = 0;
    image("UnderFaded", faded, {0, 0}, {10, 10}, kRed);
    auto* shown = object("Shown", faded, {0, 0}, {10, 10});
    // This cuts the group off from the zero alpha above it, so its image is drawn although Faded
    // hides its other child.
    shown->AddComponent<engine::CanvasGroup>()->ignoreParentGroups = true;
    image("ShownImage", shown, {0, 0}, {10, 10}, kGrey);
    auto* half = object("Half", root, {0, 0}, {10, 10});
    half->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    image("HalfImage", half, {0, 0}, {10, 10}, kGreen.withAlpha(0.5f));
    auto* own = object("Own", half, {0, 0}, {10, 10});
    // Without this, the image below would take the 0.5 of Half.
    own->AddComponent<engine::CanvasGroup>()->ignoreParentGroups = true;
    image("OwnImage", own, {0, 0}, {10, 10}, kBlue);

    const auto& commands = draw();
    // What remains is ShownImage, HalfImage and OwnImage, in tree order; the four red images are
    // gone.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].color, kGrey);  // its group ignores the faded-out one above
    EXPECT_FLOAT_EQ(commands[1].color.g, 1);
    EXPECT_FLOAT_EQ(commands[1].color.a, 0.25f);  // its own alpha times the group's
    EXPECT_FLOAT_EQ(commands[2].color.b, 1);
    EXPECT_FLOAT_EQ(commands[2].color.a, 1);

    // A widget's state tint darkens what it draws.
    root->find("Half/Own/OwnImage")->GetComponent<Image>()->tint = Color(0.5f, 0.5f, 0.5f, 1);
    // The tint multiplies the image's colour, so blue becomes 1 * 0.5. The image has to be drawn
    // again for the change to reach the record.
    EXPECT_FLOAT_EQ(draw()[2].color.b, 0.5f);
}

TEST_F(UIRendererTest, MasksClipTheirChildrenOnScreenAndForTouches) {
    auto* root = canvas("Canvas");
    auto* maskImage = image("Mask", root, {0, 0}, {200, 100}, kRed);
    // The graphic is hidden but its rect must still clip the children.
    maskImage->gameObject().AddComponent<engine::Mask>()->showMaskGraphic = false;
    auto* inside = image("Inside", &maskImage->gameObject(), {0, 0}, {400, 400}, kGreen);
    auto* rectMask = object("RectMask", root, {0, 300}, {100, 100});
    rectMask->AddComponent<engine::RectMask2D>();
    image("Clipped", rectMask, {0, 0}, {300, 300}, kBlue);
    // Drawn after both masks, to show that a clip ends with its mask's children.
    image("After", root, {0, 0}, {10, 10}, kGrey);

    const auto& commands = draw();
    ASSERT_EQ(commands.size(), 3u);  // the mask's own graphic is hidden
    ASSERT_TRUE(commands[0].clip);
    expectRectNear(*commands[0].clip, screenRect({0, 0}, {200, 100}));
    // The visible rect is the 400 by 400 child cut down to the clip, 200 by 100.
    expectRectNear(commands[0].visibleRect(), screenRect({0, 0}, {200, 100}));
    ASSERT_TRUE(commands[1].clip);
    expectRectNear(*commands[1].clip, screenRect({0, 300}, {100, 100}));
    EXPECT_FALSE(commands[2].clip);
    // A depth of zero means that each clip pushed while drawing was also popped.
    EXPECT_EQ(renderer.clipDepth(), 0u);

    // Touches outside the mask miss the child even where the child's own rect is.
    EXPECT_TRUE(inside->raycast({540, 960}));
    // A point 150 from the middle is within the child's half height of 200 but beyond the mask's
    // 50.
    EXPECT_FALSE(inside->raycast({540, 960 - 150}));
    maskImage->gameObject().GetComponent<engine::Mask>()->showMaskGraphic = true;
    // The mask's own graphic now adds a fourth command.
    EXPECT_EQ(draw().size(), 4u);
}

TEST_F(UIRendererTest, RotatedScaledAndMirroredObjectsKeepTheirScreenShape) {
    eng->setScreenSize({540, 960});  // canvas scale 0.5
    eng->resources().addMemory("UI/Dot.png", png(4, 2, Color::white()));
    auto* root = canvas("Canvas");
    auto* turned = image("Turned", root, {100, 200}, {100, 50});
    turned->setSprite("UI/Dot");
    // A quarter turn of a sprite can stay an image command, since such a command carries a
    // rotation.
    turned->rectTransform().localRotation = 90;
    auto* tilted = image("Tilted", root, {0, 0}, {100, 50});
    tilted->rectTransform().localRotation = 30;
    auto* mirrored = image("Mirrored", root, {0, 0}, {100, 50});
    mirrored->setSprite("UI/Dot");
    mirrored->rectTransform().localScale = {-1, 1};

    const auto& commands = draw();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].kind, DrawKind::Image);
    EXPECT_NEAR(commands[0].rotationDegrees, -90, 1e-3);  // counter-clockwise in y-up space
    // The rect is given as it was before turning, with the rotation kept apart. Its centre is (270
    // + 50, 480 - 100) = (320, 380), and 100 by 50 units become 50 by 25 pixels.
    expectRectNear(commands[0].dst, {270 + 50 - 25, 480 - 100 - 12.5f, 50, 25}, 1e-3f);
    expectRectNear(commands[0].src, {0, 0, 4, 2});
    EXPECT_EQ(commands[1].kind, DrawKind::Triangles);  // a plain colour cannot turn as a rect
    EXPECT_EQ(commands[1].vertexCount, 4u);
    EXPECT_EQ(commands[2].kind, DrawKind::Triangles);  // a mirrored image cannot be a turned one
    // Mirroring about the object's own centre leaves its bounds where they were.
    expectRectNear(commands[2].dst, {270 - 25, 480 - 12.5f, 50, 25}, 1e-3f);
}

TEST_F(UIRendererTest, ShadowsAndOutlinesDrawCopiesUnderTheGraphic) {
    auto* root = canvas("Canvas");
    auto* shadowed = image("Shadowed", root, {0, 0}, {100, 100}, kRed);
    auto* shadow = shadowed->gameObject().AddComponent<engine::Shadow>();
    // Canvas y points up, so -4 moves the shadow down the screen.
    shadow->effectDistance = {4, -4};
    auto* outlined = image("Outlined", root, {0, 300}, {100, 100}, kGreen);
    outlined->gameObject().AddComponent<engine::Outline>();

    const auto& commands = draw();
    // The shadowed image takes two commands, its shadow and itself; the outlined one takes five,
    // four copies and itself.
    ASSERT_EQ(commands.size(), 2u + 5u);
    EXPECT_EQ(commands[0].color, Color(0, 0, 0, 0.5f));
    expectRectNear(commands[0].dst, screenRect({4, -4}, {100, 100}));
    EXPECT_EQ(commands[1].color, kRed);
    // Zero green tells the outline's copies from the green graphic that follows them.
    for (int i = 2; i < 6; ++i) EXPECT_EQ(commands[size_t(i)].color.g, 0) << i;
    EXPECT_EQ(commands[6].color, kGreen);
}

struct FillCase {
    Image::FillMethod method;
    // The meaning depends on the method. For Horizontal, 0 fills from the left and 1 from the
    // right; for Radial360, 0 starts at the bottom and 2 at the top.
    int origin;
    bool clockwise;
    float amount;
    engine::Rect expected;  // fractions of the rect, y-up; empty: nothing drawn
};

class ImageFillTest : public ui_test::UIFixture, public ::testing::WithParamInterface<FillCase> {};

// Each case fills the same 200 by 100 image, so the expected fractions turn directly into screen
// units.
TEST_P(ImageFillTest, DrawsTheFilledPartOfTheRect) {
    const FillCase& c = GetParam();
    auto* img = image("Fill", canvas("Canvas"), {0, 0}, {200, 100});
    img->type = Image::Type::Filled;
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillClockwise = c.clockwise;
    img->fillAmount = c.amount;
    const auto& commands = draw();
    // Width alone marks an empty case. The return is needed because there is no command to look at
    // afterwards.
    if (c.expected.width == 0) {
        EXPECT_TRUE(commands.empty());
        return;
    }
    ASSERT_EQ(commands.size(), 1u);
    // The rect spans screen x 440..640 and y 910..1010 (y down).
    engine::RectF expected{440 + 200 * c.expected.x, 1010 - 100 * (c.expected.y + c.expected.height),
                           200 * c.expected.width, 100 * c.expected.height};
    // For a radial fill this compares the bounding box of the filled part. A clockwise quarter
    // from the bottom covers the lower left: x is 440, y is 1010 - 100 * (0 + 0.5) = 960, and the
    // size is 100 by 50.
    expectRectNear(commands[0].dst, expected, 1e-3f);
}

using M = Image::FillMethod;
std::string fillName(const ::testing::TestParamInfo<FillCase>& info) {
    // Indexed by the enum's value, so the names must keep the enum's order, and a new fill method
    // needs an entry here.
    static const char* const names[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
    // Several cases share a method, so the index is added to keep the test names unique, as in
    // Radial360_4.
    return std::string(names[int(info.param.method)]) + "_" + std::to_string(info.index);
}
// The two Radial360 quarters from origin 0 differ only in direction and expect mirrored halves of
// the bottom. Amounts of 1 must give the whole rect, and amounts of 0 must draw nothing for
// straight and radial fills alike.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    ::testing::Values(FillCase{M::Horizontal, 0, true, 0.5f, {0, 0, 0.5f, 1}},
                      FillCase{M::Horizontal, 1, true, 0.25f, {0.75f, 0, 0.25f, 1}},
                      FillCase{M::Vertical, 0, true, 0.5f, {0, 0, 1, 0.5f}},
                      FillCase{M::Vertical, 1, true, 0.5f, {0, 0.5f, 1, 0.5f}},
                      FillCase{M::Radial360, 0, true, 0.25f, {0, 0, 0.5f, 0.5f}},
                      FillCase{M::Radial360, 0, false, 0.25f, {0.5f, 0, 0.5f, 0.5f}},
                      FillCase{M::Radial360, 2, true, 0.5f, {0.5f, 0, 0.5f, 1}},
                      FillCase{M::Radial360, 3, true, 1.f, {0, 0, 1, 1}},
                      FillCase{M::Radial180, 0, true, 0.5f, {0, 0, 0.5f, 1}},
                      FillCase{M::Radial180, 1, true, 0.5f, {0, 0.5f, 1, 0.5f}},
                      FillCase{M::Radial90, 0, true, 1.f, {0, 0, 1, 1}},
                      FillCase{M::Horizontal, 0, true, 0.f, {}}, FillCase{M::Radial360, 0, true, 0.f, {}}),
    fillName);

TEST_F(UIRendererTest, FilledSpriteShowsTheMatchingPartOfTheSprite) {
    eng->resources().addMemory("UI/Bar.png", png(40, 10, Color::white()));
    auto* img = image("Bar", canvas("Canvas"), {0, 0}, {200, 50});
    img->setSprite("UI/Bar");
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Horizontal;
    img->fillAmount = 0.5f;
    const auto& commands = draw();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, DrawKind::Image);
    // Half the amount takes half the source, 20 of 40 pixels, along with half the rect, so the
    // sprite is cut and not squeezed.
    expectRectNear(commands[0].src, {0, 0, 20, 10});
    // The full rect runs from x 440 to 640 around the screen centre, and the fill keeps its left
    // half. The top is 960 - 25 = 935.
    expectRectNear(commands[0].dst, {440, 935, 100, 50});

    // A quarter of a radial fill is a fan over a quarter of the rect.
    img->fillMethod = Image::FillMethod::Radial360;
    img->fillAmount = 0.25f;
    // The draw comes first because the next two checks read the record it leaves in the renderer.
    ASSERT_EQ(draw().size(), 1u);
    EXPECT_EQ(renderer.commands()[0].kind, DrawKind::Triangles);
    EXPECT_EQ(renderer.commands()[0].vertexCount, 4u);  // centre, bottom middle, corner, left middle
}

}  // namespace
