// Parsing every cut-scene script of the pack, beside only reading and splitting their files.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "modules/localization/lang_pack.h"
#include "modules/scenario/parser.h"

namespace {

using namespace zintra;

struct Scripts {
  Scripts() {
    const char* data = std::getenv("ZINTRA_DATA");
    // With the variable unset, the path falls back to build/data, relative to the working
    // directory.
    root = std::filesystem::path(data ? data : "build/data") / "Resources/LangPack";
    // directory_iterator throws if the folder is missing. The listing order is unspecified, and
    // stem drops only the last extension.
    for (const auto& e : std::filesystem::directory_iterator(root / "_Scenarios"))
      names.push_back(e.path().stem().string());
  }
  std::filesystem::path root;
  std::vector<std::string> names;
};

// One iteration reads the whole set, so the time is per pass; divide by the scripts counter for a
// per-script figure. Listing the folder happens before the loop and is not timed.
void BM_ScenarioReadEveryScript(benchmark::State& state) {
  Scripts s;
  loc::LangPackReader reader(s.root, GameLanguage::English);
  for (auto _ : state)
    for (const auto& name : s.names) benchmark::DoNotOptimize(reader.ReadScenarioCommands(name));
  state.counters["scripts"] = static_cast<double>(s.names.size());
}
BENCHMARK(BM_ScenarioReadEveryScript)->Unit(benchmark::kMillisecond);

void BM_ScenarioParseEveryScript(benchmark::State& state) {
  Scripts s;
  loc::LangPackReader reader(s.root, GameLanguage::English);
  // Overwritten by each script, so it ends as the last one's command count, not a total; it gives
  // the parse a result that is used.
  std::size_t commands = 0;
  for (auto _ : state)
    for (const auto& name : s.names) commands = scenario::ScenarioLoader::Load(reader, name).Commands.size();
  benchmark::DoNotOptimize(commands);
  state.counters["scripts"] = static_cast<double>(s.names.size());
}
BENCHMARK(BM_ScenarioParseEveryScript)->Unit(benchmark::kMillisecond);

}  // namespace
