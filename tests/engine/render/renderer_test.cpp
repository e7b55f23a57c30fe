/*
 * Checks the renderer by drawing flat quads and reading single pixels back. The usual path is to
 * build meshes, fill DrawItems, Submit them, call Draw and compare the pixel at a world point with
 * a colour. Submitted items stay queued across Draw calls until BeginFrame, which the fixture runs
 * before each test and some tests run again to start from an empty queue. A DrawItem points at its
 * mesh, texture and material without owning them, so they must live until the last Draw that uses
 * them.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_mesh.h"
#include "render_fixture.h"

namespace eng::test {
namespace {

// kNone equals the fixture camera's clear colour, so finding it means that nothing was drawn at
// that point.
constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kNone{0, 0, 0, 0};

TEST_F(RenderTest, OpensAnOpenGlEs3Context) {
  EXPECT_NE(renderer->Description().find("OpenGL ES 3"), std::string::npos) << renderer->Description();
}

TEST_F(RenderTest, DrawsWhereTheCameraLooksAndMergesLikeDraws) {
  renderer->Submit(Item(Quad({-9, -16}, {0, 0}, kRed)));
  renderer->Submit(Item(Quad({2, 2}, {4, 4}), Color{0, 1, 0, 1}));
  Image image = Draw();
  EXPECT_EQ(At(image, {-5, -5}), kRed);
  EXPECT_EQ(At(image, {3, 3}), kGreen);
  EXPECT_EQ(At(image, {5, -5}), kNone);
  EXPECT_EQ(renderer->Stats().drawCalls, 1);  // same texture and material: one call

  // No Submit is needed here because the queue survives the first Draw. The quad from (2, 2) to
  // (4, 4) now spans (-1, -1) to (1, 1) around the camera, which covers the sample at (0.5, 0.5).
  camera.position = {3, 3};  // now the green quad sits at the centre
  EXPECT_EQ(At(Draw(), {0.5f, 0.5f}), kGreen);
}

TEST_F(RenderTest, SortsByLayerThenOrderThenSubmission) {
  // The three quads cover the same area, so the pixel at (2, 2) shows whichever was drawn last.
  auto& a = Quad({0, 0}, {4, 4}, kRed);
  auto& b = Quad({0, 0}, {4, 4}, kGreen);
  auto& c = Quad({0, 0}, {4, 4}, kBlue);
  struct Case {
    std::int16_t layerA, layerB, layerC;
    int orderA, orderB, orderC;
    Color32 top;
  } cases[] = {
      {0, 0, 0, 0, 0, 0, kBlue},  // submission order
      {0, 0, 0, 5, 0, 0, kRed},   // order beats submission
      {1, 0, 0, 0, 9, 9, kRed},   // layer beats order
      {0, 0, 0, 1, 1, 0, kGreen},
  };
  // In the last case c has order 0 and goes underneath; a and b tie at order 1, so b wins by being
  // submitted later.
  for (const auto& k : cases) {
    renderer->BeginFrame();
    DrawItem ia = Item(a), ib = Item(b), ic = Item(c);
    ia.sortingLayer = k.layerA, ib.sortingLayer = k.layerB, ic.sortingLayer = k.layerC;
    ia.order = k.orderA, ib.order = k.orderB, ic.order = k.orderC;
    renderer->Submit(ia);
    renderer->Submit(ib);
    renderer->Submit(ic);
    EXPECT_EQ(At(Draw(), {2, 2}), k.top);
  }
}

TEST_F(RenderTest, BatchesBreakOnlyWhereTextureOrMaterialChange) {
  auto t1 = Texture::White();
  auto t2 = Texture::Create(1, 1);
  auto additive = Material::Additive();
  auto& q = Quad({0, 0}, {1, 1});
  auto submit = [&](const Texture* t, const Material* m, int order) {
    DrawItem d = Item(q);
    d.texture = t, d.material = m, d.order = order;
    renderer->Submit(d);
  };
  // Interleaved textures at one order: four calls; sorted apart by order: two.
  submit(t1.get(), nullptr, 0), submit(t2.get(), nullptr, 0), submit(t1.get(), nullptr, 0),
      submit(t2.get(), nullptr, 0);
  Draw();
  EXPECT_EQ(renderer->Stats().drawCalls, 4);
  // Empties the queue; otherwise the four items above would be drawn and counted again. With t2 at
  // order 1 the sorted run is t1, t1, t2, t2, which makes two batches.
  renderer->BeginFrame();
  submit(t1.get(), nullptr, 0), submit(t2.get(), nullptr, 1), submit(t1.get(), nullptr, 0),
      submit(t2.get(), nullptr, 1);
  Draw();
  EXPECT_EQ(renderer->Stats().drawCalls, 2);
  renderer->BeginFrame();
  // The texture is the same for both items, so the second call comes from the material change
  // alone.
  submit(t1.get(), nullptr, 0), submit(t1.get(), additive.get(), 0);
  Draw();
  EXPECT_EQ(renderer->Stats().drawCalls, 2);
}

TEST_F(RenderTest, CullingMaskPicksLayers) {
  DrawItem d = Item(Quad({0, 0}, {2, 2}, kRed));
  // This is the layer that cullingMask tests bit by bit; it is separate from sortingLayer, which
  // decides drawing order. The one queued item is drawn under both masks below.
  d.layer = 5;
  renderer->Submit(d);
  camera.cullingMask = ~(1u << 5);
  EXPECT_EQ(At(Draw(), {1, 1}), kNone);
  camera.cullingMask = 1u << 5;
  EXPECT_EQ(At(Draw(), {1, 1}), kRed);
}

TEST_F(RenderTest, MasksClipTheirItemsAndNest) {
  // Mask A keeps x < 0; mask B inside A keeps y < 0 as well.
  MaskId a = renderer->AddMask(Item(Quad({-9, -16}, {0, 16})));
  // B's own quad spans the full width, so only its parent A can keep green out of x > 0. The
  // sample at (4, -4) lies inside B but outside A and must stay empty.
  MaskId b = renderer->AddMask(Item(Quad({-9, -16}, {9, 0})), a);
  DrawItem red = Item(Quad({-9, -16}, {9, 16}, kRed));
  red.mask = a;
  DrawItem green = Item(Quad({-9, -16}, {9, 16}, kGreen));
  green.mask = b;
  green.order = 1;
  // Lies outside both masks and is drawn last, so it would vanish if clipping stayed on after the
  // masked items.
  DrawItem blue = Item(Quad({4, 4}, {6, 6}, kBlue));  // unmasked, after the masked ones
  blue.order = 2;
  renderer->Submit(red);
  renderer->Submit(green);
  renderer->Submit(blue);
  Image image = Draw();
  EXPECT_EQ(At(image, {-4, 4}), kRed);
  EXPECT_EQ(At(image, {-4, -4}), kGreen);
  EXPECT_EQ(At(image, {4, -4}), kNone);
  EXPECT_EQ(At(image, {5, 5}), kBlue);
}

TEST_F(RenderTest, MaterialsTintGreyAndAdd) {
  auto tint = Material::Make("Sprite");
  tint->SetColor("_Tint", Color{0, 1, 0, 1});
  auto grey = Material::Make("GreyOut");
  auto gradient = Material::Make("Gradient");
  gradient->SetColor("_ColorA", Color{1, 0, 0, 1});
  gradient->SetColor("_ColorB", Color{0, 0, 1, 1});
  auto& white = Quad({0, 0}, {2, 2});
  auto& red = Quad({-4, 0}, {-2, 2}, kRed);
  Mesh ramp;
  ramp.AddQuad({-8, -8}, {-6, -2}, {0, 0}, {1, 1}, {}, {0, 0});
  // Vertices 2 and 3 form the upper edge, so uv2.y climbs from 0 at the bottom to 1 at the top,
  // and the gradient runs from _ColorA to _ColorB.
  for (int i : {2, 3}) ramp.vertices[i].uv2 = {0, 1};

  DrawItem d1 = Item(white);
  d1.material = tint.get();
  DrawItem d2 = Item(red);
  d2.material = grey.get();
  DrawItem d3 = Item(Quad({4, 0}, {6, 2}, {128, 0, 0, 255}));
  DrawItem d4 = Item(Quad({4, 0}, {6, 2}, {0, 0, 128, 255}));
  // Shares d3's rectangle and is submitted after it, so its blue is added to the red already
  // there: (128, 0, 0) and (0, 0, 128) give (128, 0, 128).
  d4.material = Material::Additive().get();
  DrawItem d5 = Item(ramp);
  d5.material = gradient.get();
  for (const auto& d : {d1, d2, d3, d4, d5}) renderer->Submit(d);
  Image image = Draw();
  EXPECT_EQ(At(image, {1, 1}), kGreen);
  Color32 g = At(image, {-3, 1});
  EXPECT_EQ(g.r, g.g);
  // Red weighs 0.299 in the luminance, and 0.299 * 255 is about 76; the tolerance absorbs
  // rounding.
  EXPECT_NEAR(g.r, 76, 2);  // the luminance of pure red
  EXPECT_EQ(At(image, {5, 1}), (Color32{128, 0, 128, 255}));
  // Each sample sits 0.2 units inside an end of a ramp 6 units tall, about 3% along, so a little
  // of the other colour is mixed in and the checks use a threshold.
  Color32 low = At(image, {-7, -7.8f}), high = At(image, {-7, -2.2f});
  EXPECT_GT(low.r, 230);
  EXPECT_GT(high.b, 230);
}

TEST_F(RenderTest, AlphaTexturesDrawInTheVertexColour) {
  // The glyph path: an Alpha8 page written top row first, drawn with the text colour.
  auto page = Texture::Create(2, 2, TextureFormat::Alpha8);
  const std::uint8_t glyph[] = {255, 0, 0, 255};  // top row: on, off; bottom row: off, on
  page->Write(0, 0, 2, 2, glyph, 0, RowOrder::TopFirst);
  // Each texel becomes a flat block one unit wide, and the samples below hit the middle of three
  // of the four blocks.
  page->SetFilter(TextureFilter::Point);
  DrawItem d = Item(Quad({0, 0}, {2, 2}, kBlue));
  d.texture = page.get();
  renderer->Submit(d);
  Image image = Draw();
  EXPECT_EQ(At(image, {0.5f, 1.5f}), kBlue);
  EXPECT_EQ(At(image, {1.5f, 1.5f}), kNone);
  EXPECT_EQ(At(image, {1.5f, 0.5f}), kBlue);
}

TEST_F(RenderTest, SlicedSpritesKeepTheirCorners) {
  // A 10 x 10 texture: a 2-texel red frame around green, sliced at 2; drawn 12 x 6 units at 1 texel a unit.
  Image src(10, 10, kRed);
  // Indices 2 to 7 leave two texels of red on each side, matching the borders given to the sprite.
  for (int y = 2; y < 8; ++y) {
    for (int x = 2; x < 8; ++x) src.Set(x, y, kGreen);
  }
  auto sprite = Sprite::FromTexture(Texture::FromImage(src), {0.5f, 0.5f}, {2, 2, 2, 2}, 1);
  sprite->texture->SetFilter(TextureFilter::Point);
  Mesh mesh;
  BuildSlicedSprite(mesh, *sprite, {12, 6});
  // Nine patches of four vertices each; neighbouring patches share none.
  EXPECT_EQ(mesh.vertices.size(), 36u);
  DrawItem d = Item(mesh);
  d.texture = sprite->texture.get();
  renderer->Submit(d);
  Image image = Draw();
  // The centred pivot puts the sprite at -6 to 6 across and -3 to 3 up. The borders keep 2 units,
  // so the left one ends at x = -4 and the middle stretches from 6 texels to 8 units.
  EXPECT_EQ(At(image, {-5.5f, 0}), kRed);    // left border, 2 units wide
  EXPECT_EQ(At(image, {-3.5f, 0}), kGreen);  // the stretched middle
  EXPECT_EQ(At(image, {5.5f, 2.5f}), kRed);
  EXPECT_EQ(At(image, {0, 3.5f}), kNone);
}

TEST_F(RenderTest, ScreenIsTheLetterboxedCanvas) {
  // With no target set, this camera draws to the window. At 540 x 960 the canvas fills it without
  // bars at 30 pixels a unit, so the red unit square covers pixels 0 to 29 both ways.
  Camera screen;
  screen.clear = Color{0, 0, 1, 1};
  Mesh m;
  m.AddQuad({-9, 15}, {-8, 16}, {0, 0}, {1, 1}, kRed);  // the canvas's top-left corner
  renderer->Submit(Item(m));
  const Camera* cams[] = {&screen};
  renderer->Render(cams);
  Image shot = renderer->ReadScreen();
  ASSERT_EQ(shot.width, 540);
  ASSERT_EQ(shot.height, 960);
  EXPECT_EQ(shot.At(5, 5), kRed);
  EXPECT_EQ(shot.At(270, 480), kBlue);
  EXPECT_EQ(shot.At(539, 959), kBlue);
}

TEST_F(RenderTest, DrawNowRendersIntoATargetAtOnce) {
  auto rt = std::make_shared<RenderTarget>(4, 4);
  Camera view;
  view.target = rt;
  // Four units of height on four pixels make one pixel a unit, so the quad fills the left two
  // columns.
  view.halfHeight = 2;
  // Draws without Submit or Render, so the pixels can be read back straight away.
  renderer->DrawNow(*rt, view.ViewProjection(), Item(Quad({-2, -2}, {0, 2}, kRed)), true);
  Image image = renderer->ReadPixels(*rt);
  EXPECT_EQ(image.At(0, 0), kRed);
  EXPECT_EQ(image.At(3, 0), kNone);
  // Its texture samples like any other.
  DrawItem d = Item(Quad({0, 0}, {4, 4}));
  d.texture = rt->GetTexture().get();
  renderer->Submit(d);
  Image out = Draw();
  EXPECT_EQ(At(out, {0.5f, 2}), kRed);
  EXPECT_EQ(At(out, {3.5f, 2}), kNone);
}

}  // namespace
}  // namespace eng::test
