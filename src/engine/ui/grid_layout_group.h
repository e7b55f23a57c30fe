// Cells of one size for a group's children.
#pragma once
#include "engine/ui/layout_groups.h"

namespace eng {

enum class GridConstraint : std::uint8_t { Flexible, FixedColumnCount, FixedRowCount };

// Cells of one size, filled row by row from the upper left.
class GridLayoutGroup final : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<GridLayoutGroup>& t);
  glm::vec2 cellSize{100}, spacing{0};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { Arrange(0); }
  void SetLayoutVertical() override { Arrange(1); }

 private:
  int Columns() const;  // for the current width
  void Arrange(int axis);
};

}  // namespace eng
