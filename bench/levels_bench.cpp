// Proving the packaged levels with the line solver, each with its listed crosses: all of them, beside
// one theme as the baseline. The counters give the catalogue's figures: levels, proven, with crosses,
// and clue runs a lane by size.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "features/nonogram_game/model/level_data.h"
#include "features/nonogram_game/model/line_solver.h"
#include "features/nonogram_game/model/reference_line_solver.h"

namespace {

namespace fs = std::filesystem;
using namespace zintra::nonogram;

struct Puzzle {
  int size;
  std::vector<std::vector<int>> clues;
  std::vector<int> crosses;  // cell indices that start crossed
};

std::vector<Puzzle> Load(bool firstThemeOnly) {
  const char* env = std::getenv("ZINTRA_DATA");
  fs::path root = fs::path(env ? env : "build/data") / "Resources/NonogramLevels";
  std::vector<fs::path> files;
  if (fs::exists(root))
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (e.path().extension() == ".png" && e.path().stem().string().size() == 2)  // easier variants aside
        files.push_back(e.path());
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
    // The hint's cells count from the bottom row, as the game gives them; the decoder's rows run
    // from the top.
    std::vector<Rgba> bottomFirst;
    for (int y = static_cast<int>(image.height) - 1; y >= 0; --y)
      bottomFirst.insert(bottomFirst.end(), pixels.begin() + y * image.width,
                         pixels.begin() + (y + 1) * image.width);
    LevelData level(std::move(bottomFirst));
    Puzzle p{level.Size(), level.Clues(), {}};
    auto hint = root.parent_path() / "NonogramHints" /
                (f.parent_path().filename().string() + f.stem().string() + ".bytes");
    if (fs::exists(hint)) {
      std::ifstream in(hint, std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(in)), {});
      for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        p.crosses.push_back(static_cast<unsigned char>(bytes[i + 1]) * p.size +
                            static_cast<unsigned char>(bytes[i]));
    }
    out.push_back(std::move(p));
  }
  return out;
}

template <typename Solver>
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
      for (int c : p.crosses) board[c] = Mark::Crossed;
      solved += Solver::Solve(p.size, p.clues, board).solved;
    }
    benchmark::DoNotOptimize(solved);
  }
  state.counters["levels"] = static_cast<double>(puzzles.size());
  state.counters["proven"] = solved;
  std::map<int, std::pair<double, int>> runs;
  int crossed = 0;
  for (const auto& p : puzzles) {
    double r = 0;
    for (const auto& clue : p.clues) r += static_cast<double>(clue.size());
    runs[p.size].first += r / (2 * p.size);
    ++runs[p.size].second;
    crossed += !p.crosses.empty();
  }
  state.counters["with_crosses"] = crossed;
  for (auto& [size, r] : runs) state.counters["runs_a_lane_" + std::to_string(size)] = r.first / r.second;
  state.counters["per_level_us"] =
      benchmark::Counter(static_cast<double>(puzzles.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ProveOneTheme(benchmark::State& state) {
  Prove<LineSolver>(state, true);
}
// The bake's solver (bit sets and kept layouts) beside the first one (a table a lane), all levels.
void BM_ProveAllLevels(benchmark::State& state) {
  Prove<LineSolver>(state, false);
}
void BM_ProveAllLevels_Reference(benchmark::State& state) {
  Prove<ReferenceLineSolver>(state, false);
}
BENCHMARK(BM_ProveOneTheme)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProveAllLevels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProveAllLevels_Reference)->Unit(benchmark::kMillisecond);

}  // namespace
