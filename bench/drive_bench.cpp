// How long a test waits for the game: zintra-drive started as its own process until its first
// answer, beside starting a program that does nothing (the cost of a process alone).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>

namespace {

std::filesystem::path BinDir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// Runs the command, feeds it `input` and reads its first line.
std::string FirstLine(const std::string& command, const char* input) {
  std::string script = fmt::format("printf '{}' | {}", input, command);
  FILE* pipe = popen(script.c_str(), "r");
  if (!pipe) return {};
  char line[4096] = {};
  if (!std::fgets(line, sizeof line, pipe)) line[0] = 0;
  pclose(pipe);
  return line;
}

void BM_ProcessAlone(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FirstLine("head -n 1", "ready\\n"));
}
BENCHMARK(BM_ProcessAlone)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_DriveFirstAnswer(benchmark::State& state) {
  auto home = std::filesystem::temp_directory_path() / fmt::format("zintra-drive-bench-{}", ::getpid());
  const char* data = std::getenv("ZINTRA_DATA");
  std::string command = fmt::format(
      "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null {} --home {}{}",
      (BinDir() / "zintra-drive").string(), home.string(), data ? fmt::format(" --data {}", data) : "");
  for (auto _ : state) {
    auto answer = FirstLine(command, "wait 0\\nquit\\n");
    if (answer.find("\"ok\":true") == std::string::npos) {
      state.SkipWithError(("no answer: " + answer).c_str());
      break;
    }
  }
  std::filesystem::remove_all(home);
}
BENCHMARK(BM_DriveFirstAnswer)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
