// The presentation kit's figures, each beside a baseline in the same run: rebuilding a nine-sliced
// picture (beside a plain one), cutting a 60-glyph line as the typewriter reveals it (beside 6
// glyphs), a list of 500 cells dragged and flung for 10 s (beside the same screen at rest), and the
// pencil widget ticking its timer (allocations a frame).
#include <benchmark/benchmark.h>

#include "alloc/allocation_counter.h"
#include "engine/render/draw_pass.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"
#include "frame_figures.h"
#include "lib/container/container.h"
#include "lib/ui_canvas_kit/images/ui_image.h"
#include "lib/ui_canvas_kit/lists/list_view.h"
#include "lib/ui_canvas_kit/text/text_typer.h"
#include "modules/game_ui_base/pencil_widget.h"
#include "shared_renderer.h"
#include "shared_text.h"

namespace {

using namespace eng;

// Builds small scenes by hand, without packaged data, and steps them at a fixed 1/60 s to time the
// kit's widgets. PanelSprite and Box supply the sprite and sized objects the benchmarks need, and
// Cells feeds the list benchmark from them. Each benchmark completes its scene first, then either
// times its own loop or hands a frame closure to bench::TimeFrames, and reads its counters last.
// Text and renderer come from shared instances, while the loop and scene are made anew each run.
std::shared_ptr<Sprite> PanelSprite() {
  auto s = std::make_shared<Sprite>();
  s->texture = Texture::White();
  s->uv = {0, 0, 0.5f, 0.5f};
  s->innerUv = {0.1f, 0.1f, 0.4f, 0.4f};
  s->size = {96, 96};
  s->pivot = {48, 48};
  s->border = {20, 24, 20, 20};
  s->id = 90001;
  return s;
}

Object& Box(Scene& scene, const char* name, Object* parent, glm::vec2 size) {
  Object& o = scene.CreateObject(name, parent, true);
  static_cast<RectTransform&>(o.GetTransform()).SetSize(size);
  return o;
}

// One rebuild of a picture that changed: 0 plain, 1 nine-sliced.
void BM_KitImageRebuild(benchmark::State& state) {
  Loop loop;
  UiSystem ui(loop, nullptr);
  Scene& scene = loop.CreateScene("Images");
  Object& root = Box(scene, "Canvas", nullptr, {1080, 1920});
  root.Add<Canvas>();
  auto& image = Box(scene, "Panel", &root, {640, 400}).Add<zintra::UIImage>();
  image.SetSprite(PanelSprite());
  image.SetMethod(state.range(0) ? zintra::UIMeshGenerationMethod::R3C3
                                 : zintra::UIMeshGenerationMethod::Identity);
  // One frame runs before the count is read, so setup and the first layout stay out of the
  // allocation figure.
  loop.Frame(1.0 / 60);
  const std::uint64_t before = zintra::AllocationCount();
  for (auto _ : state) {
    // Marked dirty on each pass, so that every Rebuild stands for a picture that changed.
    image.SetVerticesDirty();
    image.Rebuild();
    benchmark::DoNotOptimize(image.GetMesh().vertices.data());
  }
  state.counters["vertices"] = static_cast<double>(image.GetMesh().vertices.size());
  // An average over the whole timed loop: 3000 allocations in 1000 iterations give 3.
  state.counters["allocs_per_rebuild"] =
      static_cast<double>(zintra::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_KitImageRebuild)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A frame of the typewriter revealing one more glyph of a line of `glyphs` (6 or 60): the laid-out
// line is only cut, never laid out again.
void BM_KitTypewriterLine(benchmark::State& state) {
  const int glyphs = static_cast<int>(state.range(0));
  TextSystem& texts = bench::SharedTextSystem();
  Loop loop;
  // Declared after the loop, so the attachment is released before the loop is destroyed.
  Scope attached = texts.Attach(loop, nullptr);
  Scene& scene = loop.CreateScene("Dialog");
  Object& line = Box(scene, "Line", nullptr, {900, 300});
  auto& text = line.Add<Text>();
  std::string value;
  while (static_cast<int>(value.size()) < glyphs) value += "Mochiwantsthecushionbythewindowtodaypls";
  // The phrase has 39 letters: for 60 glyphs it is appended twice (78) and cut to 60, for 6 once
  // and cut to 6. It has no spaces or punctuation, so every character is a visible glyph.
  value.resize(glyphs);
  text.SetValue(value);
  auto& typer = line.Add<zintra::TextTyper>();
  typer.normalTypingDelay = typer.punctuationTypingDelay = 0;
  loop.Frame(1.0 / 60);
  int n = 0;
  auto frame = [&] {
    // The reveal starts again every `glyphs` frames: for 60, at n = 0, 60, 120 and so on.
    if (n++ % glyphs == 0) typer.InternalTypeText(0);
    loop.Frame(1.0 / 60);
  };
  // A warmup of `glyphs` frames covers one full reveal, so timing begins on a restart.
  bench::TimeFrames(state, frame, glyphs);
}
BENCHMARK(BM_KitTypewriterLine)->Arg(6)->Arg(60)->Unit(benchmark::kMicrosecond);

// Cells of a card and a number, made by the list as they come into view.
struct Cells final : zintra::IListViewItemFactory {
  // Must be set before the list is initialized, as CreateNew dereferences it.
  Scene* scene = nullptr;
  // One sprite shared by all cells, so a new cell does not build its own.
  std::shared_ptr<Sprite> card = PanelSprite();
  Object& CreateNew(int index, RectTransform& parent) override {
    Object& cell = Box(*scene, "Cell", &parent.GetObject(), {980, 150});
    auto& image = cell.Add<zintra::UIImage>();
    image.SetSprite(card);
    image.SetMethod(zintra::UIMeshGenerationMethod::R3C3);
    Box(*scene, "Number", &cell, {600, 100}).Add<Text>().SetValue(std::to_string(index));
    return cell;
  }
  // Relies on CreateNew making the number the cell's first child; a child added before it would
  // break the lookup. The card is the same for every index, so only the text changes.
  void Recycle(Object& item, int index) override {
    item.Children()[0]->Get<Text>()->SetValue(std::to_string(index));
  }
};

// 500 cells in a column: 0 at rest, 1 dragged and flung back and forth for 10 s of frames.
void BM_KitList500(benchmark::State& state) {
  const bool moving = state.range(0) != 0;
  Renderer& renderer = bench::SharedRenderer();
  TextSystem& texts = bench::SharedTextSystem();
  Loop loop;
  DrawPass pass(renderer, loop);
  UiSystem ui(loop, &renderer);
  Scope attached = texts.Attach(loop, &renderer);
  Camera hud;
  hud.halfHeight = 16;
  hud.cullingMask = 1u << Canvas::kUiLayer;
  pass.AddCamera(&hud);
  // This static setting holds the address of a local camera, so it is cleared at the end of the
  // function, before `hud` goes.
  Canvas::SetScreenCamera(&hud);
  Scene& scene = loop.CreateScene("List");
  Object& root = Box(scene, "Canvas", nullptr, {1080, 1920});
  root.Add<Canvas>();
  Object& view = Box(scene, "View", &root, {1000, 1600});
  auto& scroll = view.Add<ScrollRect>();
  Object& content = Box(scene, "Content", &view, {1000, 10});
  auto& rect = static_cast<RectTransform&>(content.GetTransform());
  // Anchors and pivot at the top middle keep the content's top edge in place when its height
  // changes.
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
  // The anchors were written straight to the fields, so the transform has to be told.
  rect.SetDirty();
  scroll.SetContent(&rect);
  // The list's references are set through its field table by name. The address is untyped, so each
  // cast must match the field's declared type, and both are filled before Initialize.
  auto& list = view.Add<zintra::ListView>();
  *static_cast<Ref<ScrollRect>*>(list.Type().FindField("scrollRect")->address(&list)) = scroll;
  *static_cast<Ref<RectTransform>*>(list.Type().FindField("content")->address(&list)) = rect;
  list.Space = 12;
  Cells cells;
  cells.scene = &scene;
  loop.Frame(1.0 / 60);
  list.Initialize(500, 150, cells);
  int n = 0;
  auto frame = [&] {
    // Counts warmup frames too: the first fling falls on the last of the 60, so timing starts with
    // the list moving. Flings at n = 60 to 540 use 6000, those at 600 and 660 use -6000.
    ++n;
    if (moving && n % 60 == 0)
      scroll.SetVelocity({0, (n / 600) % 2 ? -6000.0f : 6000.0f});  // a fling a second
    loop.Frame(1.0 / 60);
    // Waits for the renderer, so the drawing counts in the frame's time.
    renderer.Finish();
  };
  bench::TimeFrames(state, frame, /*warmup=*/60);
  state.counters["shown_cells"] = static_cast<double>(list.GetShownItems().size());
  state.counters["pooled_cells"] = list.PooledCount();
  Canvas::SetScreenCamera(nullptr);
}
BENCHMARK(BM_KitList500)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMillisecond);

// The pencil widget below the cap, its timer ticking once a second: frames of a minute.
void BM_KitPencilWidget(benchmark::State& state) {
  TextSystem& texts = bench::SharedTextSystem();
  Loop loop;
  Scope attached = texts.Attach(loop, nullptr);
  Scene& scene = loop.CreateScene("Hud");
  Object& pill = Box(scene, "Pencil", nullptr, {250, 96});
  Object& normal = Box(scene, "Normal", &pill, {250, 96});
  Object& infinite = Box(scene, "Infinite", &pill, {250, 96});
  auto& count = Box(scene, "Count", &normal, {150, 96}).Add<Text>();
  auto& timer = Box(scene, "Timer", &normal, {200, 46}).Add<Text>();
  auto& normalFace = normal.Add<zintra::PencilWidgetNormal>();
  *static_cast<Ref<Text>*>(normalFace.Type().FindField("count")->address(&normalFace)) = count;
  *static_cast<Ref<Text>*>(normalFace.Type().FindField("timer")->address(&normalFace)) = timer;
  auto& infiniteFace = infinite.Add<zintra::PencilWidgetInfinite>();
  infinite.SetActive(false);
  // Kept inactive while the widget is added, wired and injected; it is activated only once
  // everything it needs is in place.
  pill.SetActive(false);
  auto& widget = pill.Add<zintra::PencilWidget>();
  *static_cast<Ref<zintra::PencilWidgetNormal>*>(widget.Type().FindField("normal")->address(&widget)) =
      normalFace;
  *static_cast<Ref<zintra::PencilWidgetInfinite>*>(widget.Type().FindField("infinite")->address(&widget)) =
      infiniteFace;
  wirra::Container container{nullptr, 16};
  // The time lies 3000 s ahead, well past the 62 s of frames run here (120 warmup and 3600 timed).
  auto pencils =
      std::make_shared<zintra::PencilState>(zintra::Pencil(5), zintra::Chrono::Now().AddSeconds(3000), false);
  container.Bind(pencils);
  // Shares the `pencils` object bound above, so both bindings see one state.
  container.Bind(std::make_shared<zintra::DisplayValues>(std::make_shared<zintra::Wallet>(), pencils));
  container.Bind(std::make_shared<zintra::PencilWidgetDisplayMode>(false));
  container.Inject(widget);
  pill.SetActive(true);
  bench::TimeFrames(state, [&] { loop.Frame(1.0 / 60); }, /*warmup=*/120);
  // The benchmark never writes this text itself, so a length above 0 shows that the widget filled
  // it.
  state.counters["timer_text_len"] = static_cast<double>(timer.Value().size());
}
BENCHMARK(BM_KitPencilWidget)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
