// zintra-bake --content content --out build/data --cache DIR --packs node_modules [--only STAGE]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "bake/stage.h"

// Reads the options, makes the registered stages and runs them in order over one shared Context,
// which gathers their faults. A stage that throws becomes a fault and the later stages still run,
// so one bake can report faults from several. The faults are printed at the end, and having any
// makes the exit code 1.
int main(int argc, char** argv) {
  CLI::App app{"Bakes Zintra's content into packaged data"};
  std::string content = "content", out = "build/data", cache = "build/bake-cache", packs = "node_modules",
              only;
  app.add_option("--content", content, "the content folder");
  app.add_option("--out", out, "where the packaged data goes");
  app.add_option("--cache", cache, "the bake's cache, outside the checkout");
  app.add_option("--packs", packs, "installed fonts and picture packs");
  app.add_option("--only", only, "run only the stage of this name");
  CLI11_PARSE(app, argc, argv);

  bake::Context context{content, out, cache, packs};
  std::vector<std::unique_ptr<bake::Stage>> stages;
  for (auto make : bake::Stages()) stages.push_back(make());
  // The name settles equal orders, so the sequence does not hang on the order in which stages were
  // registered.
  std::sort(stages.begin(), stages.end(), [](auto& a, auto& b) {
    return a->Order() != b->Order() ? a->Order() < b->Order() : a->Name() < b->Name();
  });
  for (auto& stage : stages) {
    if (!only.empty() && stage->Name() != only) continue;
    auto start = std::chrono::steady_clock::now();
    try {
      stage->Run(context);
    } catch (const std::exception& e) {
      context.Refuse(content, 0, fmt::format("{} stage failed: {}", stage->Name(), e.what()));
    }
    auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    fmt::print("  baked {:<12} {:8.0f} ms\n", stage->Name(), ms);
  }
  for (const auto& f : context.Faults()) fmt::print(stderr, "{}:{}: {}\n", f.file, f.line, f.message);
  if (!context.Faults().empty()) {
    fmt::print(stderr, "bake refused: {} fault(s)\n", context.Faults().size());
    return 1;
  }
  return 0;
}
