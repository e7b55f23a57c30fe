// Assets by address: looking addresses up in the catalog (allocations: none), one address whose
// bundle needs three others loaded cold and warm beside reading the same bytes as loose files, the
// design tables read at start, and the packaged data in MiB.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "alloc/allocation_counter.h"
#include "lib/asset_loader/vantor.h"
#include "modules/game_data/table_container.h"

namespace {

namespace fs = std::filesystem;

fs::path Data() {
  const char* data = std::getenv("ZINTRA_DATA");
  return data ? data : "build/data";
}

// Read as the loader reads a bundle file, so that the two figures compare the same work.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return std::move(s).str();
}

void BM_CatalogLookup10000(benchmark::State& state) {
  auto bytes = std::make_shared<const std::string>(ReadAll(Data() / "aa" / "catalog.bin"));
  if (bytes->empty()) return state.SkipWithError("no baked catalog");
  vantor::ResourceCatalog catalog(bytes, "catalog.bin");
  std::vector<vantor::Address> probes;
  std::mt19937 random(7);
  for (int i = 0; i < 10000; ++i)
    probes.push_back(vantor::AddressUtils::Hash("Address_" + std::to_string(random() % 20000)));
  std::uint64_t found = 0, allocations = 0;
  for (auto _ : state) {
    auto before = zintra::AllocationCount();
    for (vantor::Address a : probes) {
      vantor::AssetBundleId bundle;
      found += catalog.TryGetContainingBundle(a, bundle);
    }
    allocations += zintra::AllocationCount() - before;
  }
  benchmark::DoNotOptimize(found);
  state.counters["addresses"] = double(catalog.GetAddressCount());
  state.counters["allocs/10000"] = double(allocations) / double(state.iterations());
}
BENCHMARK(BM_CatalogLookup10000)->Unit(benchmark::kMicrosecond);

// A template in the last bundle, which lists every other kind's bundle: atlas, audio and fonts.
// Cold: a fresh catalog and no bundle loaded; warm: every bundle already loaded.
void BM_LoadWithDependencies(benchmark::State& state) {
  const bool warm = state.range(0) != 0;
  const std::string address = "title/notice_popup";
  auto install = vantor::Vantor::Install(Data());
  if (warm) vantor::Vantor::LoadAsset<vantor::AssetBytes>(address);
  for (auto _ : state) {
    if (!warm) {
      state.PauseTiming();
      install.Release();  // before the next installation, whose catalog it would otherwise forget
      install = vantor::Vantor::Install(Data());
      state.ResumeTiming();
    }
    auto asset = vantor::Vantor::LoadAsset<vantor::AssetBytes>(address);
    benchmark::DoNotOptimize(asset.bytes.data());
  }
  auto id = vantor::Vantor::Impl().Catalog().GetContainingBundle(vantor::AddressUtils::Hash(address));
  state.counters["dependencies"] = vantor::Vantor::Impl().Catalog().GetDependencies(id).Count();
}
BENCHMARK(BM_LoadWithDependencies)->Arg(0)->Iterations(10)->ArgNames({"warm"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWithDependencies)->Arg(1)->ArgNames({"warm"})->Unit(benchmark::kMicrosecond);

// The same bytes as the cold load, read as loose files: every asset of the template's bundle and of
// the three it needs, copied out of the bundles once, one file an asset.
void BM_LoadLooseFiles(benchmark::State& state) {
  auto install = vantor::Vantor::Install(Data());
  auto& catalog = vantor::Vantor::Impl().Catalog();
  auto id = catalog.GetContainingBundle(vantor::AddressUtils::Hash("title/notice_popup"));
  std::vector<vantor::AssetBundleId> bundles{id};
  auto deps = catalog.GetDependencies(id);
  for (int i = 0; i < deps.Count(); ++i) bundles.push_back(deps[i]);
  auto dir = fs::temp_directory_path() / ("zintra-loose-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::vector<fs::path> files;
  for (auto b : bundles) {
    std::string bytes = ReadAll(vantor::PathConfig::GetAssetBundleLoadPath(Data(), b));
    vantor::BundleFile bundle(bytes, "bundle");
    for (vantor::Address a : bundle.Addresses()) {
      auto file = dir / vantor::AddressUtils::Name(a);
      std::ofstream(file, std::ios::binary) << *bundle.Find(a);
      files.push_back(file);
    }
  }
  for (auto _ : state) {
    std::size_t total = 0;
    for (const fs::path& f : files) total += ReadAll(f).size();
    benchmark::DoNotOptimize(total);
  }
  state.counters["files"] = double(files.size());
  fs::remove_all(dir);
}
BENCHMARK(BM_LoadLooseFiles)->Unit(benchmark::kMillisecond);

void BM_LoadTableContainer(benchmark::State& state) {
  auto install = vantor::Vantor::Install(Data());
  for (auto _ : state) {
    auto bytes = vantor::Vantor::LoadAsset<vantor::AssetBytes>("TableContainer");
    auto tables = zintra::ReadTableContainer(bytes.bytes, "TableContainer");
    benchmark::DoNotOptimize(tables.get());
  }
}
BENCHMARK(BM_LoadTableContainer)->Unit(benchmark::kMicrosecond);

std::uint64_t SizeOf(const fs::path& dir, bool (*keep)(const fs::path&)) {
  std::uint64_t total = 0;
  std::error_code ec;
  for (auto& e : fs::recursive_directory_iterator(dir, ec))
    if (e.is_regular_file() && keep(e.path())) total += e.file_size();
  return total;
}

// Bytes of packaged data: everything, the bundles and catalog alone, and whatever loose files are
// left below aa/ (none once the bake has packed them).
void BM_PackagedDataMiB(benchmark::State& state) {
  auto bundle = [](const fs::path& p) { return p.parent_path().filename() == "aa"; };
  for (auto _ : state) benchmark::DoNotOptimize(Data());
  const double mib = 1024.0 * 1024.0;
  state.counters["all_MiB"] = double(SizeOf(Data(), [](const fs::path&) { return true; })) / mib;
  state.counters["bundles_MiB"] = double(SizeOf(Data() / "aa", bundle)) / mib;
  state.counters["loose_MiB"] =
      double(SizeOf(Data() / "aa", [](const fs::path& p) { return p.parent_path().filename() != "aa"; })) /
      mib;
}
BENCHMARK(BM_PackagedDataMiB)->Iterations(1);

}  // namespace
