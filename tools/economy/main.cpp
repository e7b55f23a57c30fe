// zintra-economy [--content content] [--plot docs/economy.svg] [--check]
// Plays the economy from the design tables (through the bake's own reader) and prints the pacing
// figures; --check fails when a pacing target is missed.
#include <cstdio>
#include <fstream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "bake/tables/table_reader.h"
#include "economy/economy.h"
#include "economy/plot.h"

int main(int argc, char** argv) {
  CLI::App app{"Plays Zintra's economy from the design tables"};
  std::string content = "content", plot = "docs/economy.svg";
  bool check = false;
  app.add_option("--content", content, "the content folder");
  app.add_option("--plot", plot, "where the SVG plot goes (empty: none)");
  app.add_flag("--check", check, "exit 1 when a pacing target is missed");
  CLI11_PARSE(app, argc, argv);

  bake::tables::DesignTables tables;
  int faults = 0;
  // Reading and checking both report through this, so one count decides whether the tables can be
  // played.
  bake::tables::Report report = [&](const bake::tables::Where& at, const std::string& m) {
    fmt::print(stderr, "{}:{}: {}\n", at.file, at.line, m);
    ++faults;
  };
  bake::tables::ReadDesignTables(content, tables, report);
  // The checks run only on tables that were read without a fault. Exit code 2 marks bad tables,
  // apart from 1 for a missed target.
  if (faults == 0) bake::tables::CheckDesignTables(tables, report);
  if (faults) return 2;

  economy::Run run = economy::Simulate(tables);
  fmt::print("first mission after {} levels\n", run.firstMissionLevel);
  for (std::size_t i = 0; i < run.arrivals.size(); ++i) {
    const auto& a = run.arrivals[i];
    // The first cat is there from the start and has no arrival, so arrivals[0] is cat 2.
    fmt::print("cat {:>2} {:<14} after {:>5} levels ({:>7.1f} min), {:>4} gold left\n", i + 2, a.cat, a.level,
               a.minutes, a.goldLeft);
  }
  fmt::print("last main mission after {} levels\n", run.allMainDoneLevel);
  fmt::print("every regular interior after {} levels; with the premium boxes, {}\n",
             run.allRegularInteriorsLevel, run.allInteriorsLevel);
  fmt::print("pencil waits in the first 20 minutes: {}; the first wait comes at {:.1f} min\n",
             run.pencilWaits.size(), run.firstPencilWait);
  fmt::print("interiors a box:");
  for (const auto& [cat, box] : tables.boxes) fmt::print(" {}", box.interiors.size());
  fmt::print("\n");

  // Levels played when the cat with this running number moved in, or -1 if it didn't. Cat 5 needs
  // four arrivals and reads index 3. The -1 lies outside each target's range and so counts as a
  // miss.
  auto arrival = [&](int count) {
    return run.arrivals.size() >= std::size_t(count - 1) ? run.arrivals[count - 2].level : -1;
  };
  struct Target {
    const char* what;
    bool ok;
  };
  // The last target needs 21 arrivals, as its count of 22 includes the first cat. A milestone
  // still at -1 fails it too.
  const Target targets[] = {
      {"first mission after about 3 levels (2 to 4)",
       run.firstMissionLevel >= 2 && run.firstMissionLevel <= 4},
      {"2nd cat after 8 to 16 levels", arrival(2) >= 8 && arrival(2) <= 16},
      {"5th cat after 40 to 80 levels", arrival(5) >= 40 && arrival(5) <= 80},
      {"no pencil wait in the first 20 minutes", run.pencilWaits.empty()},
      {"every cat and interior within 3708 levels",
       run.allRegularInteriorsLevel >= 0 && run.allInteriorsLevel >= 0 && arrival(22) >= 0},
  };
  bool allOk = true;
  // The loop goes on after a miss, so one run shows the state of all the targets.
  for (const auto& t : targets) {
    fmt::print("{} {}\n", t.ok ? "ok  " : "MISS", t.what);
    allOk &= t.ok;
  }
  if (!plot.empty()) std::ofstream(plot) << economy::PlotSvg(run);
  // Misses change the exit code only under --check; the plot is written either way.
  return check && !allOk ? 1 : 0;
}
