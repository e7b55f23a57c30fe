// The start of the game and the tower's reload, on the driver's platform with its virtual clock:
// the wall time from the program's start to the title's first frame; the game time and wall time to
// an idle tower with the title tapped as soon as it takes taps, beside the floor the start-up's own
// waits set (2 s of title at most, here cut short by the tap, and the 1.7 s camera walk); a reload of
// the tower behind the veil; and the memory of the process on an idle tower beside the title's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "app/game_app.h"
#include "app/title/title_screen.h"
#include "app/tower/tower_screen.h"
#include "drive/driver_platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "lib/container/container.h"
#include "modules/tower_shell/scene_loader.h"

namespace {

using namespace zintra;
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

double RssMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

struct Start {
  std::filesystem::path home =
      std::filesystem::temp_directory_path() / fmt::format("zintra-start-bench-{}", ::getpid());
  std::unique_ptr<GameApp> app;
  int frames = 0;
  Start() {
    std::filesystem::remove_all(home);
    AppOptions options;
    if (const char* data = std::getenv("ZINTRA_DATA")) options.data = data;
    options.home = home;
    app = std::make_unique<GameApp>(options, std::make_unique<drive::DriverPlatform>());
  }
  ~Start() {
    app.reset();
    std::filesystem::remove_all(home);
  }
  void Frame() {
    app->Step(1.0 / 60);
    app->GetRenderer().Finish();
    ++frames;
  }
  template <typename T>
  T* Find() {
    for (auto& scene : app->GetLoop().Scenes())
      for (auto& root : scene->Roots())
        if (auto* found = root->Get<T>()) return found;
    return nullptr;
  }
  // The tower is there, its camera walk is over and its HUD has faded in.
  bool TowerIdle() {
    auto* tower = Find<TowerScreen>();
    if (!tower || tower->Walking()) return false;
    for (auto& scene : app->GetLoop().Scenes())
      if (auto* hud = scene->Find("TowerHudCanvas"))
        if (auto* group = hud->Get<eng::CanvasGroup>()) return group->alpha >= 1;
    return true;
  }
  // Frames until `done`, at most a minute of game time; false if it never came.
  template <typename F>
  bool Until(F&& done) {
    for (int i = 0; i < 3600; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
};

void BM_StartToFirstTitleFrame(benchmark::State& state) {
  double firstFrame = 0, steadyFrame = 0;
  for (auto _ : state) {
    const auto started = Clock::now();
    Start start;
    start.Frame();
    firstFrame += Ms(started);
    for (int i = 0; i < 30; ++i) start.Frame();
    const auto steady = Clock::now();
    start.Frame();
    steadyFrame += Ms(steady);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["first_frame_ms"] = firstFrame / n;
  state.counters["baseline_title_frame_ms"] = steadyFrame / n;
}
BENCHMARK(BM_StartToFirstTitleFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartToIdleTowerTappedAtOnce(benchmark::State& state) {
  double wall = 0, game = 0, titleRss = 0, towerRss = 0;
  for (auto _ : state) {
    const auto started = Clock::now();
    Start start;
    TitleScreen* title = nullptr;
    if (!start.Until([&] { return (title = start.Find<TitleScreen>()) && title->IsReady(); })) {
      state.SkipWithError("the title never became ready");
      return;
    }
    titleRss += RssMb();
    title->StartGame();  // the tap, as soon as the title takes one
    start.Until([&] { return start.Find<TowerScreen>() != nullptr; });
    start.Frame();  // the tower starts its walk
    if (!start.Until([&] { return start.TowerIdle(); })) {
      state.SkipWithError("the tower never became idle");
      return;
    }
    wall += Ms(started);
    game += start.frames / 60.0;
    for (int i = 0; i < 60; ++i) start.Frame();
    towerRss += RssMb();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["wall_ms"] = wall / n;
  state.counters["game_s"] = game / n;
  state.counters["floor_s"] = TitleScreen::kAutoStartDelay + TowerScreen::kCameraWalkTime;
  state.counters["rss_title_mb"] = titleRss / n;
  state.counters["rss_idle_tower_mb"] = towerRss / n;
}
BENCHMARK(BM_StartToIdleTowerTappedAtOnce)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TowerReload(benchmark::State& state) {
  Start start;
  TitleScreen* title = nullptr;
  start.Until([&] { return (title = start.Find<TitleScreen>()) && title->IsReady(); });
  if (title) title->StartGame();
  if (!start.Until([&] { return start.TowerIdle(); })) {
    state.SkipWithError("no idle tower");
    return;
  }
  auto loader = start.app->Project().Resolve<ISceneLoader>();
  double wall = 0, game = 0, frame = 0;
  for (auto _ : state) {
    const auto started = Clock::now();
    const int before = start.frames;
    auto reload = loader->LoadTowerSceneAsync(true);
    start.Until([&] { return reload.Done(); });
    const double built = Ms(started);
    start.Frame();  // the new tower starts its walk
    start.Until([&] { return start.TowerIdle(); });
    wall += Ms(started);
    game += (start.frames - before) / 60.0;
    frame += built;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["wall_ms"] = wall / n;
  state.counters["game_s"] = game / n;
  state.counters["to_built_ms"] = frame / n;
  state.counters["floor_s"] = 0.6 + TowerScreen::kCameraWalkTime;  // covered, then the walk
}
BENCHMARK(BM_TowerReload)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
