/*
 * Builds layout groups from JSON templates and checks where their children end up. The helper
 * group() writes a template, stores it in memory and instantiates it under a new canvas; placed()
 * then turns each child's rectangle into the top-left, y-down form in which the expected values
 * are written. Fresh groups are checked without running a frame, while changes to a living group
 * are checked after one.
 */
#include <nlohmann/json.hpp>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "tests/engine/InputTestKit.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using nlohmann::json;

class LayoutTest : public input_test::UiTest {
public:
    // A 400x300 group from a template, children named 0, 1, .. with the given sizes.
    GameObject* group(const json& component, const std::vector<Vec2>& childSizes, Vec2 size = {400, 300}) {
        // An explicit array, since a default json value is null and a group without children would
        // otherwise get null instead of an empty list.
        json children = json::array();
        for (size_t i = 0; i < childSizes.size(); ++i)
            children.push_back({{"name", std::to_string(i)}, {"rect", {{"size", childSizes[i]}}}});
        json tpl = {{"name", "Group"}, {"rect", {{"size", size}}}, {"components", {component}}, {"children", children}};
        // Each call reuses the same resource name, so the template must be instantiated before the
        // next call puts another in its place.
        eng->resources().addMemory("Test/Group", tpl.dump());
        return eng->Instantiate("Test/Group", canvas());
    }
    // A child's rect measured from the group's top-left corner, y down, as layouts place them.
    static Rect placed(const GameObject& child) {
        const auto& parent = child.parent()->rectTransform();
        Rect p = parent.rect();
        Rect c = child.rectTransform().rect();
        Vec2 at = child.rectTransform().localPosition();
        // Local space is y-up, so y is the distance from the parent's top edge down to the
        // child's. With a parent rect of {-200, -150, 400, 300} and a 100x50 child centred at
        // {-140, 105}, x is -140 - 50 + 200 = 10 and y is 150 - 130 = 20.
        return {at.x + c.x - p.x, (p.y + p.height) - (at.y + c.y + c.height), c.width, c.height};
    }
};

// The tolerance is needed because some expected values are thirds rounded to three decimals, such
// as 113.333.
void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST_F(LayoutTest, GroupsPlaceChildrenWhereExpected) {
    const Vec2 c{100, 50};
    struct Case {
        const char* name;
        json component;
        std::vector<Vec2> children;
        // In child order, not in order of position: the grid from the lower right lists its first
        // child at {100, 50} and its third at {100, 0}, one row up.
        std::vector<Rect> expected;
        Vec2 size{400, 300};
    };
    // Centred row: 100 + 10 + 100 = 210 of 400 leaves 190, so it starts at 95. Controlled row: 400
    // less 20 padding and 40 spacing leaves 340, or 113.333 for each child. Expanded slots are 200
    // wide with a 100 wide child in the middle, hence 50 and 250. In the column grid a height of
    // 120 fits two rows of 50, so five cells need three columns. The last grid allows four columns
    // but uses two, so it centres 200 of 400 and stretches the 30x30 children to the cell size.
    std::vector<Case> cases = {
        {"row with padding and spacing",
         {{"type", "HorizontalLayoutGroup"}, {"padding", {{"left", 10}, {"top", 20}}}, {"spacing", 5}},
         {c, c, c},
         {{10, 20, 100, 50}, {115, 20, 100, 50}, {220, 20, 100, 50}}},
        {"row centred",
         {{"type", "HorizontalLayoutGroup"}, {"spacing", 10}, {"childAlignment", "MiddleCenter"}},
         {c, c},
         {{95, 125, 100, 50}, {205, 125, 100, 50}}},
        {"row lower right",
         {{"type", "HorizontalLayoutGroup"}, {"spacing", 10}, {"childAlignment", "LowerRight"}},
         {c, c},
         {{190, 250, 100, 50}, {300, 250, 100, 50}}},
        {"row controlling and expanding both axes",
         {{"type", "HorizontalLayoutGroup"},
          {"padding", {{"left", 10}, {"right", 10}, {"top", 10}, {"bottom", 10}}},
          {"spacing", 20},
          {"childControlWidth", true},
          {"childControlHeight", true},
          {"childForceExpandWidth", true},
          {"childForceExpandHeight", true}},
         {c, c, c},
         {{10, 10, 113.333f, 280}, {143.333f, 10, 113.333f, 280}, {276.667f, 10, 113.333f, 280}}},
        {"row expanding slots, children keep their size",
         {{"type", "HorizontalLayoutGroup"}, {"childForceExpandWidth", true}, {"childAlignment", "MiddleCenter"}},
         {c, c},
         {{50, 125, 100, 50}, {250, 125, 100, 50}}},
        {"column of mixed sizes",
         {{"type", "VerticalLayoutGroup"}, {"spacing", 10}, {"padding", {{"top", 5}}}, {"childAlignment", "UpperCenter"}},
         {{100, 50}, {200, 30}, {50, 40}},
         {{150, 5, 100, 50}, {100, 65, 200, 30}, {175, 105, 50, 40}}},
        {"grid by rows from the upper left",
         {{"type", "GridLayoutGroup"},
          {"cellSize", {100, 50}},
          {"spacing", {10, 5}},
          {"padding", {{"left", 10}, {"top", 10}}},
          {"constraint", "FixedColumnCount"},
          {"constraintCount", 3}},
         {c, c, c, c, c},
         {{10, 10, 100, 50}, {120, 10, 100, 50}, {230, 10, 100, 50}, {10, 65, 100, 50}, {120, 65, 100, 50}}},
        {"grid from the lower right",
         {{"type", "GridLayoutGroup"},
          {"cellSize", {100, 50}},
          {"startCorner", "LowerRight"},
          {"constraint", "FixedColumnCount"},
          {"constraintCount", 2}},
         {c, c, c},
         {{100, 50, 100, 50}, {0, 50, 100, 50}, {100, 0, 100, 50}}},
        {"grid by columns, as many rows as fit",
         {{"type", "GridLayoutGroup"}, {"cellSize", {100, 50}}, {"startAxis", "Vertical"}},
         {c, c, c, c, c},
         {{0, 0, 100, 50}, {0, 50, 100, 50}, {100, 0, 100, 50}, {100, 50, 100, 50}, {200, 0, 100, 50}},
         {400, 120}},
        {"grid centred on the cells in use",
         {{"type", "GridLayoutGroup"},
          {"cellSize", {100, 50}},
          {"childAlignment", "MiddleCenter"},
          {"constraint", "FixedColumnCount"},
          {"constraintCount", 4}},
         {{30, 30}, {30, 30}},
         {{100, 125, 100, 50}, {200, 125, 100, 50}}},
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        GameObject* g = group(row.component, row.children, row.size);
        // Stops here on a wrong count, because the loop below asks for a child at each expected
        // index.
        ASSERT_EQ(g->childCount(), row.expected.size());
        // No frame has run since group(), so new children must be in place without waiting for
        // LateUpdate.
        for (size_t i = 0; i < row.expected.size(); ++i) expectNear(placed(*g->child(i)), row.expected[i]);
        // Each row got its own canvas from group(), so the canvas is destroyed along with its
        // group before the next row.
        eng->Destroy(g->parent());
        frame();
    }
}

TEST_F(LayoutTest, InactiveChildrenTakeNoRoomAndLaterChangesFollowInLateUpdate) {
    GameObject* g = group({{"type", "VerticalLayoutGroup"}}, {{100, 50}, {100, 50}, {100, 50}});
    g->child(1)->SetActive(false);
    frame();
    // Only the first child, 50 high, is left above the third, which moves up from 100 to 50.
    expectNear(placed(*g->child(2)), {0, 50, 100, 50});
    g->child(1)->SetActive(true);
    // Nothing asks for a new layout here; the group has to notice both the returning child and the
    // new height by itself. The offsets become 80 and 80 + 50 = 130.
    g->child(0)->rectTransform().sizeDelta = {100, 80};
    frame();
    expectNear(placed(*g->child(1)), {0, 80, 100, 50});
    expectNear(placed(*g->child(2)), {0, 130, 100, 50});
}

TEST_F(LayoutTest, SizeFitterGrowsTheListFromItsPivot) {
    GameObject* g = group({{"type", "VerticalLayoutGroup"}, {"spacing", 10}, {"padding", {{"top", 5}, {"bottom", 5}}}},
                          {{100, 50}, {100, 50}, {100, 50}});
    auto& t = g->rectTransform();
    t.pivot = {0.5f, 1};
    // Read after the pivot is set, so that the later comparison sees only what the fitter does to
    // the rectangle.
    float top = t.worldRect().y + t.worldRect().height;
    g->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::Fit::PreferredSize;
    g->GetComponent<engine::VerticalLayoutGroup>()->layoutNow();
    // Padding, three children and two gaps make 180, less than the template's 300, so here the
    // group shrinks, and its bottom edge is the one that moves.
    EXPECT_FLOAT_EQ(t.size().y, 5 + 50 * 3 + 20 + 5);
    // Only the vertical fit was set, so the width stays as the template gave it.
    EXPECT_FLOAT_EQ(t.size().x, 400);
    EXPECT_FLOAT_EQ(t.worldRect().y + t.worldRect().height, top);
    expectNear(placed(*g->child(2)), {0, 125, 100, 50});
}

TEST_F(LayoutTest, UnknownNameInATemplateKeepsTheDefaultAndIsLogged) {
    // Must be in place before group(), because the bad name is read while the template is
    // instantiated.
    testing_support::LogCapture logs;
    GameObject* g = group({{"type", "GridLayoutGroup"}, {"startCorner", "sideways"}}, {});
    EXPECT_EQ(g->GetComponent<engine::GridLayoutGroup>()->startCorner, engine::GridLayoutGroup::Corner::UpperLeft);
    EXPECT_TRUE(logs.contains("startCorner"));
}

}  // namespace
