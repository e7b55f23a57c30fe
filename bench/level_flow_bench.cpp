// The road into a puzzle and out of it in the running game, at 540 x 960 with every frame drawn:
// from the play button's tap (the staged flow's run) to a board the player can touch, and from the
// stroke that finishes a 5 x 5 to the result on screen. Each is the wall time of the frames it takes,
// beside as many idle frames of the same screen; the virtual seconds are the veil's and the closing
// sequence's, fixed by the design.
#include <benchmark/benchmark.h>

#include "app/nonogram_level.h"
#include "bench_game.h"
#include "features/nonogram_game/flow/level_seams.h"
#include "features/nonogram_game/flow/level_start.h"
#include "features/nonogram_game/level/nonogram_game.h"
#include "features/nonogram_game/result/result_presenter.h"
#include "modules/framework/back_key_dispatcher.h"

namespace {

using namespace zintra;
using namespace zintra::nonogram;

struct Game : bench::BenchGame {
  Game() : BenchGame("flow") {}
  bool Open() {
    if (!Start()) return false;
    for (int i = 0; i < 30; ++i) Frame();
    return app->GetTemplates().Has("nonogram/nonogram_game");
  }
};

// Runs frames until `done`; the frame count, or -1 after ten virtual seconds.
template <typename Done>
int FramesUntil(Game& game, Done&& done) {
  for (int frames = 0; frames < 600; ++frames) {
    if (done()) return frames;
    game.Frame();
  }
  return -1;
}

void Idle(benchmark::State& state, int frames) {
  Game game;
  if (!game.Open()) return state.SkipWithError("no packaged data: bake first");
  for (auto _ : state)
    for (int i = 0; i < frames; ++i) game.Frame();
  state.counters["frames"] = frames;
}

void BM_PlayTapToPlayableBoard(benchmark::State& state) {
  Game game;
  if (!game.Open()) return state.SkipWithError("no packaged data: bake first");
  auto& project = game.app->Project();
  auto staged = project.Resolve<INonogramStagedLevelFlow>();
  auto start = project.Resolve<INonogramGameStartFlow>();
  auto builder = project.Resolve<INonogramLevelBuilder>();
  auto backKeys = project.Resolve<BackKeyDispatcher>();
  int frames = 0;
  for (auto _ : state) {
    staged->Run();
    // Playable: built, the start over, and touches let through again.
    frames = FramesUntil(
        game, [&] { return builder->Current() && !start->IsStarting() && !backKeys->CheckBlocked(); });
    if (frames < 0) return state.SkipWithError("the level never became playable");
    state.PauseTiming();
    builder->Close();
    game.Frame();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_PlayTapToPlayableBoard)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_IdleFramesOfAStart(benchmark::State& state) {
  Idle(state, 44);
}
BENCHMARK(BM_IdleFramesOfAStart)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LastStrokeToResult(benchmark::State& state) {
  Game game;
  if (!game.Open()) return state.SkipWithError("no packaged data: bake first");
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto& context = OpenNonogramLevel(*game.app, {NonogramDifficulty::Normal, 0});
    for (int i = 0; i < 10; ++i) game.Frame();
    auto& level = context.Level();
    const int n = level.Size();
    auto& controller = context.GetObject().GetRequired<NonogramGame>();
    // Every cell of the picture but the last, one tap each; the last is the stroke timed.
    int last = -1;
    for (int cell = 0; cell < n * n; ++cell)
      if (level.Solution()[cell] == CellType::Fill && context.Board()[cell] != FillState::Positive) {
        if (last >= 0)
          controller.HandleStroke(FillState::Positive, Stroke::Single(Coord{last % n, last / n}));
        last = cell;
      }
    game.Frame();
    state.ResumeTiming();
    controller.HandleStroke(FillState::Positive, Stroke::Single(Coord{last % n, last / n}));
    frames =
        FramesUntil(game, [&] { return context.GetObject().GetInChildren<NonogramResultPresenter>(true); });
    if (frames < 0) return state.SkipWithError("no result came");
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_LastStrokeToResult)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_IdleFramesOfAClosingSequence(benchmark::State& state) {
  Idle(state, 90);
}
BENCHMARK(BM_IdleFramesOfAClosingSequence)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
