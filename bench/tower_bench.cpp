// The tower of all 26 boxes with their cats, scrolled from the roof to the lobby and back, a floor
// every few frames: per frame the median time (drawn and finished), the logic before drawing, the
// most draw calls and the allocations; beside it the same tower with its cats' clips held still, and
// an empty frame of the same window, nothing in it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "alloc/allocation_counter.h"
#include "app/game_app.h"
#include "app/owned_cats.h"
#include "app/tower/tower_screen.h"
#include "drive/driver.h"
#include "engine/scene/scene.h"
#include "modules/camera_handlers/scroll_camera_body.h"
#include "modules/game_services/transactor.h"

namespace {

using namespace zintra;
using Clock = std::chrono::steady_clock;

struct Game {
  std::filesystem::path home =
      std::filesystem::temp_directory_path() / fmt::format("zintra-tower-bench-{}", ::getpid());
  std::unique_ptr<drive::Driver> driver;
  Clock::time_point start, logicEnd;
  std::vector<eng::Scope> hooks;

  Game() {
    AppOptions options;
    if (const char* data = std::getenv("ZINTRA_DATA")) options.data = data;
    options.home = home;
    driver = std::make_unique<drive::Driver>(options);
    auto& loop = driver->App().GetLoop();
    hooks.push_back(
        loop.AddHook(eng::Phase::Input, -100001, [this](const eng::FrameTime&) { start = Clock::now(); }));
    hooks.push_back(
        loop.AddHook(eng::Phase::Layout, 100001, [this](const eng::FrameTime&) { logicEnd = Clock::now(); }));
    driver->Execute("draw on");
  }
  ~Game() {
    hooks.clear();
    driver.reset();
    std::filesystem::remove_all(home);
  }
  TowerScreen* Tower() {
    for (auto& scene : driver->App().GetLoop().Scenes())
      for (auto& root : scene->Roots())
        if (auto* t = root->Get<TowerScreen>()) return t;
    return nullptr;
  }
  bool EnterTowerOfAllCats() {
    auto& project = driver->App().Project();
    auto transactor = project.Resolve<Transactor>();
    for (CatType cat : CatTypeUtils::Ordered)
      if (!project.Resolve<OwnedCats>()->Mask()[cat]) transactor->ExecuteDebugAddCat(cat);
    driver->Execute("wait 1.5");
    driver->Execute("tap 270 700");
    for (int i = 0; i < 600 && !Tower(); ++i) driver->Execute("wait 0.0167");
    driver->Execute("wait 3");  // the camera walk and the HUD's fade are over
    return Tower() != nullptr;
  }
  void Empty() {
    auto& loop = driver->App().GetLoop();
    while (!loop.Scenes().empty()) loop.UnloadScene(*loop.Scenes().back());
    driver->Execute("wait 0.1");
  }
  double Frame(double& logicMs) {
    auto& app = driver->App();
    app.Step(1.0 / 60);
    app.GetRenderer().Finish();
    const auto end = Clock::now();
    logicMs = std::chrono::duration<double, std::milli>(logicEnd - start).count();
    return std::chrono::duration<double, std::milli>(end - start).count();
  }
};

double Median(std::vector<double>& v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

void Run(benchmark::State& state, Game& game, const std::function<void(int)>& before) {
  std::vector<double> frames, logic;
  frames.reserve(1 << 16), logic.reserve(1 << 16);
  int drawCalls = 0, i = 0;
  for (int w = 0; w < 120; ++w) {  // pools and glyph pages reach their size
    double l;
    before(i++);
    game.Frame(l);
  }
  const std::uint64_t allocations = zintra::AllocationCount();
  for (auto _ : state) {
    before(i++);
    double l = 0;
    frames.push_back(game.Frame(l));
    logic.push_back(l);
    drawCalls = std::max(drawCalls, game.driver->App().GetRenderer().Stats().drawCalls);
  }
  state.counters["frame_ms"] = Median(frames);
  state.counters["logic_ms"] = Median(logic);
  state.counters["draw_calls"] = drawCalls;
  state.counters["allocs_per_frame"] =
      static_cast<double>(zintra::AllocationCount() - allocations) / static_cast<double>(state.iterations());
}

// Down the tower and up again, 600 frames each way: every box and cat passes the view.
void RunScrolled(benchmark::State& state, Game& game) {
  auto& camera = game.driver->App().WorldCamera();
  const auto limits = MainCameraCalculator::Build(camera.halfHeight, game.Tower()->RoofWorldY());
  Run(state, game, [&](int i) {
    const float t = static_cast<float>(i % 1200) / 600.f;
    const float k = t <= 1 ? t : 2 - t;
    camera.position.y = limits.MaxY + (limits.MinY - limits.MaxY) * k;
  });
}

void BM_TowerOf26ScrolledTopToBottom(benchmark::State& state) {
  Game game;
  if (!game.EnterTowerOfAllCats()) {
    state.SkipWithError("no tower");
    return;
  }
  RunScrolled(state, game);
}
BENCHMARK(BM_TowerOf26ScrolledTopToBottom)->Unit(benchmark::kMillisecond)->Iterations(2400);

// The same tower with every cat's clip held still: what the clips' sequences cost apart from the
// tower's own frame.
void BM_TowerOf26WithStillCats(benchmark::State& state) {
  Game game;
  if (!game.EnterTowerOfAllCats()) {
    state.SkipWithError("no tower");
    return;
  }
  auto& tower = *game.Tower();
  for (const auto& box : tower.Boxes())
    if (box.looper) box.looper->DisposeWithoutStop();
  game.driver->Execute("wait 3");  // the sequences under way play out
  RunScrolled(state, game);
}
BENCHMARK(BM_TowerOf26WithStillCats)->Unit(benchmark::kMillisecond)->Iterations(2400);

void BM_EmptyFrameOfTheSameWindow(benchmark::State& state) {
  Game game;
  game.Empty();
  Run(state, game, [](int) {});
}
BENCHMARK(BM_EmptyFrameOfTheSameWindow)->Unit(benchmark::kMillisecond)->Iterations(2400);

}  // namespace
