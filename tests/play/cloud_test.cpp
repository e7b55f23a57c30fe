// The cloud copy as a player meets it: the progress of one install is offered to the cloud, and an
// install that starts over (its data folder gone) is asked which game to keep; the cloud's, chosen,
// is the tower the player plays from then on.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "app/owned_cats.h"
#include "app/tower/tower_screen.h"
#include "engine/io/file_io.h"
#include "modules/game_services/cloud_save.h"
#include "modules/game_services/transactor.h"
#include "play.h"

namespace zintra::play {
namespace {

namespace fs = std::filesystem;

// A driven game in a home folder that outlives it, for runs one after the other.
struct Install {
  explicit Install(const fs::path& home, std::string language = {}) {
    AppOptions options;
    options.home = home;
    options.language = std::move(language);
    if (const char* data = std::getenv("ZINTRA_DATA")) options.data = data;
    driver = std::make_unique<drive::Driver>(std::move(options));
    KeepGraphicsDriverLoaded();
  }
  eng::Json Do(const std::string& command) { return eng::Json::Parse(driver->Execute(command)); }
  bool StepUntil(double seconds, const std::function<bool()>& done) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (done()) return true;
      auto answer = Do("wait 0.0167");
      auto errors = answer.Get("errors");
      for (std::size_t e = 0; e < errors.Size(); ++e) {
        bool expected = false;
        for (const auto& part : expectedErrors)
          expected |= errors.At(e).AsString().find(part) != std::string::npos;
        if (!expected) ADD_FAILURE() << errors.At(e).AsString();
      }
    }
    return done();
  }
  bool HasText(std::string_view text) {
    auto texts = Do("texts").Get("texts");
    for (std::size_t i = 0; i < texts.Size(); ++i)
      if (texts.At(i).Get("text").AsString() == text) return true;
    return false;
  }
  bool Tap(std::string_view pathEnd) {
    auto targets = Do("targets").Get("targets");
    for (std::size_t i = 0; i < targets.Size(); ++i)
      if (targets.At(i).Get("path").AsString().ends_with(pathEnd)) {
        Do(fmt::format("tap {} {}", targets.At(i).Get("x").AsDouble(), targets.At(i).Get("y").AsDouble()));
        return true;
      }
    return false;
  }
  // The cloud copy is encoded off the main thread; a loaded machine may take a while, a hang never ends.
  void WaitForUpload() {
    auto cloud =
        std::dynamic_pointer_cast<CloudSaveManager>(driver->App().Project().Resolve<ICloudSaveManager>());
    Do("wait 0.1");
    for (int i = 0; i < 15000 && cloud->IsSaving(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Do("wait 0.0167");
    }
    Do("wait 0.5");  // the reply
  }
  TowerScreen* Tower() {
    for (auto& scene : driver->App().GetLoop().Scenes())
      if (scene->Name() == "Tower")
        for (auto& root : scene->Roots())
          if (auto* tower = root->Get<TowerScreen>()) return tower;
    return nullptr;
  }
  void Shoot(const std::string& name) {
    if (const char* dir = std::getenv("ZINTRA_SHOT_DIR"))
      Do("shot " + std::string(dir) + "/" + name + ".png");
  }
  std::unique_ptr<drive::Driver> driver;
  std::vector<std::string> expectedErrors;
};

struct Home {
  fs::path path =
      fs::temp_directory_path() / ("zintra-cloud-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  Home() { fs::remove_all(path); }
  ~Home() { fs::remove_all(path); }
};

// Three more cats, each a transaction: each is written, and the last written goes up to the cloud.
void PlayAWhile(Install& run) {
  ASSERT_TRUE(run.StepUntil(6, [&] { return run.Tower() != nullptr; }));
  auto transactor = run.driver->App().Project().Resolve<Transactor>();
  int added = 0;
  for (CatType cat : CatTypeUtils::Ordered) {
    if (added == 3) break;
    if (cat == CatType::Normal) continue;
    ASSERT_TRUE(transactor->ExecuteDebugAddCat(cat));
    run.WaitForUpload();
    ++added;
  }
  ASSERT_TRUE(transactor->ExecuteDebugMoneyPlus(CurrencyType::Gold));
  run.WaitForUpload();
}

TEST(Cloud, AnInstallThatStartsOverIsAskedAndTheCloudGameChosenIsTheTowerFromThenOn) {
  Home home;
  {
    Install first(home.path);
    PlayAWhile(first);
  }
  const fs::path archive = home.path / "sdk" / "GameArchive_1.txt";
  ASSERT_TRUE(fs::exists(archive)) << "the last save went up to the cloud";
  fs::remove_all(home.path / "data");

  Install second(home.path);
  // A new player's state is written first; then the cloud's answer comes and the game asks.
  ASSERT_TRUE(second.StepUntil(8, [&] { return second.HasText("Two saves found"); }));
  second.Do("wait 0.5");
  EXPECT_TRUE(second.HasText("4")) << "the cloud's card counts its four cats";
  second.Shoot("cloud_conflict_en");
  ASSERT_TRUE(second.Tap("Remote/Select"));
  second.Do("wait 0.3");
  EXPECT_TRUE(second.HasText("Kept"));
  EXPECT_TRUE(second.HasText("Set aside"));
  second.Shoot("cloud_conflict_chosen_en");
  ASSERT_TRUE(second.Tap("Buttons/Confirm"));
  second.Do("wait 0.5");
  second.Shoot("cloud_veil");
  // The tower is built again, behind the veil, with the cloud's cats.
  ASSERT_TRUE(second.StepUntil(6, [&] {
    auto* tower = second.Tower();
    return tower && tower->Boxes().size() == 4;
  }));
  EXPECT_EQ(second.driver->App().Project().Resolve<OwnedCats>()->Mask().Count(), 4);
  auto& player = second.driver->App().GetPlayer();
  EXPECT_GT(player.Data().Wallet.RawGold(), 0);
  EXPECT_EQ(player.Shown().Gold.Value(), player.Data().Wallet.RawGold())
      << "the top bar shows the cloud's gold";
  second.Do("wait 3");
  EXPECT_EQ(second.Do("stats").Get("locks").Size(), 0u) << "the veil and the walk gave input back";
  EXPECT_FALSE(second.HasText("Two saves found")) << "settled: not asked again";
}

// The write made as the player leaves the game goes up to the cloud as well.
TEST(Cloud, TheSaveMadeOnLeavingGoesToTheCloud) {
  Home home;
  Install run(home.path);
  ASSERT_TRUE(run.StepUntil(6, [&] { return run.Tower() != nullptr; }));
  auto transactor = run.driver->App().Project().Resolve<Transactor>();
  ASSERT_TRUE(transactor->ExecuteDebugAddCat(CatType::Rock));
  run.Do("focus 0");  // before the frame's own save
  run.WaitForUpload();
  auto copy = CloudSaveManager::DecodeContents(eng::ReadFile(home.path / "sdk" / "GameArchive_1.txt"));
  ASSERT_TRUE(copy);
  EXPECT_EQ(UserData::Create(copy->bytes())->CatRepo.Count(), 2);
}

TEST(Cloud, AGarbledCloudCopyNeitherAsksNorStopsTheSaving) {
  Home home;
  fs::create_directories(home.path / "sdk");
  std::ofstream(home.path / "sdk" / "GameArchive_1.txt") << "12345:this is not a save";
  Install run(home.path);
  run.expectedErrors = {"cannot be read"};
  ASSERT_TRUE(run.StepUntil(6, [&] { return run.Tower() != nullptr; }));
  EXPECT_FALSE(run.HasText("Two saves found"));
  auto transactor = run.driver->App().Project().Resolve<Transactor>();
  ASSERT_TRUE(transactor->ExecuteDebugAddCat(CatType::Rock));
  run.WaitForUpload();

  std::ifstream in(home.path / "sdk" / "GameArchive_1.txt");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(text.find(':'), std::string::npos);
  EXPECT_EQ(text.find("this is not a save"), std::string::npos) << "the new save replaced it";
}

}  // namespace
}  // namespace zintra::play
