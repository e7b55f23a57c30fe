// A shop screen on the canvas, laid out and drawn the way the game does it: a sliced panel, a header
// text, and a scroll view over a grid of cells (a sliced card, an icon, a price row of coin and text
// laid out by a group, a button), with a faded group. Every frame the list scrolls a little and one
// price changes. The figure is 60 cells beside a baseline of 6 in the same run: median frame time,
// draw calls, allocations a steady frame and a tap (input to click), and the time a tap's raycast takes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "alloc/allocation_counter.h"
#include "engine/input/input.h"
#include "engine/render/draw_pass.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/ui_system.h"
#include "frame_figures.h"
#include "shared_renderer.h"
#include "shared_text.h"

namespace {

using namespace eng;

// A panel, a card, a coin and an icon on one page, as the atlas gives them.
struct Pieces {
  TexturePtr page = Texture::Create(512, 512);
  SpritePtr panel, card, coin, icon;
  Pieces() {
    auto make = [&](glm::vec4 uv, glm::vec2 size, glm::vec4 border) {
      auto s = std::make_shared<Sprite>();
      s->texture = page;
      s->uv = uv;
      s->innerUv = uv + glm::vec4(border.x, border.y, -border.z, -border.w) / 512.0f;
      s->size = size;
      s->border = border;
      return s;
    };
    panel = make({0, 0, 0.375f, 0.39f}, {192, 200}, {36, 40, 36, 36});
    card = make({0.4f, 0, 0.6f, 0.2f}, {102, 102}, {24, 24, 24, 24});
    coin = make({0.6f, 0, 0.85f, 0.25f}, {128, 128}, {0, 0, 0, 0});
    icon = make({0, 0.5f, 0.25f, 0.75f}, {128, 128}, {0, 0, 0, 0});
  }
};

Object& Box(Scene& scene, const char* name, Object& parent, glm::vec2 at, glm::vec2 size) {
  Object& o = scene.CreateObject(name, &parent, true);
  auto& r = static_cast<RectTransform&>(o.GetTransform());
  r.anchoredPosition = at;
  r.sizeDelta = size;
  r.SetDirty();
  return o;
}

SpriteImage& Picture(Object& o, const SpritePtr& sprite, ImageType type = ImageType::Simple) {
  auto& image = o.Add<SpriteImage>();
  image.SetSprite(sprite);
  image.type = type;
  return image;
}

Text& Label(Object& o, std::string value, float size) {
  auto& text = o.Add<Text>();
  text.SetValue(std::move(value));
  text.SetFontSize(size);
  text.SetColor(Color::Hex("#5B4636"));
  return text;
}

void BM_ShopScreen(benchmark::State& state) {
  const int cells = static_cast<int>(state.range(0));
  Renderer& renderer = bench::SharedRenderer();
  TextSystem& texts = bench::SharedTextSystem();
  static Pieces pieces;
  Loop loop;
  Input input(loop);
  input.SetScreen(renderer.Screen());
  EventSystem events(input);
  DrawPass pass(renderer, loop);
  UiSystem ui(loop, &renderer);
  Scope attached = texts.Attach(loop, &renderer);
  Camera hud;
  hud.halfHeight = 16;
  hud.clear = Color{0.75f, 0.9f, 0.96f, 1};
  hud.cullingMask = 1u << Canvas::kUiLayer;
  pass.AddCamera(&hud);
  Canvas::SetScreenCamera(&hud);

  Scene& scene = loop.CreateScene("Shop");
  Object& root = scene.CreateObject("Canvas", nullptr, true);
  root.Add<Canvas>();
  root.Add<GraphicRaycaster>();
  Object& panel = Box(scene, "Panel", root, {0, 0}, {960, 1600});
  Picture(panel, pieces.panel, ImageType::Sliced);
  Label(Box(scene, "Header", panel, {0, 700}, {800, 120}), "Interior shop", 72);
  Object& view = Box(scene, "View", panel, {0, -60}, {880, 1360});
  view.Add<RectMask>();
  view.Add<Graphic>().SetColor(Color{1, 1, 1, 0});  // takes the drags between the cells
  auto& scroll = view.Add<ScrollRect>();
  Object& list = scene.CreateObject("List", &view, true);
  auto& listRect = static_cast<RectTransform&>(list.GetTransform());
  listRect.anchorMin = listRect.anchorMax = listRect.pivot = {0.5f, 1};
  listRect.sizeDelta = {880, 10};
  scroll.SetContent(&listRect);
  auto& grid = list.Add<GridLayoutGroup>();
  grid.cellSize = {260, 320};
  grid.spacing = {30, 30};
  grid.constraint = GridConstraint::FixedColumnCount;
  grid.constraintCount = 3;
  list.Add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  std::vector<Text*> prices;
  std::vector<Scope> subscriptions;
  int clicks = 0;
  for (int i = 0; i < cells; ++i) {
    Object& cell = Box(scene, "Cell", list, {0, 0}, {260, 320});
    Picture(cell, pieces.card, ImageType::Sliced);
    if (i % 5 == 4) cell.Add<CanvasGroup>().alpha = 0.5f;  // sold out
    Picture(Box(scene, "Icon", cell, {0, 50}, {160, 160}), pieces.icon);
    Object& row = Box(scene, "Price", cell, {0, -100}, {10, 70});
    auto& line = row.Add<HorizontalLayoutGroup>();
    line.spacing = 8;
    line.controlWidth = true;
    line.childAlignment = {0, 0.5f};
    row.Add<ContentSizeFitter>().horizontalFit = FitMode::PreferredSize;
    Object& coin = Box(scene, "Coin", row, {0, 0}, {56, 56});
    Picture(coin, pieces.coin);
    coin.Add<LayoutElement>().preferredWidth = 56;
    prices.push_back(&Label(Box(scene, "Amount", row, {0, 0}, {10, 70}), std::to_string(100 + i * 25), 48));
    subscriptions.push_back(cell.Add<Button>().clicked.Connect([&clicks] { ++clicks; }));
  }

  int n = 0;
  auto frame = [&] {
    ++n;
    scroll.SetVelocity({0, (n / 120) % 2 ? -300.0f : 300.0f});  // back and forth
    prices[static_cast<std::size_t>(n) % prices.size()]->SetValue(std::to_string(100 + n % 900));
    loop.Frame(1.0 / 60);
    renderer.Finish();
  };
  bench::TimeFrames(state, frame, /*warmup=*/10);
  // Taps on a cell, the whole road from the input to the click: what they allocate.
  scroll.SetNormalizedPosition({0, 1});
  scroll.inertia = false;
  glm::vec2 cellPixel = renderer.Screen().CanvasToWindow({540 - 290, 960 + 400});
  const std::uint64_t beforeTaps = zintra::AllocationCount();
  for (int i = 0; i < 20; ++i) {
    input.Down(cellPixel);
    frame();
    input.Up(cellPixel);
    frame();
  }
  state.counters["allocs_per_tap"] = static_cast<double>(zintra::AllocationCount() - beforeTaps) / 20;
  state.counters["clicks"] = clicks;  // the taps reached their cells (the list moves under some)
  // One tap's search: the raycast through every graphic of the screen at its middle.
  auto tapStart = std::chrono::steady_clock::now();
  RaycastResult top;
  for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(events.RaycastTop({540, 960}, top));
  double tapUs =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - tapStart).count() / 1000;

  state.counters["draw_calls"] = renderer.Stats().drawCalls;
  state.counters["raycast_us"] = tapUs;
  Canvas::SetScreenCamera(nullptr);
}

// Baseline first: 6 cells; then the figure, 60.
BENCHMARK(BM_ShopScreen)->Arg(6)->Arg(60)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
