// The cats' clips: every cat of the game (26) breathing, blinking and swishing at once over the
// tower, in the world and on the canvas (each drawn into its own picture by the UI clip player),
// beside the tower alone. Per frame: the median time (drawing included) and allocations.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "app/game_app.h"
#include "drive/driver_platform.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "features/world_objects/cat_clip_player.h"
#include "features/world_objects/swf_random_sequence_looper.h"
#include "frame_figures.h"
#include "lib/container/container.h"
#include "lib/container/scene_context.h"
#include "lib/ui_canvas_kit/clips/ui_clip_player.h"
#include "modules/game_asset/cat_clip_cache.h"

namespace {

using namespace zintra;

struct Tower {
  std::filesystem::path home =
      std::filesystem::temp_directory_path() / fmt::format("zintra-cat-clips-bench-{}", ::getpid());
  std::unique_ptr<GameApp> app;
  std::vector<std::shared_ptr<SwfRandomSequenceLooper>> loopers;
  Tower() {
    AppOptions options;
    if (const char* data = std::getenv("ZINTRA_DATA")) options.data = data;
    options.home = home;
    app = std::make_unique<GameApp>(options, std::make_unique<drive::DriverPlatform>());
    for (int i = 0; i < 600; ++i) Frame();  // the title starts the game by itself; the tower settles
  }
  ~Tower() {
    loopers.clear();
    app.reset();
    std::filesystem::remove_all(home);
  }
  void Frame() {
    app->Step(1.0 / 60);
    app->GetRenderer().Finish();
  }
  // Every cat's figure in rows where the camera looks, each chaining its sitting sequences.
  void ShowCats(int count) {
    eng::Scene* scene = app->GetLoop().Scenes().front().get();
    auto& container = scene->Find("SceneContext")->GetRequired<wirra::SceneContext>().GetContainer();
    auto players = container.Resolve<CatClipPlayers>();
    auto& row = scene->CreateObject("CatRow");
    for (int i = 0; i < count; ++i) {
      auto& spot = scene->CreateObject(fmt::format("Cat{}", i), &row);
      const glm::vec2 c = app->WorldCamera().position;
      spot.GetTransform().SetLocalPosition({c.x - 8.f + 0.64f * float(i), c.y - 4.f + 2.f * float(i % 3), 0});
      auto& figure =
          container.InstantiateTemplate(app->GetTemplates(), CatClipCache::GetAddress(CatType(i)), spot);
      auto looper = std::make_shared<SwfRandomSequenceLooper>(players->For(figure));
      looper->SetSequences({"Sit_Idle", "Sit_Yawn", "Sit_Bug"}, {100, 20, 5});
      looper->Play();
      loopers.push_back(std::move(looper));
    }
  }

  // The same cats on the tower's canvas, a picture each, in rows.
  void ShowCatsOnCanvas(int count) {
    eng::Scene* scene = app->GetLoop().Scenes().front().get();
    auto& container = scene->Find("SceneContext")->GetRequired<wirra::SceneContext>().GetContainer();
    auto* canvas = scene->Find("TowerHudCanvas");
    for (int i = 0; i < count; ++i) {
      auto& cat = container.InstantiateTemplate(app->GetTemplates(), "cats/cat_on_canvas", *canvas);
      auto& rect = static_cast<eng::RectTransform&>(cat.GetTransform());
      rect.sizeDelta = {200, 240};
      rect.anchoredPosition = {-450.f + 150.f * float(i % 7), -700.f + 300.f * float(i / 7)};
      cat.GetRequired<UIClipPlayer>().PlaySequences({"Sit_Idle", "Sit_Yawn", "Sit_Bug", "Sit_Idle"},
                                                    CatClipCache::GetAddress(CatType(i)));
    }
  }
};

// 0: the tower alone; 1: 26 cats in the world; 2: 26 cats on the canvas.
void BM_CatClips(benchmark::State& state) {
  Tower tower;
  if (state.range(0) == 1) tower.ShowCats(26);
  if (state.range(0) == 2) tower.ShowCatsOnCanvas(26);
  bench::TimeFrames(state, [&] { tower.Frame(); }, 120);
  state.counters["cats"] = state.range(0) == 0 ? 0 : 26;
}
BENCHMARK(BM_CatClips)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace
