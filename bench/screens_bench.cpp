// Popups in the running game: a pooled popup opened and closed over the title, beside the title's
// own steady frames. The quit prompt stays up under both, as a player would leave it, so that the
// title waits for its answer instead of starting the game. Per open-and-close cycle: the frames it takes
// until the screen is back as it was, the allocations the whole cycle makes once the pool is warm, and the
// most draw calls a frame takes while the popup is up; beside them, the title alone over the same number of
// frames.
#include <benchmark/benchmark.h>

#include "alloc/allocation_counter.h"
#include "app/title/title_screen.h"
#include "bench_game.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "lib/container/container.h"
#include "modules/framework/exit_handler.h"
#include "modules/framework/global_popup_opener.h"

namespace {

using namespace zintra;

struct Game : bench::BenchGame {
  Game() : BenchGame("screens") {
    if (!Start()) throw std::runtime_error("no packaged data: bake first");
    for (int i = 0; i < 60; ++i) Frame();  // the title settles
    app->GetInput().PressKey(eng::Key::Back);
    for (int i = 0; i < 30; ++i) Frame();
  }
  template <typename T>
  std::shared_ptr<T> Resolve() {
    for (auto& scene : app->GetLoop().Scenes())
      if (auto* root = scene->Find("TitleScene"))
        return root->GetRequired<TitleScreen>().SceneContainer().Resolve<T>();
    throw std::logic_error("no title");
  }
};

constexpr int kShownFrames = 30;

// The popup containers on the stack's root (the pooled popups' stage sits there too); those that
// left it are parked for the next popup.
int Containers(const PopupStack& stack) {
  int count = 0;
  for (auto& child : stack.Root().Children()) count += child->Name() == PopupStack::kContainerAddress;
  return count;
}

// One cycle: open the pooled ok popup, keep it up half a second, close it, and let the close settle.
void BM_PooledPopupOpenClose(benchmark::State& state) {
  Game game;
  auto prompts = game.Resolve<GlobalPopupOpener>();
  auto stack = game.Resolve<PopupStack>();
  const int under = Containers(*stack);  // the prompt's
  auto cycle = [&](int& frames, int& drawCalls) {
    auto opened = prompts->OpenAsync(OkForm::Content("Saved to the cloud."));
    auto popup = opened.Result();
    for (int i = 0; i < kShownFrames; ++i) {
      game.Frame();
      drawCalls = std::max(drawCalls, game.app->GetRenderer().Stats().drawCalls);
    }
    frames = kShownFrames;
    ExitHandlerUtils::ExitNearest(*popup);
    while (Containers(*stack) > under) {
      game.Frame();
      ++frames;
    }
  };
  int frames = 0, drawCalls = 0;
  cycle(frames, drawCalls);  // the pool's instance and a touch block are made once
  const std::uint64_t before = zintra::AllocationCount();
  std::int64_t cycles = 0;
  for (auto _ : state) {
    cycle(frames, drawCalls);
    ++cycles;
  }
  state.counters["frames_per_cycle"] = frames;
  state.counters["allocs_per_cycle"] = static_cast<double>(zintra::AllocationCount() - before) / cycles;
  state.counters["draw_calls"] = drawCalls;
  state.counters["containers_made"] = static_cast<double>(stack->ContainersMade());
}
BENCHMARK(BM_PooledPopupOpenClose)->Unit(benchmark::kMillisecond)->MinTime(1);

// The baseline: the title alone for as many frames as a cycle takes.
void BM_TitleWithoutPopup(benchmark::State& state) {
  Game game;
  int frames = 0, drawCalls = 0;
  const std::uint64_t before = zintra::AllocationCount();
  std::int64_t cycles = 0;
  for (auto _ : state) {
    for (frames = 0; frames < kShownFrames + 10; ++frames) {
      game.Frame();
      drawCalls = std::max(drawCalls, game.app->GetRenderer().Stats().drawCalls);
    }
    ++cycles;
  }
  state.counters["frames_per_cycle"] = frames;
  state.counters["allocs_per_cycle"] = static_cast<double>(zintra::AllocationCount() - before) / cycles;
  state.counters["draw_calls"] = drawCalls;
}
BENCHMARK(BM_TitleWithoutPopup)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace
