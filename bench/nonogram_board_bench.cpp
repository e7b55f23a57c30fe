// The puzzle board in the running game, on a 15 x 15 level drawn at 540 x 960: a frame in which the
// finger drags a stroke across a run of seven cells of a row (the marks checked, the two lanes
// through each cell analysed, the cells' texels written and uploaded, the frame drawn), beside a
// frame of the same board left idle. Each frame waits until it is drawn, so that both include the
// drawing. Figures: median frame time, draw calls, allocations a frame.
#include <benchmark/benchmark.h>

#include "app/nonogram_level.h"
#include "bench_game.h"
#include "features/nonogram_game/level/nonogram_game.h"
#include "frame_figures.h"

namespace {

using namespace zintra;
using namespace zintra::nonogram;

struct Level : bench::BenchGame {
  NonogramGameContext* context = nullptr;
  int row = -1, from = 0, to = 0;  // the run the stroke covers, in cells of board row `row`

  Level() : BenchGame("board") {}
  bool Open() {
    if (!Start()) return false;
    try {
      // Theme 79's second level: a 15 x 15 whose rows hold runs of seven.
      context = &OpenNonogramLevel(*app, NonogramLevelConverter::ToLevelKey({79, 2}));
    } catch (const std::exception&) {
      return false;
    }
    for (int i = 0; i < 30; ++i) app->Step(1 / 60.0);
    const auto& level = context->Level();
    for (int y = 0; y < level.Size() && row < 0; ++y)
      for (LaneSpan s : level.Blocks()[Lane{LaneAxis::Horizontal, static_cast<std::uint8_t>(y)}])
        if (s.Length() == 7) row = y, from = s.begin, to = s.end - 1;
    return row >= 0;
  }
  // The pixel of a cell's centre.
  glm::vec2 Pixel(int x, int y) {
    auto& view = context->GetObject().GetRequired<NonogramGame>().Board();
    glm::vec2 world(view.GetTransform().LocalToWorld() * glm::vec4(100.0f * x + 50, 100.0f * y + 50, 0, 1));
    return app->GetInput().Screen().CanvasToWindow(world);
  }
  // The run blank again, so that every stroke marks and analyses seven cells.
  void ClearRun() {
    auto& view = context->GetObject().GetRequired<NonogramGame>().Board();
    for (int x = from; x <= to; ++x) {
      int cell = row * context->Level().Size() + x;
      context->Board().Fill(cell, FillState::Blank);
      view.Fill(cell, FillState::Blank);
    }
  }
};

void Report(benchmark::State& state, Level& level) {
  state.counters["draw_calls"] = level.app->GetRenderer().Stats().drawCalls;
}

void BM_NonogramBoardIdle(benchmark::State& state) {
  Level level;
  if (!level.Open()) return state.SkipWithError("no packaged levels: bake first");
  bench::TimeFrames(state, [&] { level.Frame(); }, 30);
  Report(state, level);
}
BENCHMARK(BM_NonogramBoardIdle)->Unit(benchmark::kMillisecond);

void BM_NonogramStrokeAcrossRow(benchmark::State& state) {
  Level level;
  if (!level.Open()) return state.SkipWithError("no packaged levels: bake first");
  auto& input = level.app->GetInput();
  input.Down(level.Pixel(level.from, level.row));
  level.app->Step(1 / 60.0);
  bool atEnd = false;
  // Each frame the finger swings to the run's other end: one stroke over the seven cells.
  bench::TimeFrames(
      state,
      [&] {
        level.ClearRun();
        atEnd = !atEnd;
        input.Move(level.Pixel(atEnd ? level.to : level.from, level.row));
        level.Frame();
      },
      30);
  Report(state, level);
  state.counters["wrong_guesses"] = level.context->Model().WrongGuesses();
  input.Up(level.Pixel(level.from, level.row));
}
BENCHMARK(BM_NonogramStrokeAcrossRow)->Unit(benchmark::kMillisecond);

}  // namespace
