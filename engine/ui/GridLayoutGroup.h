#pragma once
// Children in cells of one size, filled row by row (start axis horizontal) or column by column
// from the start corner; the column or row count is fixed by the constraint or, when flexible,
// as many as fit the rect.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
    ORVANTA_COMPONENT(GridLayoutGroup)
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void fields(Fields& f) override;
    Vec2 preferredSize() const override;

protected:
    void placeChildren() override;

private:
    struct Grid {
        int columns = 1, rows = 1;
    };
    // Columns and rows the constraint (or the rect, when flexible) allows for n children.
    Grid cellCounts(int n) const;
};

void to_json(nlohmann::json& j, const GridLayoutGroup::Corner& v);
void from_json(const nlohmann::json& j, GridLayoutGroup::Corner& v);
void to_json(nlohmann::json& j, const GridLayoutGroup::Axis& v);
void from_json(const nlohmann::json& j, GridLayoutGroup::Axis& v);
void to_json(nlohmann::json& j, const GridLayoutGroup::Constraint& v);
void from_json(const nlohmann::json& j, GridLayoutGroup::Constraint& v);

}  // namespace engine
