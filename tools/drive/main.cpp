// zintra-drive --home DIR [--seed N] [--now UNIX_SECONDS] [--lang en|zh-Hans|...] [--size 540x960]
// Reads a command a line from standard input and answers each with one line of JSON.
#include <cstdio>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "drive/driver.h"
#include "engine/formats/json.h"
#include "lib/core/game_language.h"

int main(int argc, char** argv) {
  CLI::App cli{"Drives Zintra on a virtual clock, a command a line"};
  std::string home, data, size = "540x960", lang;
  std::uint64_t seed = 0;
  std::int64_t now = 0;
  cli.add_option("--home", home, "keep every player file below this folder")->required();
  cli.add_option("--data", data, "the packaged data (default: build/data)");
  auto* seedOpt = cli.add_option("--seed", seed, "the random generator's seed");
  auto* nowOpt = cli.add_option("--now", now, "the wall clock at start, Unix seconds");
  cli.add_option("--lang", lang, "en, fr, de, es, it, pt, ru, tr, id, ja, ko, zh-Hans, zh-Hant")
      ->check([](const std::string& tag) {
        // CLI11 takes an empty string as a pass and other text as the error to print.
        return zintra::GameLanguageUtils::FromTag(tag) ? std::string()
                                                       : "no language of the game is called " + tag;
      });
  cli.add_option("--size", size, "the window in pixels, WIDTHxHEIGHT");
  CLI11_PARSE(cli, argc, argv);

  zintra::AppOptions options;
  options.home = home;
  options.data = data;
  options.language = lang;
  // An option converts to true only when it was given, so --seed 0 sets a seed of 0, while leaving
  // it out keeps the default.
  if (*seedOpt) options.seed = seed;
  if (*nowOpt) options.now = now;
  // Both numbers must be read and be at least 64: 540 alone gives one number, and 63x960 is too
  // narrow.
  if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 64 ||
      options.height < 64) {
    std::fprintf(stderr, "--size must be WIDTHxHEIGHT, e.g. 540x960\n");
    return 2;
  }
  try {
    zintra::drive::Driver driver(std::move(options));
    std::string line;
    // Quit is asked before the next read, so after a quitting command the loop doesn't wait for
    // another line. The end of the input ends it too.
    while (!driver.Quit() && std::getline(std::cin, line)) {
      std::string answer = driver.Execute(line);
      std::fwrite(answer.data(), 1, answer.size(), stdout);
      std::fputc('\n', stdout);
      // Into a pipe, stdout is buffered in blocks, so without the flush a caller waiting for this
      // answer before its next command would hang.
      std::fflush(stdout);
    }
  } catch (const std::exception& e) {
    auto answer = eng::Json::Object();
    answer.Set("ok", false);
    auto errors = eng::Json::Array();
    errors.Push(std::string("the game could not start: ") + e.what());
    answer.Set("errors", std::move(errors));
    answer.Set("quit", true);
    std::printf("%s\n", answer.Dump().c_str());
    return 1;
  }
  return 0;
}
