// Proving the packaged levels with the line solver: all of them, beside one theme as the baseline.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>

#include "features/nonogram_game/model/level_data.h"
#include "features/nonogram_game/model/line_solver.h"

namespace {

namespace fs = std::filesystem;
using namespace zintra::nonogram;

struct Puzzle {
  int size;
  std::vector<std::vector<int>> clues;
};

std::vector<Puzzle> Load(bool firstThemeOnly) {
  const char* env = std::getenv("ZINTRA_DATA");
  fs::path root = fs::path(env ? env : "build/data") / "Resources/NonogramLevels";
  std::vector<fs::path> files;
  if (fs::exists(root))
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (e.path().extension() == ".png") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  std::vector<Puzzle> out;
  for (const auto& f : files) {
    if (firstThemeOnly && f.parent_path() != files.front().parent_path()) break;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, f.c_str())) continue;
    image.format = PNG_FORMAT_RGBA;
    std::vector<Rgba> pixels(static_cast<std::size_t>(image.width * image.height));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) continue;
    LevelData level(std::move(pixels));  // row order does not change the work of a proof
    out.push_back({level.Size(), level.Clues()});
  }
  return out;
}

void Prove(benchmark::State& state, bool firstThemeOnly) {
  auto puzzles = Load(firstThemeOnly);
  if (puzzles.empty()) {
    state.SkipWithError("no packaged levels: bake first");
    return;
  }
  int solved = 0;
  for (auto _ : state) {
    solved = 0;
    for (const auto& p : puzzles) {
      std::vector<Mark> board(static_cast<std::size_t>(p.size * p.size), Mark::Unknown);
      solved += LineSolver::Solve(p.size, p.clues, board).solved;
    }
    benchmark::DoNotOptimize(solved);
  }
  state.counters["levels"] = static_cast<double>(puzzles.size());
  state.counters["per_level_us"] =
      benchmark::Counter(static_cast<double>(puzzles.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ProveOneTheme(benchmark::State& state) {
  Prove(state, true);
}
void BM_ProveAllLevels(benchmark::State& state) {
  Prove(state, false);
}
BENCHMARK(BM_ProveOneTheme)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProveAllLevels)->Unit(benchmark::kMillisecond);

}  // namespace
