#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_groups.h"
#include "ui_fixture.h"

namespace eng::test {
namespace {

struct LayoutTest : UiTest {
  RectTransform& R(Object& o) { return static_cast<RectTransform&>(o.GetTransform()); }
  // A child's edges in its parent's rectangle: left from the parent's left, top from its top.
  glm::vec2 Inset(Object& o) {
    eng::Rect parent = R(*o.Parent()).LocalRect();
    glm::vec3 local = R(o).LocalToWorld() * glm::vec4(R(o).LocalRect().min, 0, 1);
    glm::vec3 corner = R(*o.Parent()).LocalToWorld() * glm::vec4(parent.min.x, parent.max.y, 0, 1);
    return {local.x - corner.x, corner.y - (local.y + R(o).Size().y)};
  }
};

TEST_F(LayoutTest, ARowLinesUpWhatTakesPartAndItsFitterSizesItToThem) {
  Object& row = Box("Row", root, {0, 0}, {10, 80}, false);
  auto& group = row.Add<HorizontalLayoutGroup>();
  group.padding = {20, 30, 0, 0};
  group.spacing = 10;
  row.Add<ContentSizeFitter>().horizontalFit = FitMode::PreferredSize;
  Object& a = Box("A", row, {0, 0}, {100, 40});
  Box("Off", row, {0, 0}, {500, 40}).SetActive(false);
  Box("Ignored", row, {0, 0}, {500, 40}).Add<LayoutIgnore>();
  Object& b = Box("B", row, {0, 0}, {50, 40});
  Frame();
  EXPECT_EQ(R(row).Size().x, 210) << "20 + 100 + 10 + 50 + 30: the inactive and the ignored leave no gap";
  EXPECT_EQ(Inset(a).x, 20);
  EXPECT_EQ(Inset(b).x, 130);
  EXPECT_EQ(Inset(a).y, 0) << "upper left by default";

  // A child that grows is followed in the next pass, with no call.
  R(a).sizeDelta.x = 200;
  R(a).SetDirty();
  Frame();
  EXPECT_EQ(R(row).Size().x, 310);
  EXPECT_EQ(Inset(b).x, 230);
  row.Add<LayoutIgnore>();  // out of any layout above it, it still fits its own content
  Frame();
  EXPECT_EQ(R(row).Size().x, 310);

  // Without the fitter, spare room is left by the alignment: centred, both move right by half of it.
  row.Get<ContentSizeFitter>()->SetEnabled(false);
  R(row).sizeDelta.x = 410;
  R(row).SetDirty();
  group.childAlignment = {0.5f, 0.5f};
  Frame();
  EXPECT_EQ(Inset(a).x, 70);
  EXPECT_EQ(Inset(a).y, 20);
}

TEST_F(LayoutTest, AColumnStacksFromTheTopAndSharesItsRoomWhenItSizesItsChildren) {
  Object& column = Box("Column", root, {0, 0}, {300, 700}, false);
  auto& group = column.Add<VerticalLayoutGroup>();
  group.spacing = 20;
  group.controlWidth = group.controlHeight = true;
  group.expandWidth = group.expandHeight = true;
  Object& first = Box("First", column, {0, 0}, {1, 1});
  first.Add<LayoutElement>().preferredHeight = 100;
  Object& second = Box("Second", column, {0, 0}, {1, 1});
  auto& fixed = second.Add<LayoutElement>();
  fixed.preferredHeight = 200;
  fixed.minWidth = 400;  // wider than the column: it keeps its minimum
  Frame();
  // 700 - 20 of spacing - 300 preferred = 380 spare, split evenly by the expansion.
  EXPECT_EQ(R(first).Size(), glm::vec2(300, 100 + 190));
  EXPECT_EQ(R(second).Size(), glm::vec2(400, 200 + 190));
  EXPECT_EQ(Inset(first).y, 0) << "the first child is on top";
  EXPECT_EQ(Inset(second).y, 290 + 20);

  // Short of room: between min and preferred, in proportion.
  group.expandHeight = false;
  R(column).sizeDelta.y = 170;
  R(column).SetDirty();
  Frame();
  EXPECT_EQ(R(first).Size().y, 50);
  EXPECT_EQ(R(second).Size().y, 100);
}

TEST_F(LayoutTest, AGridFillsRowsOfCellsAndReportsItsHeight) {
  Object& grid = Box("Grid", root, {0, 0}, {400, 10}, false);
  auto& cells = grid.Add<GridLayoutGroup>();
  cells.cellSize = {100, 80};
  cells.spacing = {10, 20};
  cells.padding = {5, 5, 5, 5};
  grid.Add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  std::vector<Object*> items;
  for (const char* name : {"1", "2", "3", "4", "5"}) items.push_back(&Box(name, grid, {0, 0}, {1, 1}));
  struct Case {
    GridConstraint constraint;
    int count;
    float height;
    glm::vec2 fifth;
  };
  const Case cases[] = {
      {GridConstraint::Flexible, 0, 10 + 2 * 80 + 20, {5 + 110, 5 + 100}},  // 3 fit in 390: 3 + 2
      {GridConstraint::FixedColumnCount, 2, 10 + 3 * 80 + 2 * 20, {5, 5 + 200}},
      {GridConstraint::FixedRowCount, 1, 10 + 80, {5 + 440, 5}},
  };
  for (const auto& c : cases) {
    cells.constraint = c.constraint;
    cells.constraintCount = c.count;
    Frame();
    EXPECT_EQ(R(grid).Size().y, c.height) << static_cast<int>(c.constraint);
    EXPECT_EQ(Inset(*items[4]), c.fifth) << static_cast<int>(c.constraint);
    EXPECT_EQ(R(*items[4]).Size(), glm::vec2(100, 80));
  }
}

}  // namespace
}  // namespace eng::test
