// zintra: the game in a window.
#include <exception>

#include <CLI/CLI.hpp>

#include "app/game_app.h"
#include "engine/core/log.h"
#include "lib/core/game_language.h"

// Turns the command line into AppOptions, then builds the app and runs its frames; the exit code
// is Run's 0, 1 after a caught exception, or the parser's own.
int main(int argc, char** argv) {
  CLI::App cli{"Zintra, picture puzzles for the cats of a tower"};
  zintra::AppOptions options;
  std::string home, data;
  cli.add_option("--data", data, "the packaged data (default: build/data)");
  cli.add_option("--home", home, "keep every player file below this folder");
  cli.add_option("--lang", options.language, "en, fr, de, es, it, pt, ru, tr, id, ja, ko, zh-Hans, zh-Hant")
      ->check([](const std::string& tag) {
        // To CLI11 an empty string from a check means the value is accepted; other text is the
        // error shown.
        return zintra::GameLanguageUtils::FromTag(tag) ? std::string()
                                                       : "no language of the game is called " + tag;
      });
  CLI11_PARSE(cli, argc, argv);
  options.data = data;
  // Without a home, GameApp falls back to the XDG folders, so an empty path must not be stored.
  if (!home.empty()) options.home = home;
  try {
    zintra::GameApp app(std::move(options), zintra::DesktopPlatform());
    return app.Run();
  } catch (const std::exception& e) {
    eng::LogError("Zintra cannot start: {}", e.what());
    return 1;
  }
}
