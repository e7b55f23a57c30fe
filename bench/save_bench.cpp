// The save: encoding and writing a late-game player through the temporary file and the backup,
// beside a bare temporary-file, flush and rename of the same bytes; loading it back; reading and
// migrating a document of the first schema version; and a transaction of ten commands with its
// notifications, with the allocations it makes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "alloc/allocation_counter.h"
#include "engine/io/file_io.h"
#include "modules/game_services/save_files.h"
#include "modules/game_services/transactor.h"
#include "save_documents.h"

namespace {

namespace fs = std::filesystem;
using namespace zintra;

// The process id in the name keeps two runs at the same time out of each other's files.
// create_directories accepts a directory that already exists, so repeated calls within a run give
// the same path, and each benchmark that writes files adds a subdirectory of its own.
fs::path BenchDir() {
  auto dir = fs::temp_directory_path() / fmt::format("zintra-save-bench-{}", ::getpid());
  fs::create_directories(dir);
  return dir;
}

// Every cat moved in with its box furnished, every normal theme won, hard themes under way.
std::shared_ptr<UserData> LateGame() {
  auto d = UserData::CreateNewbie(StandardTime(1000));
  // Starts at 1, giving times 2001 to 2025; type 0 is not added here, though the loop below fills
  // in all 26.
  for (int c = 1; c < 26; ++c) CatRepoUtils::AddNewlyMovedIn(d->CatRepo, CatType(c), StandardTime(2000 + c));
  for (int c = 0; c < 26; ++c) {
    auto& cat = d->CatRepo[CatType(c)];
    cat.Relationship = Relationship::Last;
    cat.Interiors = InteriorInven(InteriorIndexMask(0xFFFFu));
    cat.Treasures = {false, 3};
  }
  for (int level = 0; level < NonogramThemeCollection::NormalLevelCount; ++level)
    d->NonogramNormalModeResultRepo.SetCompleted(NonogramLevelIndex(level), 3);
  for (int level = 0; level < 800; ++level)
    d->NonogramHardModeResultRepo.SetCompleted(NonogramLevelIndex(level), 2);
  for (AchievementKey k = 0; k < 36; ++k) d->AchievementRepo[k].CurrentStage = AchievementStage::Stage2;
  for (GiftKey g = 0; g < 40; ++g) {
    d->GiftUncoverRegistry.SetUncovered(g);
    d->GiftUncoverRegistry.AddMatch(g, 1);
  }
  for (std::uint32_t i = 0; i < 20; ++i) d->IAPHistory.Add({IAPProductType::Pencil20, 100 + i, true});
  return d;
}

void BM_SaveLateGame(benchmark::State& state) {
  const auto dir = BenchDir() / "save";
  SaveFiles files(dir / "data", dir / "cache");
  auto data = LateGame();
  std::size_t bytes = 0;
  for (auto _ : state) bytes = files.Save(*data).size();
  state.counters["bytes"] = double(bytes);
}
// Real time, because time spent waiting for the disk would not show in the default CPU time.
BENCHMARK(BM_SaveLateGame)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_SaveLateGameBareWrite(benchmark::State& state) {
  const auto file = BenchDir() / "bare" / "UserData.bin";
  // Encoded once ahead of the loop, so the iterations time the write alone and can be set against
  // BM_SaveLateGame.
  const std::string bytes = LateGame()->Flat();
  for (auto _ : state) eng::WriteFileAtomic(file, bytes);
  state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_SaveLateGameBareWrite)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_EncodeLateGame(benchmark::State& state) {
  auto data = LateGame();
  for (auto _ : state) benchmark::DoNotOptimize(data->Flat());
}
BENCHMARK(BM_EncodeLateGame)->Unit(benchmark::kMicrosecond);

void BM_LoadLateGame(benchmark::State& state) {
  const auto dir = BenchDir() / "load";
  SaveFiles files(dir / "data", dir / "cache");
  // TryLoad needs something to find, so one save goes to this directory before timing starts.
  files.Save(*LateGame());
  for (auto _ : state) benchmark::DoNotOptimize(files.TryLoad());
}
BENCHMARK(BM_LoadLateGame)->Unit(benchmark::kMicrosecond);

void BM_LoadAndMigrateVersion1(benchmark::State& state) {
  // The document is made once and stays const, so each iteration migrates from version 1 again
  // rather than reading an already migrated one.
  const std::string bytes = testdocs::ForVersion(1, 26);
  for (auto _ : state) benchmark::DoNotOptimize(UserData::Create(bytes));
}
BENCHMARK(BM_LoadAndMigrateVersion1)->Unit(benchmark::kMicrosecond);

void BM_TransactionOfTenCommands(benchmark::State& state) {
  auto data = UserData::CreateNewbie(StandardTime(1000));
  auto notifier = std::make_shared<TransactionNotifier>();
  Transactor transactor(std::make_shared<SaveFlag>(), std::make_shared<SessionStore>(), data, nullptr,
                        notifier, nullptr);
  int heard = 0;
  for (auto type : {CommandType::GoldPlus, CommandType::PencilPlus, CommandType::GemPlus})
    notifier->SubscribeCommand(&heard, type, [&heard](const Command&) { ++heard; });
  notifier->SubscribeTransaction(&heard, TransactionType::DebugMoneyPlus,
                                 [&heard](TransactionType) { ++heard; });
  // 4 + 3 + 3 commands make the ten, between one Begin and one End, and cover the three command
  // types subscribed above.
  auto run = [&] {
    transactor.Begin(TransactionType::DebugMoneyPlus);
    for (int i = 0; i < 4; ++i) transactor.AddCommand(GoldPlusCommand(Gold(1)));
    for (int i = 0; i < 3; ++i) transactor.AddCommand(PencilPlusCommand(Pencil(1)));
    for (int i = 0; i < 3; ++i) transactor.AddCommand(GemPlusCommand(Gem(1)));
    transactor.End();
  };
  run();  // the buffers reach their size
  // Counting starts after the first run, so setup, subscriptions and first-time buffer growth stay
  // out of the figure.
  const auto before = AllocationCount();
  std::int64_t transactions = 0;
  for (auto _ : state) {
    run();
    ++transactions;
    // Keeps the gold bounded however many iterations the library picks. At four gold a
    // transaction, a wallet reset to 0 stands at 60000 after 15000 runs, which does not pass the
    // test, and at 60004 after the next, which resets it. The reset comes after End, outside the
    // transaction.
    if (data->Wallet.RawGold() > 60000) data->Wallet = Wallet(0, 0, 0);
  }
  // Averaged over the timed runs: 500 allocations in 250 transactions would report 2.
  state.counters["allocations"] = double(AllocationCount() - before) / double(transactions);
}
BENCHMARK(BM_TransactionOfTenCommands);

}  // namespace
