/*
 * Builds the glyph data for the numbers 0 to 15 from real fonts and checks the meshes made from
 * it. The data is laid out once by Build; each SetMesh call then picks one or two glyphs, scales
 * them to the font size and replaces the builder's contents.
 */
#include <gtest/gtest.h>

#include "engine/text/text_system.h"
#include "fonts.h"
#include "lib/ui_canvas_kit/text/number_graphic.h"
#include "log_capture.h"

namespace zintra {
namespace {

TEST(NumberMeshData, OneOrTwoGlyphsLaidOutOnceAndScaledToTheFontSize) {
  eng::TextSystem texts(eng::test::PackagedData());
  texts.AddStyle("Interface", {{"Nunito_800ExtraBold.ttf"}, {"NotoSansCJK-Bold.ttc", 2}});
  auto data = NumberMeshData::Build(texts, "Interface", 15);
  ASSERT_EQ(data->Glyphs().size(), 22u) << "ten single digits and two for each of 10 to 15";
  MeshBuilder mb;
  ASSERT_TRUE(data->SetMesh(7, 40, {255, 255, 255, 255}, mb));
  EXPECT_EQ(mb.Poses.Count(), 4);
  float width40 = mb.Poses[1].x - mb.Poses[0].x;
  ASSERT_TRUE(data->SetMesh(15, 80, {91, 70, 54, 255}, mb));
  // Two-digit numbers follow the ten single digits in pairs, so n starts at 10 + 2 * (n - 10).
  EXPECT_EQ(mb.Poses.Count(), 8) << "15 draws entries 20 and 21";
  EXPECT_EQ(mb.Indices.Count(), 12);
  // Sums of a glyph's left and right edges compare the middles without halving.
  EXPECT_GT(mb.Poses[4].x + mb.Poses[5].x, mb.Poses[0].x + mb.Poses[1].x) << "the 5 stands right of the 1";
  ASSERT_TRUE(data->SetMesh(7, 80, {255, 255, 255, 255}, mb));
  EXPECT_NEAR(mb.Poses[1].x - mb.Poses[0].x, 2 * width40, 0.01f);

  eng::test::LogCapture log;
  EXPECT_FALSE(data->SetMesh(16, 40, {}, mb));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("[NumberMeshData] Invalid number: 16"), std::string::npos);
}

}  // namespace
}  // namespace zintra
