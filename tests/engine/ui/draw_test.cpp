// A whole screen drawn as the game draws it: the packaged sprites and fonts, the HUD camera, the canvas
// over it, texts among the pictures. The picture is kept as screen.png in the test's folder.
#include <cstdlib>
#include <iostream>

#include <glm/gtc/matrix_transform.hpp>
#include "packaged_data.h"
#include "temp_dir.h"

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "engine/text/text_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/mask.h"
#include "engine/ui/sprite_image.h"
#include "ui_fixture.h"

namespace eng::test {
namespace {

// One renderer, and so one hidden window, serves every test here. It is made on first use and
// never deleted, so no destructor runs for it at exit.
Renderer& SharedRenderer() {
  static Renderer* renderer =
      new Renderer(WindowOptions{.title = "test", .width = 540, .height = 960, .hidden = true});
  return *renderer;
}

// Moves every vertex right by `by`.
struct Shift : MeshEffect {
  float by = 0;
  void ModifyMesh(Mesh& mesh) override {
    for (auto& v : mesh.vertices) v.position.x += by;
  }
};

// Members are built in the order they are declared and destroyed in reverse, so the order matters:
// ui needs the loop and the renderer, textHook goes before the texts and loop it was attached to,
// and hooks goes before the camera its callbacks use.
struct DrawTest : ::testing::Test {
  Renderer& renderer = SharedRenderer();
  SpriteAtlas atlas{PackagedData()};
  Loop loop;
  TextSystem texts{PackagedData()};
  Scope textHook;
  UiSystem ui{loop, &renderer};
  Camera hud;
  std::vector<Scope> hooks;
  Scene& scene = loop.CreateScene("Test");
  Object& root = scene.CreateObject("Canvas", nullptr, true);

  DrawTest() {
    texts.AddStyle("Interface", {{"Nunito_800ExtraBold.ttf"}, {"NotoSansCJK-Bold.ttc", 2}});
    textHook = texts.Attach(loop, &renderer);
    hud.halfHeight = 16;  // 18 units wide, as the game's
    // Well off the origin, so pictures land in the expected pixels only if the canvas follows its
    // camera.
    hud.position = {40, 7};
    hud.clear = Color::Hex("#BFE6F5");
    // The camera draws the UI layer alone; the mask has one bit for each layer.
    hud.cullingMask = 1u << Canvas::kUiLayer;
    Canvas::SetScreenCamera(&hud);
    // The orders -1000 and 1000 set the two ends of the Draw phase: the frame is begun before
    // other hooks draw and rendered once they have finished.
    hooks.push_back(loop.AddHook(Phase::Draw, -1000, [this](const FrameTime&) { renderer.BeginFrame(); }));
    hooks.push_back(loop.AddHook(Phase::Draw, 1000, [this](const FrameTime&) {
      const Camera* cameras[] = {&hud};
      renderer.Render(cameras);
    }));
    root.Add<Canvas>();
  }
  // The screen camera is shared by all canvases and points into this fixture, so it must be
  // cleared before hud goes.
  ~DrawTest() override { Canvas::SetScreenCamera(nullptr); }

  // Makes a rectangle under a parent, with its centre given as an offset from its anchor in canvas
  // units.
  Object& Box(const char* name, Object& parent, glm::vec2 centre, glm::vec2 size) {
    Object& o = scene.CreateObject(name, &parent, true);
    // The cast holds because the object was created with true, which gives it a RectTransform.
    auto& r = static_cast<RectTransform&>(o.GetTransform());
    r.anchoredPosition = centre;
    r.sizeDelta = size;
    // The two fields are written directly, so the change has to be announced for the layout to
    // take it up.
    r.SetDirty();
    return o;
  }
  SpriteImage& Picture(Object& o, const char* sprite, ImageType type = ImageType::Simple) {
    auto& image = o.Add<SpriteImage>();
    image.SetSprite(atlas.Get(sprite));
    image.type = type;
    return image;
  }
  Text& Label(Object& o, const char* value, float size, const char* colour) {
    auto& text = o.Add<Text>();
    text.SetValue(value);
    text.SetFontSize(size);
    text.SetColor(Color::Hex(colour));
    return text;
  }
  // A canvas point's pixel in the 540 x 960 picture.
  static Color32 At(const Image& image, glm::vec2 canvas) {
    // The canvas is 1080 x 1920 with y up, the picture half that with y down: the canvas point
    // (20, 20) is pixel (10, 950), near the lower left corner.
    return image.At(static_cast<int>(canvas.x / 2), static_cast<int>((1920 - canvas.y) / 2));
  }
};

TEST_F(DrawTest, MeshEffectsBendTextsAsTheyDoPictures) {
  Object& label = Box("Label", root, {0, 0}, {600, 200});
  Label(label, "Meow", 80, "#5B4636");
  // The text has no mesh to read until a frame has built it.
  loop.Frame(1.0 / 60);
  float plain = label.Get<Text>()->Meshes()[0].vertices[0].position.x;
  auto& shift = label.Add<Shift>();
  shift.by = 300;
  shift.SetDirty();
  loop.Frame(1.0 / 60);
  // Moved by 300 once: the effect works on a newly built mesh, not on one already shifted.
  EXPECT_EQ(label.Get<Text>()->Meshes()[0].vertices[0].position.x, plain + 300);
  // No SetDirty here: switching the effect off must cause the rebuild by itself.
  shift.SetEnabled(false);
  loop.Frame(1.0 / 60);
  EXPECT_EQ(label.Get<Text>()->Meshes()[0].vertices[0].position.x, plain) << "switched off, it is undone";
}

TEST_F(DrawTest, AScreenOfPicturesAndTextsDrawsInTreeOrderWithGroupsAndMasksInFewCalls) {
  Object& panel = Box("Panel", root, {0, 150}, {860, 1000});
  Picture(panel, "ui/panel_cream", ImageType::Sliced);
  Label(Box("Title", panel, {0, 330}, {800, 200}), "Zintra", 140, "#5B4636");
  for (float x : {-220.0f, 0.0f, 220.0f}) Picture(Box("Coin", panel, {x, 80}, {128, 128}), "ui/coin_paw");
  Object& play = Box("Play", panel, {0, -250}, {560, 190});
  Picture(play, "ui/button_coral", ImageType::Sliced);
  play.Add<Button>();
  Label(Box("Label", play, {0, 8}, {500, 150}), "Play", 90, "#FFFFFF");
  Object& faded = Box("Faded", root, {-250, -650}, {128, 128});
  Picture(faded, "ui/coin_paw");
  faded.Add<CanvasGroup>().alpha = 0.35f;
  // The clip spans y from -714 to -650. The coin inside it is raised by 32, so it is centred on
  // -650 and spans -714 to -586, and only its lower half shows.
  Object& clip = Box("Clip", root, {250, -650 - 32}, {128, 64});
  clip.Add<RectMask>();
  Picture(Box("Half", clip, {0, 32}, {128, 128}), "ui/coin_paw");
  // A label over the panel's edge, drawn after the panel and before the coin that covers it.
  Label(Box("Under", root, {0, -880}, {900, 100}), "under a coin", 60, "#5B4636");
  Picture(Box("Cover", root, {0, -880}, {128, 128}), "ui/coin_paw");

  // A row of a coin and a label fitted to its words, low on the screen.
  Object& row = Box("Row", root, {300, -880}, {10, 100});
  auto& line = row.Add<HorizontalLayoutGroup>();
  line.spacing = 10;
  // The group sets its children's widths from their preferred ones, so the 10 given to Amount
  // below is only a placeholder. The fitter then does the same for the row itself.
  line.controlWidth = true;
  line.childAlignment = {0, 0.5f};
  row.Add<ContentSizeFitter>().horizontalFit = FitMode::PreferredSize;
  Object& small = Box("Coin", row, {0, 0}, {64, 64});
  Picture(small, "ui/coin_paw");
  small.Add<LayoutElement>().preferredWidth = 64;
  Object& amount = Box("Amount", row, {0, 0}, {10, 80});
  Text& amountText = Label(amount, "1,250", 60, "#5B4636");

  // A round mask: the coin's shape cuts a square picture under it, and is not drawn itself.
  Object& round = Box("Round", root, {420, -650}, {128, 128});
  Picture(round, "ui/coin_paw");
  round.Add<Mask>().showMaskGraphic = false;
  // The square is a child of the mask and as large as it, so its corners reach past the coin's
  // round shape and must be cut.
  Picture(Box("Square", round, {0, 0}, {128, 128}), "ui/button_coral", ImageType::Sliced);

  // A picture drawn off screen at once (as a clip frame is) and shown by a raw image.
  auto target = std::make_shared<RenderTarget>(64, 64);
  Mesh quad;
  // The projection below spans -32 to 32 both ways, so this quad leaves the upper half of the
  // target empty.
  quad.AddQuad({-32, -32}, {32, 0}, {0, 0}, {1, 1}, Color32{40, 160, 90, 255});  // the lower half, green
  DrawItem green;
  green.mesh = &quad;
  renderer.DrawNow(*target, glm::ortho(-32.0f, 32.0f, -32.0f, 32.0f, -1.0f, 1.0f), green, true);
  Box("Offscreen", root, {-420, -880}, {128, 128}).Add<RawImage>().SetTexture(target->GetTexture());

  // One frame has to do it all: measure the text, lay out the row, build the meshes and draw.
  loop.Frame(1.0 / 60);
  float words = amountText.PreferredSize().x;
  EXPECT_GT(words, 100);
  EXPECT_EQ(static_cast<RectTransform&>(amount.GetTransform()).Size().x, words);
  // The coin's preferred width, the spacing and the words, with no padding.
  EXPECT_EQ(static_cast<RectTransform&>(row.GetTransform()).Size().x, 64 + 10 + words);
  EXPECT_FALSE(amountText.Overflows());
  Image shot = renderer.ReadScreen();
  auto dir = eng::testing::FreshTempDir("ui_draw");
  std::filesystem::create_directories(dir);
  SavePng(shot, dir / "screen.png");
  std::cout << "screen: " << (dir / "screen.png").string() << "\n";

  // The samples below are taken from the canvas centre or from the panel's, which is 150 higher.
  const glm::vec2 centre(540, 960), panelAt = centre + glm::vec2(0, 150);
  Color32 sky = At(shot, {20, 20}), cream = At(shot, panelAt + glm::vec2(-300, 200));
  EXPECT_EQ(sky.b, 0xF5);
  EXPECT_NEAR(cream.r, 0xFE, 3) << "the panel's middle";
  // 200 left of and 40 below the button's centre, well within its 560 x 190.
  Color32 coral = At(shot, panelAt + glm::vec2(-200, -250 - 40));
  EXPECT_NEAR(coral.r, 0xF4, 3);
  EXPECT_NEAR(coral.g, 0x84, 3);

  // Counts the samples in a box, given from the panel's centre, that pass the test. A step of 2
  // canvas units is one pixel. Counting keeps the check free of exact glyph shapes, which a single
  // sample would depend on.
  auto inked = [&](glm::vec2 from, glm::vec2 to, auto test) {
    int n = 0;
    for (float x = from.x; x < to.x; x += 2)
      for (float y = from.y; y < to.y; y += 2) n += test(At(shot, panelAt + glm::vec2(x, y)));
    return n;
  };
  EXPECT_GT(inked({-300, 280}, {300, 380}, [](Color32 c) { return c.r < 0x80; }), 200) << "the title's ink";
  // Coral has a green of about 0x84, so a green above 0xF0 can only come from the white label.
  EXPECT_GT(inked({-120, -290}, {120, -210}, [](Color32 c) { return c.g > 0xF0; }), 100) << "white on coral";

  Color32 coin = At(shot, panelAt + glm::vec2(-30, 80)), ghost = At(shot, centre + glm::vec2(-250, -650));
  EXPECT_GT(coin.r, 0xE0);
  EXPECT_LT(coin.b, 0x90);
  // The sky's blue is 0xF5 and the solid coin's is under 0x90, so a value between 0xA0 and 0xF0 is
  // neither alone but a mix of the two.
  EXPECT_GT(ghost.b, 0xA0) << "a faint coin shows the sky through it";
  EXPECT_LT(ghost.b, 0xF0);
  // 20 above the clip's top edge at -650; the next sample is 20 below it, inside the clip.
  EXPECT_EQ(At(shot, centre + glm::vec2(250, -650 + 20)).b, 0xF5) << "the mask cuts the coin's upper half";
  EXPECT_LT(At(shot, centre + glm::vec2(250, -650 - 20)).b, 0x90);
  EXPECT_LT(At(shot, centre + glm::vec2(0, -880)).b, 0x90) << "the coin after the text covers it";

  EXPECT_NEAR(At(shot, centre + glm::vec2(420, -650)).r, 0xF4, 3) << "the square shows inside the circle";
  // 60 across and 60 up is inside the 128 square but about 85 from its centre, beyond the circle's
  // radius of 64.
  EXPECT_EQ(At(shot, centre + glm::vec2(420 - 60, -650 + 60)).b, 0xF5) << "and not in the corner outside it";
  Color32 drawn = At(shot, centre + glm::vec2(-420, -880 - 30)),
          above = At(shot, centre + glm::vec2(-420, -880 + 30));
  // The exact green given to the quad, so the trip through the target and the raw image changes no
  // colour.
  EXPECT_EQ(drawn.g, 160) << "the off-screen picture, its lower half";
  EXPECT_EQ(above.b, 0xF5) << "its transparent upper half shows the sky";

  // An upper bound rather than an exact count, so small changes in how draws are grouped don't
  // fail the test.
  EXPECT_LT(renderer.Stats().drawCalls, 40);
  std::cout << "draw calls: " << renderer.Stats().drawCalls << "\n";
}

}  // namespace
}  // namespace eng::test
