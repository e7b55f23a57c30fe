/*
 * Lays children out in equal cells by counting columns first and deriving rows from them. The
 * horizontal calculation collects the children that the later steps count, and the vertical one
 * needs the width already placed, because a flexible grid's column count comes from its current
 * width. Arrange then places one axis at a time.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace eng {
namespace {
const RegisterType<GridLayoutGroup> grid;
const RegisterEnum<GridConstraint> constraints({{"Flexible", GridConstraint::Flexible},
                                                {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                                {"FixedRowCount", GridConstraint::FixedRowCount}});

// Rounds up, so a part-filled row still counts: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) {
  return b > 0 ? (a + b - 1) / b : a;
}
}  // namespace

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& t) {
  t.Base<LayoutGroup>()
      .Field<&GridLayoutGroup::cellSize>("cellSize")
      .Field<&GridLayoutGroup::spacing>("spacing")
      .Field<&GridLayoutGroup::constraint>("constraint")
      .Field<&GridLayoutGroup::constraintCount>("constraintCount");
}

int GridLayoutGroup::Columns() const {
  int n = static_cast<int>(_children.size()), count = std::max(1, constraintCount);
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      return count;
    case GridConstraint::FixedRowCount:
      return std::max(1, CeilDiv(n, count));
    case GridConstraint::Flexible:
      break;
  }
  // One spacing is added because n cells have n - 1 gaps: 320 of room with cells of 100 and
  // spacing 10 gives 330 / 110 = 3 columns. The small term keeps rounding error from losing an
  // exact fit.
  float room = OwnSize().x - Padding(0) + spacing.x;
  return std::max(1, static_cast<int>(std::floor((room + 1e-3f) / (cellSize.x + spacing.x))));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  CollectChildren();
  int n = static_cast<int>(_children.size());
  // A flexible grid prefers a near-square: 10 children ask for 4 columns and accept 1.
  int preferred =
      constraint == GridConstraint::Flexible ? static_cast<int>(std::ceil(std::sqrt(n))) : Columns();
  int least = constraint == GridConstraint::Flexible ? 1 : preferred;
  auto width = [&](int columns) {
    return Padding(0) + columns * cellSize.x + std::max(0, columns - 1) * spacing.x;
  };
  _size[0] = {width(std::min(least, std::max(n, 1))), width(std::min(preferred, std::max(n, 1))), 0};
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int rows = CeilDiv(static_cast<int>(_children.size()), Columns());
  float height = Padding(1) + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
  _size[1] = {height, height, 0};
}

void GridLayoutGroup::Arrange(int axis) {
  auto i = static_cast<glm::length_t>(axis);
  // Capped at the child count, so 2 children in a grid of 5 columns are aligned as 2 cells, not 5.
  int n = static_cast<int>(_children.size()), columns = std::min(Columns(), std::max(n, 1));
  int lines = axis == 0 ? columns : CeilDiv(n, columns);
  float used = lines * cellSize[i] + std::max(0, lines - 1) * spacing[i];
  float start = Lead(axis) + (OwnSize()[i] - Padding(axis) - used) * Share(axis);
  for (int k = 0; k < n; ++k) {
    int line = axis == 0 ? k % columns : k / columns;
    Place(*_children[static_cast<std::size_t>(k)], axis, start + line * (cellSize[i] + spacing[i]),
          cellSize[i]);
  }
}

}  // namespace eng
