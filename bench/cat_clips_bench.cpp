// The cats' clips: 26 figures, every cat of the game, breathing, blinking and swishing at once over
// the title, beside the title alone. Per frame: the median time (drawing included) and allocations.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "app/game_app.h"
#include "app/title/title_screen.h"
#include "drive/driver_platform.h"
#include "engine/scene/scene.h"
#include "features/world_objects/cat_clip_player.h"
#include "features/world_objects/swf_random_sequence_looper.h"
#include "frame_figures.h"
#include "lib/container/container.h"
#include "modules/game_asset/cat_clip_cache.h"

namespace {

using namespace zintra;

struct Title {
  std::filesystem::path home =
      std::filesystem::temp_directory_path() / fmt::format("zintra-cat-clips-bench-{}", ::getpid());
  std::unique_ptr<GameApp> app;
  std::vector<std::shared_ptr<SwfRandomSequenceLooper>> loopers;
  Title() {
    AppOptions options;
    if (const char* data = std::getenv("ZINTRA_DATA")) options.data = data;
    options.home = home;
    app = std::make_unique<GameApp>(options, std::make_unique<drive::DriverPlatform>());
    for (int i = 0; i < 90; ++i) Frame();
  }
  ~Title() {
    loopers.clear();
    app.reset();
    std::filesystem::remove_all(home);
  }
  void Frame() {
    app->Step(1.0 / 60);
    app->GetRenderer().Finish();
  }
  // Every cat's figure in a row under the roof, each chaining its sitting sequences.
  void ShowCats(int count) {
    eng::Scene* scene = app->GetLoop().Scenes().front().get();
    auto* root = scene->Find("TitleScene");
    auto& container = root->GetRequired<TitleScreen>().SceneContainer();
    auto players = container.Resolve<CatClipPlayers>();
    auto& row = scene->CreateObject("CatRow");
    for (int i = 0; i < count; ++i) {
      auto& spot = scene->CreateObject(fmt::format("Cat{}", i), &row);
      spot.GetTransform().SetLocalPosition({-8.f + 0.64f * float(i), 2.f + float(i % 3), 0});
      auto& figure =
          container.InstantiateTemplate(app->GetTemplates(), CatClipCache::GetAddress(CatType(i)), spot);
      auto looper = std::make_shared<SwfRandomSequenceLooper>(players->For(figure));
      looper->SetSequences({"Sit_Idle", "Sit_Yawn", "Sit_Bug"}, {100, 20, 5});
      looper->Play();
      loopers.push_back(std::move(looper));
    }
  }
};

void BM_CatClips(benchmark::State& state) {
  Title title;
  title.ShowCats(static_cast<int>(state.range(0)));
  bench::TimeFrames(state, [&] { title.Frame(); }, 120);
  state.counters["cats"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_CatClips)->Arg(0)->Arg(26)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace
