// Text: laying out a screen's worth of texts from scratch, and a steady frame of live texts drawn
// through the renderer, each beside a light case of a tenth as many in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "alloc/allocation_counter.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/text/text_system.h"
#include "frame_figures.h"
#include "shared_renderer.h"
#include "shared_text.h"

namespace {

using namespace eng;

std::string Sample(int i) {
  return bench::SampleLine(i);
}

TextSystem& System() {
  return bench::SharedTextSystem();
}

void BM_LayOutTexts(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TextSystem& system = System();
  const FontStack& fonts = *system.FindStyle("Interface");
  std::vector<std::string> texts;
  for (int i = 0; i < n; ++i) texts.push_back(Sample(i));
  TextSettings s;
  s.richText = true;
  s.horizontal = HorizontalOverflow::Wrap;
  s.extents = {800, 200};
  std::vector<TextLayout> out(static_cast<std::size_t>(n));
  std::size_t quads = 0;
  for (auto _ : state) {
    quads = 0;
    for (int i = 0; i < n; ++i) {
      // Every text differs from the one before, so each is shaped, broken and placed again.
      system.Layouter().Layout(fonts, texts[static_cast<std::size_t>(i)], s,
                               out[static_cast<std::size_t>(i)]);
      quads += out[static_cast<std::size_t>(i)].quads.size();
    }
  }
  state.counters["texts"] = n;
  state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_LayOutTexts)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

// A canvas of n live texts in two columns, on a loop of its own drawing through the shared renderer.
struct TextScreen {
  explicit TextScreen(int n) : attached(System().Attach(loop, &renderer)) {
    Scene& scene = loop.CreateScene("Texts");
    auto canvas = Object::Create("Canvas");
    canvas->GetTransform().SetLocalScale(glm::vec3(1.0f / 60));  // canvas units to world units
    for (int i = 0; i < n; ++i) texts.push_back(&bench::AddSampleText(*canvas, i));
    scene.Attach(canvas);
    world.clear = Color{0.75f, 0.9f, 0.96f, 1};
  }
  void Frame() {
    const Camera* cameras[] = {&world};
    renderer.BeginFrame();
    loop.Frame(1.0 / 60);  // lays out what changed and submits every text
    renderer.Render(cameras);
    renderer.Present();
    renderer.Finish();
  }

  Renderer& renderer = bench::SharedRenderer();
  Loop loop;
  Scope attached;
  Camera world;
  std::vector<Text*> texts;
};

void BM_DrawTexts(benchmark::State& state) {
  TextScreen screen(static_cast<int>(state.range(0)));
  bench::TimeFrames(state, [&] { screen.Frame(); }, /*warmup=*/5);
  state.counters["draw_calls"] = screen.renderer.Stats().drawCalls;
}
BENCHMARK(BM_DrawTexts)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->MinTime(1);

// Every text fading through its colour each frame, as a tween or an animation writes it.
void BM_FadeTexts(benchmark::State& state) {
  TextScreen screen(static_cast<int>(state.range(0)));
  int step = 0;
  bench::TimeFrames(
      state,
      [&] {
        const float alpha = 0.5f + 0.5f * static_cast<float>(++step % 60) / 60;
        for (Text* text : screen.texts) text->SetColor(Color{1, 1, 1, alpha});
        screen.Frame();
      },
      /*warmup=*/5);
}
BENCHMARK(BM_FadeTexts)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace
