// The scene side: renderer components drawn by the draw pass through a camera component.
#include <gtest/gtest.h>

#include "alloc/allocation_counter.h"
#include "engine/render/camera_component.h"
#include "engine/render/draw_pass.h"
#include "engine/render/material_field.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_field.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "render_fixture.h"

namespace eng::test {
namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kNone{0, 0, 0, 0};

// A component that owns its geometry and counts how often it was asked for it.
class Square final : public Component, public IMeshSource {
 public:
  // Counting here shows whether a renderer asked again or reused the mesh that it had.
  void FillMesh(Mesh& mesh) override {
    ++fills;
    mesh.AddQuad({-half, -half}, {half, half}, {0, 0}, {1, 1});
  }
  float half = 1;
  int fills = 0;
};

struct SceneDraw : RenderTest {
  Loop loop;
  Scene& scene = loop.CreateScene("Test");
  DrawPass pass{*renderer, loop};
  Object& cameraObject = scene.CreateObject("Camera");
  CameraComponent& cam = cameraObject.Add<CameraComponent>();

  // The base SetUp comes first, since the target handed to the camera is made ready there.
  // Clearing to transparent black is what lets kNone mean that nothing was drawn.
  void SetUp() override {
    RenderTest::SetUp();
    pass.present = false;
    cam.SetTarget(target);
    cam.SetClear(Color{0, 0, 0, 0});
  }
  Image Frame() {
    loop.Frame(1.0 / 60);
    return renderer->ReadPixels(*target);
  }
  // A sprite of one colour, `size` units square, pivot at `pivot` (0..1).
  static SpritePtr Plain(Color32 colour, int size = 2, glm::vec2 pivot = {0.5f, 0.5f}) {
    // The last argument is pixels per unit: at 1, an image of size pixels covers as many units.
    return Sprite::FromTexture(Texture::FromImage(Image(size, size, colour)), pivot, {}, 1);
  }
  // Shares its name with the sprite class. In front of :: only types and namespaces are looked up,
  // so Sprite::FromTexture still finds the class inside this fixture.
  SpriteRenderer& Sprite(const char* name, Color32 colour, glm::vec2 at, Object* parent = nullptr) {
    Object& o = scene.CreateObject(name, parent);
    o.GetTransform().SetLocalPosition({at, 0});
    auto& r = o.Add<SpriteRenderer>();
    r.SetSprite(Plain(colour));
    return r;
  }
  SpriteMask& Mask(const char* name, int size, glm::vec2 at, Object* parent = nullptr) {
    Object& o = scene.CreateObject(name, parent);
    o.GetTransform().SetLocalPosition({at, 0});
    auto& m = o.Add<SpriteMask>();
    m.SetSprite(Plain({255, 255, 255, 255}, size));
    return m;
  }
};

TEST_F(SceneDraw, SpritesDrawWhereTheirObjectsAreAndFollowTheCamera) {
  auto& red = Sprite("red", kRed, {-4, 0});
  Sprite("green", kGreen, {4, 0});
  Image image = Frame();
  EXPECT_EQ(At(image, {-4, 0}), kRed);
  EXPECT_EQ(At(image, {4, 0}), kGreen);
  EXPECT_EQ(At(image, {0, 0}), kNone);

  // Positions given to At count from the middle of the picture, so a camera moved to x -4 brings
  // the red sprite to 0.
  cameraObject.GetTransform().SetLocalPosition({-4, 0, 0});
  EXPECT_EQ(At(Frame(), {0, 0}), kRed);

  red.GetObject().SetActive(false);  // a disabled renderer is not drawn
  EXPECT_EQ(At(Frame(), {0, 0}), kNone);
}

TEST_F(SceneDraw, SlicedAndTiledSpritesRebuildWhenTheirSizeChanges) {
  auto& r = Sprite("panel", kRed, {0, 0});
  r.SetDrawMode(SpriteDrawMode::Sliced);
  // Centred, 6 wide covers x -3 to 3, so 2.5 is inside and 3.5 outside.
  r.SetSize({6, 2});
  Image image = Frame();
  EXPECT_EQ(At(image, {2.5f, 0}), kRed);
  EXPECT_EQ(At(image, {3.5f, 0}), kNone);
  r.SetDrawMode(SpriteDrawMode::Tiled);
  // A 2 x 2 sprite fills 8 x 2 with four tiles of 4 vertices, 16 in all, and reaches x 4, so the
  // spot at 3.5 turns red.
  r.SetSize({8, 2});
  EXPECT_EQ(r.GetMesh().vertices.size(), 4u);  // still the sliced quad: rebuilt in the next layout phase...
  image = Frame();
  EXPECT_EQ(r.GetMesh().vertices.size(), 16u);  // ...as four tiles
  EXPECT_EQ(At(image, {3.5f, 0}), kRed);
}

TEST_F(SceneDraw, SortingGroupsSortTheirMembersAsOne) {
  // Group A (order 1) holds a red sprite of order -5; the green sprite alone has order 0. Without the
  // group red would be under green; with it, red is on top.
  Object& group = scene.CreateObject("group");
  auto& g = group.Add<SortingGroup>();
  g.SetOrder(1);
  Sprite("red", kRed, {0, 0}, &group).SetOrder(-5);
  Sprite("green", kGreen, {0, 0});
  EXPECT_EQ(At(Frame(), {0, 0}), kRed);
  // With the group off, the red sprite is sorted by its own order again, and -5 puts it under the
  // green one at 0.
  g.SetEnabled(false);
  EXPECT_EQ(At(Frame(), {0, 0}), kGreen);
}

TEST_F(SceneDraw, NamedLayersMeetTheNumberedLayersOfCanvasesAndTexts) {
  // A canvas or text submits sorting layer 0 from its own hook: that is "Default", above "Background"
  // whatever the order, and under "World".
  Mesh& blue = Quad({-1, -1}, {1, 1}, {0, 0, 255, 255});
  Scope hook = loop.AddHook(Phase::Draw, 0, [&](const FrameTime&) {
    DrawItem d = Item(blue);
    // Column 3 of the matrix is the translation: one blue quad goes to the origin and a second to
    // x 4, one under each of the checks below.
    d.transform[3] = glm::vec4(0, 0, 0, 1);
    renderer->Submit(d);
    d.transform[3] = glm::vec4(4, 0, 0, 1);
    renderer->Submit(d);
  });
  auto& back = Sprite("back", kRed, {0, 0});
  back.SetSortingLayer("Background");
  // An order as high as 100 must not lift the sprite out of its layer, as layers are compared
  // before orders.
  back.SetOrder(100);
  Sprite("front", kGreen, {4, 0}).SetSortingLayer("World");
  Image image = Frame();
  EXPECT_EQ(At(image, {0, 0}), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(At(image, {4, 0}), kGreen);
}

TEST_F(SceneDraw, MeshRendererAsksItsOwnerToRefillOnRequest) {
  Object& o = scene.CreateObject("mesh");
  o.GetTransform().SetLocalPosition({1, 0, 0});
  auto& square = o.Add<Square>();
  auto& r = o.Add<MeshRenderer>();
  r.SetColor(Color{0, 1, 0, 1});
  Frame();
  // A second frame with nothing changed must not ask for the geometry again.
  Frame();
  EXPECT_EQ(square.fills, 1);
  square.half = 3;
  // Changing half alone is not noticed by the renderer; the owner has to ask for the refill.
  r.SetDirty();
  Image image = Frame();
  EXPECT_EQ(square.fills, 2);
  // With half at 3 and the object at x 1, the square covers x -2 to 4 and y -3 to 3. The spot lies
  // outside the old square, which ended at x 2. The bounds are given as left, bottom, right, top.
  EXPECT_EQ(At(image, {3.5f, 2.5f}), kGreen);
  EXPECT_EQ(r.WorldBounds(), glm::vec4(-2, -3, 4, 3));
}

TEST_F(SceneDraw, MeshRendererWithoutASourceDrawsTheMeshItIsGiven) {
  // No component on this object supplies geometry, so the mesh that was set is drawn, in the
  // colour of its own vertices.
  auto& r = scene.CreateObject("given").Add<MeshRenderer>();
  auto mesh = std::make_shared<Mesh>();
  mesh->AddQuad({2, 2}, {4, 4}, {0, 0}, {1, 1}, kRed);
  r.SetMesh(mesh);
  Image image = Frame();
  EXPECT_EQ(At(image, {3, 3}), kRed);
  EXPECT_EQ(At(image, {1, 1}), kNone);
}

TEST_F(SceneDraw, CamerasSeeOnlyTheLayersOfTheirMask) {
  auto& r = Sprite("red", kRed, {0, 0});
  r.GetObject().SetLayer(5);
  EXPECT_EQ(At(Frame(), {0, 0}), kRed);
  Object& other = scene.CreateObject("hud");
  other.Add<CameraComponent>();  // a second camera draws too: to the screen, ignored here
  // Switched off and on after the second camera came. The target still holds red from the frame
  // before, so kNone below also shows that cam is drawing and clearing again.
  cam.GetObject().SetActive(false);
  cam.GetObject().SetActive(true);
  // Field writes go through the description, as a template would.
  const FieldDesc* mask = cam.Type().FindField("cullingMask");
  ASSERT_NE(mask, nullptr);
  *static_cast<std::uint32_t*>(mask->address(&cam)) = ~(1u << 5);
  EXPECT_EQ(At(Frame(), {0, 0}), kNone);
}

TEST_F(SceneDraw, FlippingMirrorsAboutThePivot) {
  auto& r = Sprite("left", kRed, {0, 0});
  r.SetSprite(Plain(kRed, 2, {0, 0.5f}));  // pivot on the left edge: covers x 0..2
  EXPECT_EQ(At(Frame(), {1, 0}), kRed);
  // The sprite covered x 0 to 2 from a pivot on its left edge; mirrored about that pivot it covers
  // -2 to 0. Mirroring about its own middle would leave it where it was.
  r.SetFlip(true, false);
  Image image = Frame();
  EXPECT_EQ(At(image, {1, 0}), kNone);
  EXPECT_EQ(At(image, {-1, 0}), kRed);
}

TEST_F(SceneDraw, MasksClipTheirSubtreeAndNest) {
  // The outer mask covers x and y -2..2; the inner one, a child of it, x 0..4: together x 0..2.
  SpriteMask& outer = Mask("outer", 4, {0, 0});
  Sprite("clipped", kRed, {0, 3}, &outer.GetObject()).SetSprite(Plain(kRed, 8));  // y -1..7
  Sprite("free", kGreen, {0, -3}, &outer.GetObject()).SetIgnoresMasks(true);
  SpriteMask& inner = Mask("inner", 4, {2, 0}, &outer.GetObject());
  // Positions are local to the parent: -2 under a mask at x 2 puts the centre at world 0, so the
  // sprite covers x and y -4 to 4. It would reach all the checks made for it below, so the masks
  // alone decide where it shows.
  Sprite("both", kGreen, {-2, 0}, &inner.GetObject()).SetSprite(Plain(kGreen, 8));
  Image image = Frame();
  EXPECT_EQ(At(image, {-1.5f, 1.5f}), kRed);  // inside the outer mask
  EXPECT_EQ(At(image, {-2.5f, 1.5f}), kNone);
  EXPECT_EQ(At(image, {0.5f, -3}), kGreen);  // ignores the mask it sits under
  // The checks for the green sprite use y -1.5 because the red one starts at y -1 and cannot
  // interfere there.
  EXPECT_EQ(At(image, {1, -1.5f}), kGreen);  // inside both
  EXPECT_EQ(At(image, {-1, -1.5f}), kNone);  // outside the inner mask
  EXPECT_EQ(At(image, {3, -1.5f}), kNone);   // outside the outer mask

  // Red now shows at x -2.5, beyond the outer mask's old edge, and green at x 3, where the inner
  // mask from 0 to 4 still lets it through.
  outer.SetEnabled(false);  // a disabled mask clips nothing; the inner one still does
  image = Frame();
  EXPECT_EQ(At(image, {-2.5f, 1.5f}), kRed);
  EXPECT_EQ(At(image, {3, -1.5f}), kGreen);
  EXPECT_EQ(At(image, {-1, -1.5f}), kNone);
}

TEST_F(SceneDraw, TheFourMaterialsColourWhatTheyDraw) {
  auto gradient = Material::Make("Gradient");
  gradient->SetColor("_ColorA", Color{0, 0, 1, 1});
  gradient->SetColor("_ColorB", Color{1, 0, 0, 1});
  auto tint = Material::Make("Sprite");
  tint->SetColor("_Tint", Color{0, 1, 0, 1});
  struct Case {
    const char* name;
    MaterialPtr material;
    Color colour;                // the renderer's colour, over a white sprite
    Color32 under, bottom, top;  // what is beneath; the result low and high on the sprite
  };
  const Color white{1, 1, 1, 1};
  const Case cases[] = {
      {"tint", tint, white, kNone, kGreen, kGreen},
      {"gradient", gradient, white, kNone, {8, 0, 247, 255}, {242, 0, 13, 255}},
      {"grey-out",
       Material::Shared("GreyOut"),
       Color{1, 0, 0, 1},
       kNone,
       {76, 76, 76, 255},
       {76, 76, 76, 255}},
      {"additive",
       Material::Shared("Additive"),
       Color{0, 1, 0, 1},
       kRed,
       {255, 255, 0, 255},
       {255, 255, 0, 255}},
  };
  auto& r = Sprite("subject", kNone, {0, 0});
  r.SetSprite(Plain({255, 255, 255, 255}, 10));  // x and y -5..5
  // Keeps the subject above the sprite called under, which the additive case needs: it adds green
  // to the red beneath and gets yellow.
  r.SetOrder(1);
  auto& under = Sprite("under", kNone, {0, 0});
  // Colour channels may differ by 3, as the sampled pixel does not lie exactly at the asked
  // height; alpha has to match.
  auto near = [](Color32 a, Color32 b) {
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3 && a.a == b.a;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    under.SetSprite(Plain(c.under, 10));
    r.SetMaterial(c.material);
    r.SetColor(c.colour);
    Image image = Frame();
    // On a sprite from y -5 to 5, -4.6 is 0.04 of the way up, so the gradient is nearly all
    // _ColorA there and nearly all _ColorB at 4.6. The grey-out case expects 76 because red weighs
    // 0.299 in the usual brightness sum, and 0.299 * 255 is about 76.
    EXPECT_PRED2(near, At(image, {0, -4.6f}), c.bottom);
    EXPECT_PRED2(near, At(image, {0, 4.6f}), c.top);
  }
}

TEST_F(SceneDraw, ACaptureHoldsTheFrameAsDrawn) {
  CameraComponent& screen = scene.CreateObject("screen").Add<CameraComponent>();
  screen.SetClear(Color{0, 0, 1, 1});
  Sprite("red", kRed, {0, 0}).SetSprite(Plain(kRed, 4));
  Image picture;
  // The image is copied inside the callback, so the checks do not depend on how long the one
  // passed in lives.
  pass.CaptureNextFrame([&](const Image& i) { picture = i; });
  Frame();
  ASSERT_GT(picture.width, 0);
  EXPECT_EQ(picture.At(picture.width / 2, picture.height / 2), kRed);
  EXPECT_EQ(picture.At(2, 2), (Color32{0, 0, 255, 255}));
  // Emptied first, so a width still at 0 after another frame proves that the callback did not run
  // again.
  picture = Image();
  Frame();  // one capture a request
  EXPECT_EQ(picture.width, 0);
}

TEST_F(SceneDraw, AChosenRendererDrawsOffScreenIntoAPictureThatDrawsAgain) {
  auto& r = Sprite("thumb", kRed, {0, 0});
  Frame();  // its mesh is built in the frame's layout phase
  auto picture = std::make_shared<RenderTarget>(20, 20);
  Camera view;
  // The picture is 20 pixels for 4 units, 5 to a unit, so the sprite takes up the 10 pixels in the
  // middle: pixel 10 is inside, pixel 1 is not.
  view.halfHeight = 2;  // 4 x 4 units: the 2 x 2 sprite fills the middle
  DrawItem item = r.Item();
  // Changes a copy of the item, so the renderer keeps its own material while this one drawing
  // comes out grey.
  item.material = Material::Shared("GreyOut").get();
  renderer->DrawNow(*picture, view.ViewProjection(), item, true);
  Image pixels = renderer->ReadPixels(*picture);
  EXPECT_EQ(pixels.At(10, 10), (Color32{76, 76, 76, 255}));
  EXPECT_EQ(pixels.At(1, 1), kNone);

  r.SetSprite(Sprite::FromTexture(Texture::FromImage(pixels), {0.5f, 0.5f}, {}, 5));  // 4 x 4 units
  EXPECT_EQ(At(Frame(), {1.5f, 0}), (Color32{76, 76, 76, 255}));
}

TEST_F(SceneDraw, ASteadySceneAllocatesNothingAFrame) {
  // Moving sprites in a sorting group, under a mask, beside a mesh renderer, through two cameras.
  Object& group = scene.CreateObject("group");
  group.Add<SortingGroup>();
  SpriteMask& mask = Mask("mask", 8, {0, 0}, &group);
  std::vector<SpriteRenderer*> sprites;
  for (int i = 0; i < 50; ++i)
    sprites.push_back(&Sprite("s", i % 2 ? kRed : kGreen, {0, 0}, &mask.GetObject()));
  Object& o = scene.CreateObject("mesh");
  o.Add<Square>();
  o.Add<MeshRenderer>();
  scene.CreateObject("second").Add<CameraComponent>().SetTarget(std::make_shared<RenderTarget>(16, 16));
  auto frame = [&](int n) {
    for (std::size_t i = 0; i < sprites.size(); ++i)
      sprites[i]->GetTransform().SetLocalPosition({std::sin(n * 0.1f + i), std::cos(n * 0.1f + i), 0});
    loop.Frame(1.0 / 60);
  };
  // The first frames may allocate while meshes and lists grow to their working size; the count
  // starts after them.
  for (int n = 0; n < 5; ++n) frame(n);
  const auto before = zintra::AllocationCount();
  for (int n = 5; n < 25; ++n) frame(n);
  EXPECT_EQ(zintra::AllocationCount() - before, 0u);
}

// A value tree for reading fields as a template would.
struct TestNode final : Node {
  Kind kind = Kind::Null;
  std::string text;
  double number = 0;
  // A vector of pairs keeps the keys in the order given, and a node may hold it while its own type
  // is still incomplete.
  std::vector<std::pair<std::string, TestNode>> map;

  static TestNode Str(std::string s) {
    TestNode n;
    n.kind = Kind::String, n.text = std::move(s);
    return n;
  }
  static TestNode Num(double v) {
    TestNode n;
    n.kind = Kind::Float, n.number = v;
    return n;
  }
  static TestNode Map(std::vector<std::pair<std::string, TestNode>> m) {
    TestNode n;
    n.kind = Kind::Map, n.map = std::move(m);
    return n;
  }

  Kind GetKind() const override { return kind; }
  bool AsBool() const override { return false; }
  std::int64_t AsInt() const override { return static_cast<std::int64_t>(number); }
  double AsFloat() const override { return number; }
  std::string AsString() const override { return text; }
  std::size_t Size() const override { return map.size(); }
  // The tree has no lists, so there is never an element to return.
  std::unique_ptr<Node> At(std::size_t) const override { return nullptr; }
  // Gives back a copy that the caller owns, or null for an absent key; if a key occurred twice,
  // the first entry would win.
  std::unique_ptr<Node> Get(std::string_view key) const override {
    for (auto& [k, v] : map)
      if (k == key) return std::make_unique<TestNode>(v);
    return nullptr;
  }
  std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    for (auto& [k, v] : map) keys.push_back(k);
    return keys;
  }
  std::string Where() const override { return "test"; }
  std::unique_ptr<Node> Clone() const override { return std::make_unique<TestNode>(*this); }
};

// Gathers what a reader reports instead of stopping at it, so that a test can count faults and see
// which names were put up for checking. References are ignored.
struct Faults final : ReadContext {
  std::vector<std::string> messages, checked;
  void Fail(const Node&, const std::string& message) override { messages.push_back(message); }
  void CheckName(const Node&, std::string_view kind, const std::string& name) override {
    checked.push_back(std::string(kind) + " " + name);
  }
  void ResolveRef(const Node&, const TypeDesc*, std::function<void(Entity*)>) override {}
};

TEST(MaterialField, NamesASharedMaterialOrDescribesOne) {
  const FieldType& type = FieldTraits<MaterialPtr>::Get();
  MaterialPtr m;
  Faults faults;
  type.read(TestNode::Str("GreyOut"), &m, faults);
  // Compares pointers: a plain name must yield the shared material itself, not an equal one.
  EXPECT_EQ(m, Material::Shared("GreyOut"));

  type.read(TestNode::Map({{"shader", TestNode::Str("Gradient")},
                           {"blend", TestNode::Str("Additive")},
                           {"_ColorA", TestNode::Str("#FF0000")},
                           {"_Amount", TestNode::Num(0.5)}}),
            &m, faults);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->GetShader()->Name(), "Gradient");
  EXPECT_EQ(m->Blend(), BlendMode::Additive);
  // Six hex digits leave alpha out, and it is read as 1.
  EXPECT_EQ(m->GetVector("_ColorA"), glm::vec4(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(m->GetFloat("_Amount"), 0.5f);
  EXPECT_TRUE(faults.messages.empty());

  // Three faults, one each: a material name that does not exist, a shader that does not exist, and
  // a description without a shader. The check above found the list empty, so the 3 comes from
  // these reads alone.
  type.read(TestNode::Str("Glow"), &m, faults);
  type.read(TestNode::Map({{"shader", TestNode::Str("Glow")}}), &m, faults);
  type.read(TestNode::Map({{"blend", TestNode::Str("Alpha")}}), &m, faults);
  EXPECT_EQ(faults.messages.size(), 3u);
}

TEST(SpriteField, NamesItsAddressForTheBakeToCheck) {
  const FieldType& type = FieldTraits<SpritePtr>::Get();
  SpritePtr sprite;
  Faults faults;
  // With no shared sprites to look in, a name is still passed on for checking, but the field stays
  // null and no fault is raised.
  SetSharedSprites(nullptr);
  type.read(TestNode::Str("ui/panel"), &sprite, faults);
  EXPECT_EQ(faults.checked, std::vector<std::string>{"sprite ui/panel"});
  EXPECT_TRUE(faults.messages.empty());
  EXPECT_EQ(sprite, nullptr);
  // A number cannot be an address, so this is the one read that must fail.
  type.read(TestNode::Num(3), &sprite, faults);
  EXPECT_EQ(faults.messages.size(), 1u);
}

}  // namespace
}  // namespace eng::test
