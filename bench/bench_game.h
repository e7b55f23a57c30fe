// The whole game for a figure: the app on the driver's platform (hidden window, loopback sound,
// virtual clock), in a home folder of its own that goes with it, reading the packaged data that
// ZINTRA_DATA names (build/data when it is unset).
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string_view>

#include <fmt/format.h>

#include "app/game_app.h"
#include "drive/driver_platform.h"

namespace bench {

struct BenchGame {
  explicit BenchGame(std::string_view name)
      : home(std::filesystem::temp_directory_path() / fmt::format("zintra-{}-bench-{}", name, ::getpid())) {}
  ~BenchGame() {
    app.reset();
    std::filesystem::remove_all(home);
  }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  // False when the game cannot start here (no packaged data).
  bool Start() {
    zintra::AppOptions options;
    const char* data = std::getenv("ZINTRA_DATA");
    options.data = data ? data : "build/data";
    options.home = home;
    try {
      app = std::make_unique<zintra::GameApp>(options, std::make_unique<zintra::drive::DriverPlatform>());
    } catch (const std::exception&) {
      return false;
    }
    return true;
  }
  // One frame of 1/60 s, drawn and finished.
  void Frame() {
    app->Step(1 / 60.0);
    app->GetRenderer().Finish();
  }

  std::filesystem::path home;
  std::unique_ptr<zintra::GameApp> app;
};

}  // namespace bench
