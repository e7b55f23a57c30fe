// Writes that cannot tear, beside the plain write they replace: what the temporary file, the two
// flushes to disk and the rename cost.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <filesystem>

#include "engine/io/file_io.h"
#include "engine/io/pref_store.h"

namespace {

std::filesystem::path BenchDir() {
  auto dir = std::filesystem::temp_directory_path() / fmt::format("zintra-io-bench-{}", ::getpid());
  std::filesystem::create_directories(dir);
  return dir;
}

const std::string& Payload() {
  static const std::string bytes = [] {
    std::string b(64 * 1024, '\0');
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<char>(i * 131 % 251);
    return b;
  }();
  return bytes;
}

void BM_PlainWrite64KiB(benchmark::State& state) {
  auto file = BenchDir() / "plain.bin";
  for (auto _ : state) eng::WriteFilePlain(file, Payload());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Payload().size()));
}
BENCHMARK(BM_PlainWrite64KiB)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_AtomicWrite64KiB(benchmark::State& state) {
  auto file = BenchDir() / "atomic.bin";
  for (auto _ : state) eng::WriteFileAtomic(file, Payload());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Payload().size()));
}
BENCHMARK(BM_AtomicWrite64KiB)->UseRealTime()->Unit(benchmark::kMicrosecond);

// One changed value saved in a store of the size a player reaches (two hundred keys).
void BM_PreferenceWrite(benchmark::State& state) {
  auto file = BenchDir() / "preferences.json";
  std::filesystem::remove(file);
  auto store = eng::OpenFilePrefStore(file);
  for (int i = 0; i < 200; ++i) store->SetInt(fmt::format("save-{}_Key{}", i % 3, i), i);
  std::int32_t value = 0;
  for (auto _ : state) {
    store->SetInt("Sound_Bgm_Mute", ++value & 1);
    store->Save();
  }
}
BENCHMARK(BM_PreferenceWrite)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
