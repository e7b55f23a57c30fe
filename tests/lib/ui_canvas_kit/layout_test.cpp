/*
 * Runs the layout boxes in a real loop and canvas, and checks the sizes they give themselves and
 * the places they give their children. A test builds a box with children of known preferred size,
 * writes the box's fields by name, runs a frame so that layout happens, and then reads the
 * RectTransforms. Nothing may be read before that frame, since sizes and positions are only worked
 * out there.
 */
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/ui_system.h"
#include "lib/ui_canvas_kit/widgets/layout_boxes.h"

namespace zintra {
namespace {

class LayoutBoxTest : public ::testing::Test {
 protected:
  LayoutBoxTest() { root.Add<eng::Canvas>(); }
  eng::Object& Child(eng::Object& parent, float preferredWidth, float preferredHeight = 40) {
    eng::Object& o = scene.CreateObject("Child", &parent, true);
    auto& e = o.Add<eng::LayoutElement>();
    e.preferredWidth = preferredWidth;
    e.preferredHeight = preferredHeight;
    return o;
  }
  eng::RectTransform& Rect(eng::Object& o) { return static_cast<eng::RectTransform&>(o.GetTransform()); }
  // The left edge of a child, from the parent's left edge.
  float Left(eng::Object& child, eng::Object& parent) {
    // Adding half the parent's width turns an offset from the parent's centre into one from its
    // left edge, so this holds for children anchored in the middle. The child's scale is not taken
    // into account.
    eng::RectTransform& c = Rect(child);
    return c.anchoredPosition.x - c.pivot.x * c.sizeDelta.x + Rect(parent).sizeDelta.x / 2;
  }
  // Looks the field up by name and writes straight to its memory, so no setter runs. T must be the
  // field's declared type, because the cast is unchecked.
  template <typename T, typename V>
  void Set(eng::Component& c, const char* field, V value) {
    *static_cast<T*>(c.Type().FindField(field)->address(&c)) = value;
  }
  void Frame() { loop.Frame(1.0 / 60); }

  // The order of these members matters: the UI system and the scene need the loop, and the root
  // needs the scene.
  eng::Loop loop;
  eng::UiSystem ui{loop, nullptr};
  eng::Scene& scene = loop.CreateScene("Test");
  eng::Object& root = scene.CreateObject("Canvas", nullptr, true);
};

TEST_F(LayoutBoxTest, ARowSizesItselfAndCentresUnderAMinimum) {
  eng::Object& row = scene.CreateObject("Row", &root, true);
  auto& layout = row.Add<UILayoutHorizontal>();
  Set<PaddingPair>(layout, "padding", PaddingPair{20, 30});
  Set<int>(layout, "spacing", 10);
  eng::Object& a = Child(row, 100);
  eng::Object& hidden = Child(row, 500);
  hidden.SetActive(false);  // leaves no gap
  eng::Object& b = Child(row, 50);
  Frame();
  // 20 + 100 + 10 + 50 + 30; the inactive child adds neither its 500 nor a second spacing.
  EXPECT_FLOAT_EQ(Rect(row).Size().x, 210);
  EXPECT_FLOAT_EQ(Left(a, row), 20);
  EXPECT_FLOAT_EQ(Left(b, row), 130);

  Set<float>(layout, "minWidth", 300.0f);
  // The raw write to minWidth told nobody, so the row has to be marked by hand.
  eng::Layout::MarkForRebuild(Rect(row));
  Frame();
  EXPECT_FLOAT_EQ(Rect(row).Size().x, 300);
  // The 90 spare units are split evenly: 45 + 20 of padding.
  EXPECT_FLOAT_EQ(Left(a, row), 65);
}

TEST_F(LayoutBoxTest, AColumnPutsItsFirstChildOnTop) {
  eng::Object& column = scene.CreateObject("Column", &root, true);
  column.Add<UILayoutVertical>();
  eng::Object& first = Child(column, 10, 40);
  eng::Object& second = Child(column, 10, 60);
  Frame();
  EXPECT_FLOAT_EQ(Rect(column).Size().y, 100);
  EXPECT_GT(Rect(first).anchoredPosition.y, Rect(second).anchoredPosition.y);
}

TEST_F(LayoutBoxTest, PaddingBoxesScaleTheirContent) {
  for (bool oneAxis : {false, true}) {
    eng::Object& box = scene.CreateObject("Box", &root, true);
    eng::Object& content = Child(box, 200);
    Rect(content).SetLocalScale(glm::vec3(0.5f));
    if (oneAxis) {
      auto& p = box.Add<UIContentPaddingHorizontal>();
      p.SetContent(&Rect(content));
      Set<PaddingPair>(p, "padding", PaddingPair{10, 10});
    } else {
      auto& p = box.Add<UIContentPadding>();
      p.SetContent(&Rect(content));
      Set<PaddingPair>(p, "horizontalPadding", PaddingPair{10, 10});
    }
    Frame();
    // Both boxes count the content at its scaled width, 200 * 0.5 + 10 + 10. They differ in the
    // content's own size: the one-axis box sets it to 100, the other leaves it at 200.
    EXPECT_FLOAT_EQ(Rect(box).Size().x, 120) << oneAxis;
    EXPECT_FLOAT_EQ(Rect(content).Size().x, oneAxis ? 100 : 200) << oneAxis;
  }
}

TEST_F(LayoutBoxTest, APreferredWidthSpeaksOverAnImage) {
  eng::Object& row = scene.CreateObject("Row", &root, true);
  row.Add<UILayoutHorizontal>();
  eng::Object& child = scene.CreateObject("Picture", &row, true);
  child.Add<eng::SpriteImage>();  // speaks at priority 0
  auto& forced = child.Add<UIPreferredWidth>();
  Set<float>(forced, "value", 70.0f);
  forced.SetEnabled(false);
  forced.SetEnabled(true);
  Frame();
  EXPECT_FLOAT_EQ(Rect(row).Size().x, 70);
}

}  // namespace
}  // namespace zintra
