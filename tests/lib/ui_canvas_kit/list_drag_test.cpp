/*
 * Drives a ListView with simulated finger input, from the press through a fast drag to the glide
 * after release. The fixture builds a view that holds both the ScrollRect and the ListView, wires
 * them to a content rect, and fills the list through a counting factory. The test then checks that
 * the column scrolls and that few cells are made for the distance covered.
 */
#include "lib/ui_canvas_kit/lists/list_view.h"
#include "ui/ui_fixture.h"

namespace zintra {
namespace {

struct Cells final : IListViewItemFactory {
  // Must be set before the list asks for a cell, because CreateNew uses it unchecked.
  eng::Scene* scene = nullptr;
  int created = 0;
  eng::Object& CreateNew(int index, eng::RectTransform& parent) override {
    ++created;
    eng::Object& o = scene->CreateObject(std::to_string(index), &parent.GetObject(), true);
    static_cast<eng::RectTransform&>(o.GetTransform()).SetSize({400, 100});
    return o;
  }
  void Recycle(eng::Object& item, int index) override { item.SetName(std::to_string(index)); }
};

// 500 cells 100 tall in a 400 x 400 view: a finger drags the column up, lets go fast, and it glides.
struct ListDragTest : eng::test::UiTest {
  eng::Object& view = Box("View", root, {0, 0}, {400, 400});
  eng::ScrollRect& scroll = view.Add<eng::ScrollRect>();
  eng::Object& content = Rect("Content", view, {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 10}, false);
  ListView& list = view.Add<ListView>();
  Cells cells;

  ListDragTest() {
    view.Add<eng::Graphic>().SetColor(eng::Color{1, 1, 1, 0});  // takes the drags
    auto& rect = static_cast<eng::RectTransform&>(content.GetTransform());
    // A pivot on the top edge keeps the top in place when the content's height changes. It is
    // written directly, hence the SetDirty.
    rect.pivot = {0.5f, 1};
    rect.SetDirty();
    scroll.SetContent(&rect);
    *static_cast<eng::Ref<eng::ScrollRect>*>(list.Type().FindField("scrollRect")->address(&list)) = scroll;
    *static_cast<eng::Ref<eng::RectTransform>*>(list.Type().FindField("content")->address(&list)) = rect;
    cells.scene = &scene;
    Frame();
    list.Initialize(500, 100, cells);
    Frame();
  }
};

TEST_F(ListDragTest, ADragAndAFlingScrollThroughRecycledCells) {
  ASSERT_EQ(list.GetShownItems().size(), 4u);
  glm::vec2 at{270, 560};
  input.Down(at);
  Frame();
  for (int i = 1; i <= 6; ++i) {  // up 300 pixels in 6 frames: a fast flick
    input.Move(at - glm::vec2(0, 50 * i));
    Frame();
  }
  float dragged = list.GetContentDist();
  EXPECT_GT(dragged, 300) << "the column followed the finger";
  // Released where the last move ended, so any further scrolling comes from the speed of the drag.
  input.Up(at - glm::vec2(0, 300));
  Frame(60);
  EXPECT_GT(list.GetContentDist(), dragged + 200) << "and glided on after the release";
  EXPECT_GT(list.ShownItemMinIndex(), 3);
  // Four cells fill 400 units exactly; a fifth shows when the column stops between two cells.
  EXPECT_LE(list.GetShownItems().size(), 5u);
  EXPECT_LE(cells.created, 6) << "the cells that scrolled away came back for the new indices";
  // The names prove that reused cells were refilled and that they stand in index order.
  for (std::size_t k = 0; k < list.GetShownItems().size(); ++k)
    EXPECT_EQ(list.GetShownItems()[k]->Name(),
              std::to_string(list.ShownItemMinIndex() + static_cast<int>(k)));
}

}  // namespace
}  // namespace zintra
