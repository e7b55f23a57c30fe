/*
 * Runs the text component inside a loop with a text system attached, as a scene would. A test
 * changes a setting or a described field, runs a frame so that layout and meshes catch up, and
 * then reads the quads, the meshes, the log or the drawn pixels. Changes to colour, glyph raise
 * and revealed quads are checked to leave the layout alone or to act only on what is drawn.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/text/text_system.h"
#include "fonts.h"

namespace eng {
namespace {

// Member order matters: the system is attached once it and the loop exist, and as members are
// destroyed in reverse, the attachment ends before either of them goes.
class TextTest : public ::testing::Test {
 protected:
  TextTest() : system(test::PackagedData()) {
    system.AddStyle("Interface", {{"Nunito_800ExtraBold.ttf"}, {"NotoSansCJK-Bold.ttc", 2}});
  }

  // A text in a rectangle of the given size, in a loaded scene.
  Text& Make(std::string value, glm::vec2 size) {
    // The object is filled in before it joins the scene. The local handle ends with this function,
    // so the returned reference relies on the scene keeping the object.
    auto object = Object::Create("Label", true);
    // The cast is valid only because Create was given true, which makes the transform a rectangle.
    static_cast<RectTransform&>(object->GetTransform()).SetSize(size);
    auto& text = object->Add<Text>();
    text.SetValue(std::move(value));
    loop.CreateScene("Screen").Attach(object);
    return text;
  }
  RectTransform& Rect(Text& t) { return static_cast<RectTransform&>(t.GetTransform()); }

  Loop loop;
  TextSystem system;
  Scope attached = system.Attach(loop, nullptr);
};

TEST_F(TextTest, IsDescribedForTemplatesWithNamedEnumerators) {
  const TypeDesc* type = TypeDesc::Find("Text");
  ASSERT_NE(type, nullptr);
  for (const char* field :
       {"text", "style", "fontSize", "color", "alignment", "horizontalOverflow", "bestFit"})
    EXPECT_NE(type->FindField(field), nullptr) << field;
  EXPECT_EQ(EnumFromName<TextAnchor>("LowerRight"), TextAnchor::LowerRight);
}

TEST_F(TextTest, LaysOutInTheLayoutPhaseAndAgainWhenItsBoxChanges) {
  Text& text = Make("A cat in every box of the tower", {1000, 200});
  EXPECT_TRUE(text.Layout().quads.empty()) << "nothing before the frame's layout phase";
  loop.Frame(1.0 / 60);
  // The sentence has 24 letters; its seven blanks make no quads.
  EXPECT_EQ(text.Layout().quads.size(), 24u);
  EXPECT_FALSE(text.Overflows());
  ASSERT_EQ(system.Texts().size(), 1u);

  Rect(text).SetSize({300, 200});
  loop.Frame(1.0 / 60);
  EXPECT_TRUE(text.Overflows()) << "one line no longer fits the width";
  auto setting = text.Type().FindField("horizontalOverflow");
  *static_cast<HorizontalOverflow*>(setting->address(&text)) = HorizontalOverflow::Wrap;
  // Writing through the field's address goes past the component's setters, so this call is what
  // tells it that the value changed.
  setting->changed(&text);
  loop.Frame(1.0 / 60);
  EXPECT_GT(text.Layout().lines.size(), 1u);
  EXPECT_FALSE(text.Overflows());

  text.GetObject().SetActive(false);
  // No frame is run in between: deactivating takes the text off the list at once.
  EXPECT_TRUE(system.Texts().empty()) << "an inactive text is not listed";
}

// A fade writes the colour field every frame, as a tween or an animation does: the glyphs and their
// meshes take the new colour (a colour tag keeps its own, faded with the text), and the layout, with
// its overflow, stays as it was.
TEST_F(TextTest, AFadeThroughTheColourFieldRecoloursTheGlyphsAndKeepsTheLayout) {
  Text& text = Make("<color=#FF0000>Red</color> cats in every box of the tower", {300, 200});
  loop.Frame(1.0 / 60);
  ASSERT_TRUE(text.Overflows());
  // A copy, because the component's own quads are about to be recoloured.
  const std::vector<GlyphQuad> before = text.Layout().quads;
  // Only the letters count: 3 in "Red" and 24 after it. The tag's characters make no quads.
  ASSERT_EQ(before.size(), 27u);

  auto field = text.Type().FindField("color");
  // Two steps show that each fade starts from the tag's own colour: the second expects an alpha of
  // 0.25, not 0.5 times 0.25.
  for (float alpha : {0.5f, 0.25f}) {
    *static_cast<Color*>(field->address(&text)) = Color{0, 0, 1, alpha};
    field->changed(&text);
    loop.Frame(1.0 / 60);
    const auto& quads = text.Layout().quads;
    ASSERT_EQ(quads.size(), before.size());
    EXPECT_EQ(quads[0].color, glm::vec4(1, 0, 0, alpha)) << "the tag's red, faded";
    EXPECT_EQ(quads[3].color, glm::vec4(0, 0, 1, alpha));
    for (std::size_t i = 0; i < quads.size(); ++i) EXPECT_EQ(quads[i].corners, before[i].corners) << i;
    EXPECT_TRUE(text.Overflows());
    ASSERT_FALSE(text.Meshes().empty());
    // The last vertex belongs to the final letter, which is outside the tag and so takes the
    // text's colour.
    EXPECT_EQ(text.Meshes()[0].vertices.back().color, ToColor32({0, 0, 1, alpha})) << "the mesh follows";
  }
  text.SetValue("Blue");
  loop.Frame(1.0 / 60);
  EXPECT_EQ(text.Layout().quads[0].color, glm::vec4(0, 0, 1, 0.25f)) << "a new layout keeps the colour";
}

TEST_F(TextTest, AMissingStyleOrFontIsANamedErrorNotACrash) {
  std::vector<std::string> errors;
  // Removes the sink when the test ends, on a failed assertion too. It is declared after errors,
  // so the sink is gone before the vector it writes to.
  Scope sink([id = AddLogSink([&](LogLevel l, std::string_view line) { errors.emplace_back(line); })] {
    RemoveLogSink(id);
  });
  Text& text = Make("Hello", {400, 100});
  text.SetStyle("Headline");
  loop.Frame(1.0 / 60);
  // The second frame would add another line if the error were logged each time.
  loop.Frame(1.0 / 60);
  EXPECT_TRUE(text.Layout().quads.empty());
  ASSERT_EQ(errors.size(), 1u) << "logged once";
  EXPECT_NE(errors[0].find("Label"), std::string::npos);
  EXPECT_NE(errors[0].find("Headline"), std::string::npos);

  try {
    // The font is loaded when the style is added, so the error comes here and not when a text
    // first uses it.
    system.AddStyle("Broken", {{"NoSuchFont.ttf"}});
    ADD_FAILURE() << "a missing font loaded";
  } catch (const FontError& e) {
    EXPECT_NE(std::string(e.what()).find("NoSuchFont.ttf"), std::string::npos);
  }
}

TEST_F(TextTest, SubmitsItsGlyphsAndShowsOnlyTheRevealedOnes) {
  Renderer& renderer = test::SharedRenderer();
  Text& text = Make("II", {400, 200});
  text.SetFontSize(100);
  auto target = std::make_shared<RenderTarget>(400, 200);
  Camera camera;
  camera.halfHeight = 100;
  camera.target = target;
  camera.clear = Color{0, 0, 0, 0};
  // Runs a whole frame, then looks for ink on the middle row between two x positions. Submit has
  // to follow loop.Frame, which lays the text out, and the pixels can be read only after Render.
  auto inked = [&](int x0, int x1) {
    renderer.BeginFrame();
    loop.Frame(1.0 / 60);
    system.Submit(renderer);
    const Camera* cameras[] = {&camera};
    renderer.Render(cameras);
    Image image = renderer.ReadPixels(*target);
    for (int x = x0; x < x1; ++x)
      if (image.At(x + 200, 100).a > 128) return true;
    return false;
  };
  EXPECT_TRUE(inked(-60, 0) && inked(0, 60));
  // Several frames have been drawn by now, one for each call above, so the count is that of the
  // last frame alone.
  EXPECT_EQ(renderer.Stats().drawCalls, 1);
  text.SetVisibleQuads(1);
  EXPECT_TRUE(inked(-60, 0));
  EXPECT_FALSE(inked(0, 60));
}

// A style's glyph raise lifts the drawn glyphs by its part of the size drawn at, after best fit; the
// layout stays, so the text's box and overflow are the same.
TEST_F(TextTest, AGlyphRaiseLiftsTheMeshesAndKeepsTheLayout) {
  Text& text = Make("Box", {400, 200});
  text.SetFontSize(40);
  loop.Frame(1.0 / 60);
  ASSERT_FALSE(text.Meshes().empty());
  const float before = text.Meshes()[0].vertices[0].position.y;
  const float quadY = text.Layout().quads[0].corners[0].y;
  text.SetGlyphRaise(0.25f);
  loop.Frame(1.0 / 60);
  // The raise is a part of the font size: 0.25 of 40 is 10 units.
  EXPECT_FLOAT_EQ(text.Meshes()[0].vertices[0].position.y, before + 10);
  EXPECT_FLOAT_EQ(text.Layout().quads[0].corners[0].y, quadY);
}

}  // namespace
}  // namespace eng
