// The gallery's lobby of 392 themes over the tower, at 540 x 960 with every frame drawn: its column
// scrolled from the first row to the last and back at a fling's pace (rows made from the cells that
// scrolled away, each played theme's picture read once and kept), beside the same lobby at rest.
// The player has solved the first 60 Normal themes, so the top of the column is pictures and the
// rest is covered frames.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "app/game_app.h"
#include "drive/driver.h"
#include "engine/scene/scene.h"
#include "features/nonogram_game/gallery/gallery_popup.h"
#include "frame_figures.h"
#include "lib/container/scene_context.h"
#include "modules/framework/popup_stack.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/transactor.h"
#include "modules/tower_shell/tower_enters.h"

namespace {

using namespace zintra;
using namespace zintra::nonogram;

// A service bound in a loaded scene's own container (the tower's popups and its gallery opener).
template <typename T>
std::shared_ptr<T> InScenes(GameApp& app) {
  std::shared_ptr<T> found;
  for (auto& scene : app.GetLoop().Scenes())
    for (auto& root : scene->Roots())
      if (auto* context = root->Get<wirra::SceneContext>())
        if (context->GetContainer().TryResolve(found)) return found;
  return nullptr;
}

struct Gallery {
  std::filesystem::path home =
      std::filesystem::temp_directory_path() / fmt::format("zintra-gallery-bench-{}", ::getpid());
  std::unique_ptr<drive::Driver> driver;
  ListView* list = nullptr;

  bool Open() {
    AppOptions options;
    const char* packaged = std::getenv("ZINTRA_DATA");
    options.data = packaged ? packaged : "build/data";
    options.home = home;
    try {
      driver = std::make_unique<drive::Driver>(options);
    } catch (const std::exception&) {
      return false;
    }
    auto& app = driver->App();
    app.Project().Resolve<Transactor>()->ExecuteDebugAddCat(CatType::Rock);
    auto& data = app.GetPlayer().Data();
    for (int level = 0; level < 60 * 12; ++level) data.NonogramNormalModeResultRepo.SetCompleted(level, 3);
    data.NonogramProgress.NormalLevel = 60 * 12;
    driver->Execute("wait 1.5");
    driver->Execute("tap 270 700");
    std::shared_ptr<INonogramGalleryPopupOpener> opener;
    for (int i = 0; i < 600 && !(opener = InScenes<INonogramGalleryPopupOpener>(app)); ++i)
      driver->Execute("wait 0.0167");
    if (!opener) return false;
    driver->Execute("wait 3");
    eng::Forget(opener->OpenLobbyAsync());
    driver->Execute("wait 2");
    auto stack = InScenes<PopupStack>(app);
    auto* popup = stack ? stack->FindOpenedByType<NonogramGalleryPresenter>() : nullptr;
    if (!popup) return false;
    list = &popup->GetRequired<NonogramGalleryPresenter>().Lobby().List();
    driver->Execute("draw on");
    return true;
  }
  void Frame() {
    driver->App().Step(1.0 / 60);
    driver->App().GetRenderer().Finish();
  }
  ~Gallery() {
    driver.reset();
    std::filesystem::remove_all(home);
  }
};

void BM_GalleryLobbyScrolled(benchmark::State& state) {
  Gallery g;
  if (!g.Open()) return state.SkipWithError("no gallery over the tower: bake first");
  // 60 units a frame: 3,600 a second, the pace of a quick fling; down to the end, then back up.
  const float end = g.list->ContentSize() - g.list->ViewportSize();
  float dist = 0, step = 60;
  auto frame = [&] {
    dist += step;
    if (dist > end || dist < 0) step = -step, dist += 2 * step;
    g.list->SetContentPosByDist(dist);
    g.Frame();
  };
  // One pass over the whole column first: every picture is read and every pool has grown.
  for (int i = 0; i < static_cast<int>(2 * end / 60) + 2; ++i) frame();
  bench::TimeFrames(state, frame);
  state.counters["rows"] = g.list->ItemCount();
  state.counters["shown_rows"] = static_cast<double>(g.list->GetShownItems().size());
}
BENCHMARK(BM_GalleryLobbyScrolled)->Iterations(600);

void BM_GalleryLobbyAtRest(benchmark::State& state) {
  Gallery g;
  if (!g.Open()) return state.SkipWithError("no gallery over the tower: bake first");
  bench::TimeFrames(state, [&] { g.Frame(); }, 60);
}
BENCHMARK(BM_GalleryLobbyAtRest)->Iterations(600);

}  // namespace
