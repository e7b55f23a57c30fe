// zintra-levels fit --packs node_modules < requests   (a request a line: "SIZE pack:icon")
// zintra-levels sheet --packs node_modules --out sheet.png THEME.yaml...
// zintra-levels keys --packs node_modules THEME.yaml...                 (solution keys, a line a file)
// zintra-levels prove --packs node_modules THEME.yaml...   (each level fair or not; cells that would make it)
#include <algorithm>
#include <atomic>
#include <iomanip>
#include <iostream>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "bake/levels/icon_packs.h"
#include "bake/levels/theme_source.h"
#include "fit.h"
#include "sheet.h"

namespace {

// A line a level: "file:line: name: fair, R runs a lane", or what it still lacks and the change list
// that would make it fair. Returns 1 when a level is not fair.
int Prove(const std::vector<std::filesystem::path>& files, const std::string& packs) {
  bake::levels::IconPacks icons(packs);
  int unfair = 0;
  for (const auto& file : files) {
    std::vector<bake::levels::SourceFault> faults;
    auto theme = bake::levels::ReadTheme(file, faults);
    for (const auto& f : faults) std::cerr << file.string() << ":" << f.line << ": " << f.message << "\n";
    unfair += !faults.empty();
    for (const auto& level : theme.levels) {
      auto report = [&](const bake::levels::LevelChoices& choices, int line, const char* variant) {
        levels_tool::LevelProof r;
        auto samples = levels_tool::LevelSamples(file, choices, icons, r.error);
        if (r.error.empty()) r = levels_tool::ProveLevel(choices, samples);
        std::cout << file.string() << ":" << line << ": " << level.nameEn << variant << ": ";
        if (!r.error.empty()) {
          std::cout << "cannot be drawn: " << r.error << "\n";
        } else if (r.fair) {
          std::cout << "fair, " << std::fixed << std::setprecision(2) << r.runs << " runs a lane\n";
        } else {
          std::cout << "NOT fair, " << r.unknown << " cells unknown; ";
          if (r.change.empty()) {
            std::cout << "no few changes make it fair\n";
          } else {
            std::cout << "fair with change: [";
            for (std::size_t k = 0; k < r.change.size(); ++k)
              std::cout << (k ? ", " : "") << "[" << r.change[k].first << ", " << r.change[k].second << "]";
            std::cout << "]\n";
          }
        }
        unfair += !r.error.empty() || !r.fair;
      };
      report(level.choices, level.line, "");
      if (level.hasEasy) report(level.easy, level.easyLine, " (easy)");
    }
  }
  return unfair ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Fits icons to fair levels and draws contact sheets"};
  std::string packs = "node_modules", out = "sheet.png";
  std::vector<std::string> themes;
  auto* fit = app.add_subcommand("fit", "fit each requested icon to its size; one JSON line each");
  fit->add_option("--packs", packs);
  auto* sheet = app.add_subcommand("sheet", "draw the levels of theme files");
  sheet->add_option("--packs", packs);
  sheet->add_option("--out", out);
  sheet->add_option("themes", themes)->required();
  auto* keys = app.add_subcommand("keys", "the solution keys of theme files' levels; a JSON line a file");
  keys->add_option("--packs", packs);
  keys->add_option("themes", themes)->required();
  auto* prove = app.add_subcommand("prove", "whether line logic finishes each level of theme files");
  prove->add_option("--packs", packs);
  prove->add_option("themes", themes)->required();
  app.require_subcommand(1);
  CLI11_PARSE(app, argc, argv);

  if (*fit) {
    std::vector<std::pair<int, std::string>> requests;
    int size;
    std::string icon;
    while (std::cin >> size >> icon) requests.push_back({size, icon});
    bake::levels::IconPacks icons(packs);
    std::vector<std::string> results(requests.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < std::clamp(std::thread::hardware_concurrency(), 1u, 4u); ++t)
      threads.emplace_back([&] {
        for (std::size_t i; (i = next++) < requests.size();)
          results[i] = levels_tool::Fit(icons, requests[i].second, requests[i].first);
      });
    for (auto& t : threads) t.join();
    for (auto& r : results) std::cout << r << "\n";
    return 0;
  }
  std::vector<std::filesystem::path> files(themes.begin(), themes.end());
  // A theme the tool could not read whole still prints or draws what it could, and fails.
  std::vector<std::string> faults;
  auto failed = [&] {
    for (const auto& f : faults) std::cerr << f << "\n";
    return faults.empty() ? 0 : 1;
  };
  if (*keys) {
    auto all = levels_tool::SolutionKeys(files, packs, faults);
    for (std::size_t i = 0; i < files.size(); ++i)
      std::cout << nlohmann::json{{"file", files[i].string()}, {"keys", all[i]}}.dump() << "\n";
    return failed();
  }
  if (*prove) return Prove(files, packs) + failed();
  std::string error;
  int n = levels_tool::DrawSheet(files, packs, out, faults, error);
  if (!error.empty()) {
    std::cerr << error << "\n";
    return 1;
  }
  std::cout << n << " levels drawn to " << out << "\n";
  return failed();
}
