/*
 * Lays out the group's children in equal cells and reports the room those cells need. cellCounts
 * turns the constraint, or the rect when flexible, into columns and rows; preferredSize multiplies
 * them out, while placeChildren trims them to the cells in use, aligns that block and walks the
 * children in order. Corner and axis change only the index arithmetic, so the sibling order
 * decides who gets which cell.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/EnumJson.h"

namespace engine {
namespace {
using G = GridLayoutGroup;
// These names are what the JSON converters below read and write, so renaming one changes the data
// format.
constexpr std::pair<G::Corner, const char*> kCornerNames[] = {{G::Corner::UpperLeft, "UpperLeft"},
                                                              {G::Corner::UpperRight, "UpperRight"},
                                                              {G::Corner::LowerLeft, "LowerLeft"},
                                                              {G::Corner::LowerRight, "LowerRight"}};
constexpr std::pair<G::Axis, const char*> kAxisNames[] = {{G::Axis::Horizontal, "Horizontal"},
                                                          {G::Axis::Vertical, "Vertical"}};
constexpr std::pair<G::Constraint, const char*> kConstraintNames[] = {{G::Constraint::Flexible, "Flexible"},
                                                                      {G::Constraint::FixedColumnCount, "FixedColumnCount"},
                                                                      {G::Constraint::FixedRowCount, "FixedRowCount"}};

// Rounds up: 7 children in lines of 3 give (7 + 2) / 3 = 3 lines. A divisor of zero or less gives
// 0.
int ceilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }
}  // namespace

void to_json(nlohmann::json& j, const G::Corner& v) { enumToJson(j, v, kCornerNames); }
void from_json(const nlohmann::json& j, G::Corner& v) { enumFromJson(j, v, kCornerNames); }
void to_json(nlohmann::json& j, const G::Axis& v) { enumToJson(j, v, kAxisNames); }
void from_json(const nlohmann::json& j, G::Axis& v) { enumFromJson(j, v, kAxisNames); }
void to_json(nlohmann::json& j, const G::Constraint& v) { enumToJson(j, v, kConstraintNames); }
void from_json(const nlohmann::json& j, G::Constraint& v) { enumFromJson(j, v, kConstraintNames); }

void GridLayoutGroup::fields(Fields& f) {
    LayoutGroup::fields(f);
    f("cellSize", cellSize)("spacing", spacing)("startCorner", startCorner)("startAxis", startAxis)(
        "constraint", constraint)("constraintCount", constraintCount);
}

// Never returns less than one column or row, even for no children or a constraintCount below 1, so
// later divisions by a line length are valid.
GridLayoutGroup::Grid GridLayoutGroup::cellCounts(int n) const {
    int count = std::max(1, constraintCount);
    switch (constraint) {
    case Constraint::FixedColumnCount:
        return {count, std::max(1, ceilDiv(n, count))};
    case Constraint::FixedRowCount:
        return {std::max(1, ceilDiv(n, count)), count};
    case Constraint::Flexible:
        break;
    }
    // The small allowance keeps a rect sized exactly for k cells from fitting only k-1.
    auto fitting = [](float room, float cell, float gap) {
        // With room 320, cell 100 and gap 10 this is 330 / 110 = 3, because the last cell needs no
        // gap after it. A cell plus gap of zero or less yields one cell instead of a bad division.
        return cell + gap > 0 ? std::max(1, int(std::floor((room + gap + 0.001f) / (cell + gap)))) : 1;
    };
    Vec2 inner = innerSize();
    Grid g{fitting(inner.x, cellSize.x, spacing.x), fitting(inner.y, cellSize.y, spacing.y)};
    // Only the count along the start axis comes from the rect. The other follows from n, so the
    // grid may grow past the rect in that direction.
    if (startAxis == Axis::Horizontal)
        g.rows = std::max(1, ceilDiv(n, g.columns));
    else
        g.columns = std::max(1, ceilDiv(n, g.rows));
    return g;
}

Vec2 GridLayoutGroup::preferredSize() const {
    Grid g = cellCounts(int(layoutChildren().size()));
    return {padding.left + padding.right + g.columns * cellSize.x + (g.columns - 1) * spacing.x,
            padding.top + padding.bottom + g.rows * cellSize.y + (g.rows - 1) * spacing.y};
}

void GridLayoutGroup::placeChildren() {
    auto children = layoutChildren();
    int n = int(children.size());
    if (n == 0) return;
    Grid g = cellCounts(n);
    bool horizontal = startAxis == Axis::Horizontal;
    int perLine = horizontal ? g.columns : g.rows;
    // Only the cells in use count when the content is aligned.
    int usedColumns = horizontal ? std::min(g.columns, n) : std::min(g.columns, ceilDiv(n, perLine));
    // With 3 fixed columns, a vertical start axis and 4 children, perLine is 2 rows and only 2
    // columns are used; the empty third one doesn't shift the aligned block.
    int usedRows = horizontal ? std::min(g.rows, ceilDiv(n, perLine)) : std::min(g.rows, n);
    Vec2 start{startOffset(0, usedColumns * cellSize.x + (usedColumns - 1) * spacing.x),
               startOffset(1, usedRows * cellSize.y + (usedRows - 1) * spacing.y)};
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int column = horizontal ? i % perLine : i / perLine;
        int row = horizontal ? i / perLine : i % perLine;
        // Mirrors within the used cells, so of 3 used columns, column 0 becomes 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        setChildAlongAxis(*children[size_t(i)], 0, start.x + (cellSize.x + spacing.x) * float(column), cellSize.x);
        setChildAlongAxis(*children[size_t(i)], 1, start.y + (cellSize.y + spacing.y) * float(row), cellSize.y);
    }
}

}  // namespace engine
