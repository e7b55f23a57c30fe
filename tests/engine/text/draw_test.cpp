/*
 * Draws text through the whole path, from layout and atlas to mesh, camera and renderer, then
 * reads the pixels back. The tests probe single points or rows of the image for coverage and
 * colour, in units with the origin at the centre and y upwards.
 */
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/text/glyph_pages.h"
#include "fonts.h"

namespace eng {
namespace {

// A 400 x 200 target seen by a camera of one unit a pixel, origin at its centre.
struct Drawn {
  Image image;
  Color32 At(float x, float y) const {
    // Image rows count downwards from the top, so y is turned over: (-20, 38) is column 180, row
    // 62.
    return image.At(static_cast<int>(x + 200), static_cast<int>(100 - y));
  }
};

Drawn Draw(std::string_view text, TextSettings s, int quadLimit = -1) {
  Renderer* renderer = &test::SharedRenderer();
  // The atlas, pages and layouter are static, so later calls reuse the glyphs of earlier ones. The
  // renderer gets pointers to the local mesh and camera, so both must live until Render returns.
  static GlyphAtlas atlas(512);
  static GlyphPages pages(atlas);
  static TextLayouter layouter(atlas);
  TextLayout layout;
  layouter.Layout(test::InterfaceFonts(), text, s, layout);
  // Layout may add glyphs to the atlas, so the pages are synced after it and before their texture
  // is drawn with.
  pages.Sync();
  Mesh mesh;
  AppendTextQuads(layout, 0, quadLimit, mesh);
  auto target = std::make_shared<RenderTarget>(400, 200);
  Camera camera;
  camera.halfHeight = 100;
  camera.target = target;
  camera.clear = Color{0, 0, 0, 0};
  renderer->BeginFrame();
  DrawItem item;
  item.mesh = &mesh;
  item.texture = pages.Page(0).get();
  item.material = GlyphPages::Material().get();
  renderer->Submit(item);
  const Camera* cameras[] = {&camera};
  renderer->Render(cameras);
  return {renderer->ReadPixels(*target)};
}

TEST(TextDrawing, GlyphsDrawUprightInTheirColourWithCleanEdges) {
  TextSettings s;
  s.size = 120;
  s.color = {0.2f, 0.4f, 1, 1};
  Drawn t = Draw("T", s);
  Color32 bar = t.At(-20, 38), stem = t.At(0, -20), beside = t.At(-20, -20), far = t.At(150, 80);
  EXPECT_GT(bar.a, 250);
  EXPECT_GT(stem.a, 250);
  EXPECT_EQ(beside.a, 0) << "the bar is at the top: the atlas is not upside down";
  EXPECT_EQ(far.a, 0);
  EXPECT_NEAR(stem.b, 255, 2);
  // The expected channels are the text colour times 255: 0.2 gives 51 and 1 gives 255.
  EXPECT_NEAR(stem.r, 51, 2);
  // Across the stem's edge coverage rises through a few pixels, not in one step or a blur.
  int partial = 0;
  // Walks from the empty area beside the stem into it, so that just one edge is crossed.
  for (int x = -40; x <= 0; ++x) {
    int a = t.At(static_cast<float>(x), -20).a;
    partial += a > 10 && a < 245;
  }
  EXPECT_GE(partial, 1);
  EXPECT_LE(partial, 3);
}

TEST(TextDrawing, AQuadLimitShowsOnlyTheFirstCharacters) {
  TextSettings s;
  s.size = 100;
  // The two letters are centred as a pair, so one stands on each side of x = 0.
  Drawn all = Draw("II", s), first = Draw("II", s, 1);
  auto inked = [](const Drawn& d, float x0, float x1) {
    for (float x = x0; x < x1; x += 1)
      if (d.At(x, 0).a > 128) return true;
    return false;
  };
  EXPECT_TRUE(inked(all, -60, 0) && inked(all, 0, 60));
  EXPECT_TRUE(inked(first, -60, 0));
  EXPECT_FALSE(inked(first, 0, 60));
}

}  // namespace
}  // namespace eng
