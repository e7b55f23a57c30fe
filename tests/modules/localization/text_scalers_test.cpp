/*
 * Checks how text components are fitted to their boxes, styled for a language's font and
 * underlined. The scaler tests build a box with a label under a canvas, run one frame so that the
 * layout happens, and then read the scale and the container size. The style test calls ApplyStyle
 * directly on a text without running a frame. The underline test loads real fonts and compares the
 * returned heights with the lines of the text's own layout.
 */
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/text/text_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/ui_system.h"
#include "modules/localization/font_theme_applier.h"
#include "modules/localization/text_scalers.h"
#include "text/fonts.h"

namespace zintra::loc {
namespace {

class TextScalerTest : public ::testing::Test {
 protected:
  TextScalerTest() { root.Add<eng::Canvas>(); }

  // A container with a text that asks for `preferred` (its layout element speaks for it).
  template <typename Scaler>
  Scaler& Make(glm::vec2 preferred) {
    // The label is a child of the box, and the scaler sits on the box. The text member is
    // overwritten by each call, so it refers to the latest label when a test makes several.
    eng::Object& box = scene.CreateObject("Box", &root, true);
    eng::Object& label = scene.CreateObject("Label", &box, true);
    text = &label.Add<eng::Text>();
    auto& e = label.Add<eng::LayoutElement>();
    e.preferredWidth = preferred.x;
    e.preferredHeight = preferred.y;
    // The field is found by name and its address is cast without a check, so the scaler must have
    // a reflected field called text of type eng::Ref<eng::Text>.
    auto& scaler = box.Add<Scaler>();
    *static_cast<eng::Ref<eng::Text>*>(scaler.Type().FindField("text")->address(&scaler)) = text;
    return scaler;
  }
  eng::RectTransform& Rect(eng::Component& c) { return static_cast<eng::RectTransform&>(c.GetTransform()); }
  void Frame() { loop.Frame(1.0 / 60); }

  // Members are set up in this order: the UI system and the scene need the loop, and the canvas
  // object needs the scene.
  eng::Loop loop;
  eng::UiSystem ui{loop, nullptr};
  eng::Scene& scene = loop.CreateScene("Test");
  eng::Object& root = scene.CreateObject("Canvas", nullptr, true);
  eng::Text* text = nullptr;
};

TEST_F(TextScalerTest, TheFirstScalerKeepsItsBoxInRangeAndShrinksTheTextIntoIt) {
  struct Case {
    // The scale is the smaller room divided by the wish: 600/800 is 0.75 and 180/360 is 0.5. In
    // the last row the box is widened from 40 to 100, its lower limit, while the text keeps a
    // scale of 1.
    glm::vec2 preferred, container;
    float scale;
  } cases[] = {{{800, 100}, {600, 100}, 0.75f},  // too wide: the box stops at 600
               {{300, 360}, {300, 180}, 0.5f},   // too tall
               {{40, 20}, {100, 20}, 1.0f}};     // small texts are never scaled up
  for (const auto& c : cases) {
    auto& scaler = Make<TextScaler>(c.preferred);
    Frame();
    EXPECT_EQ(scaler.ContainerSize(), c.container) << c.preferred.x;
    EXPECT_FLOAT_EQ(scaler.Scale(), c.scale) << c.preferred.x;
    EXPECT_FLOAT_EQ(scaler.PreferredWidth(), c.container.x);
    EXPECT_EQ(Rect(*text).Size(), c.preferred) << "the text keeps its own size and is scaled";
    EXPECT_FLOAT_EQ(text->GetTransform().LocalScale().x, c.scale);
  }
}

TEST_F(TextScalerTest, TheSecondScalerFollowsTheTextUpToItsLargestSize) {
  auto& wide = Make<TextScaler2>({1600, 90});
  Frame();
  // The width stops at 800, so 800/1600 gives 0.5, and the height follows with 90 * 0.5 = 45.
  // Unlike the first scaler, the box shrinks with the text.
  EXPECT_FLOAT_EQ(wide.Scale(), 0.5f);
  EXPECT_EQ(wide.ContainerSize(), glm::vec2(800, 45));

  auto& small = Make<TextScaler2>({300, 60});
  Frame();
  EXPECT_FLOAT_EQ(small.Scale(), 1);
  EXPECT_EQ(small.ContainerSize(), glm::vec2(300, 60));
  small.SetMaxSizeX(150);
  Frame();
  // The text still asks for 300, so the new limit gives 150/300.
  EXPECT_FLOAT_EQ(small.Scale(), 0.5f) << "a new largest width lays the box out again";

  auto& empty = Make<TextScaler2>({0, 50});
  Frame();
  // A width of zero gives a scale of zero and also removes the height of 50, so an empty text
  // leaves no gap.
  EXPECT_FLOAT_EQ(empty.Scale(), 0);
  EXPECT_EQ(empty.ContainerSize(), glm::vec2(0, 0)) << "nothing to show takes no room";
}

TEST(FontThemeApplierTest, AStyleScalesSizesToTheEvenHalfAndSpacingOnce) {
  eng::Loop loop;
  eng::Scene& scene = loop.CreateScene("Test");
  eng::Text& text = scene.CreateObject("Label", nullptr, true).Add<eng::Text>();
  text.SetFontSize(21);
  text.SetBestFitRange(10, 33);
  text.SetLineSpacing(1.2f);
  // Both ends of the best-fit range are scaled along with the size: 10 becomes 15 and 33 becomes
  // 49.5 before rounding. The line spacing is multiplied without rounding, 1.2 * 1.5 = 1.8.
  ApplyStyle({.font = "Interface_KR", .fontSizeMultiplier = 1.5f, .lineSpacingMultiplier = 1.5f}, text);
  EXPECT_FLOAT_EQ(text.FontSize(), 32) << "31.5 goes to the even 32";
  EXPECT_FLOAT_EQ(text.MinSize(), 15);
  EXPECT_FLOAT_EQ(text.MaxSize(), 50) << "49.5 goes to the even 50";
  EXPECT_FLOAT_EQ(text.LineSpacing(), 1.8f);
  // Factors left out count as 1. The style works on the current size of 32 and does not return to
  // the 21 set at the start, so applying a larger factor twice would enlarge the text twice.
  ApplyStyle({.font = "Interface"}, text);
  EXPECT_FLOAT_EQ(text.FontSize(), 32) << "factors of 1 leave the sizes alone";
}

// The underlines of a wrapped text: one under each laid-out line, each a line's height lower.
TEST(UnderlinerTest, OneHeightUnderEachLaidOutLine) {
  eng::Loop loop;
  eng::TextSystem system(eng::test::PackagedData());
  system.AddStyle("Interface", {{"Nunito_800ExtraBold.ttf"}, {"NotoSansCJK-Bold.ttc", 2}});
  auto attached = system.Attach(loop, nullptr);
  auto object = eng::Object::Create("Letter", true);
  auto& rect = static_cast<eng::RectTransform&>(object->GetTransform());
  rect.SetSize({400, 400});
  // A position other than zero shows that the heights are measured in the parent's space and not
  // from the text itself.
  rect.anchoredPosition = {0, 50};
  auto& text = object->Add<eng::Text>();
  text.SetValue("Dear friend,\nthe tower has grown.\nSee you soon.");
  loop.CreateScene("Screen").Attach(object);
  // The second argument is an offset added to each height, here ten units further down.
  auto ys = Underliner::LineHeights(text, -10);
  ASSERT_EQ(ys.size(), 3u) << "the text is laid out at once, before any frame";
  const auto& lines = text.Layout().lines;
  // The height starts at the text's position of 50, goes to the line's top, down by the line's
  // height and then by the offset.
  EXPECT_FLOAT_EQ(ys[0], 50 + lines[0].top - lines[0].height - 10);
  // Heights grow upwards, so each later line must give a smaller value.
  EXPECT_GT(ys[0], ys[1]);
  EXPECT_GT(ys[1], ys[2]);
}

}  // namespace
}  // namespace zintra::loc
