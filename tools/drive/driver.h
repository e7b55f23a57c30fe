// The driver: runs the real game (same scenes, renderer and files; only clock, input, sound device
// and window differ) at 60 virtual frames a second, and answers each command line with one line of
// JSON: {"ok": true, "errors": [...], ...}. Positions are pixels from the top left of the window.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_app.h"
#include "drive/driver_platform.h"

namespace zintra::drive {

class Driver {
 public:
  explicit Driver(AppOptions options);
  ~Driver();

  // Runs one command and returns its answer (one line, no newline).
  std::string Execute(std::string_view line);
  bool Quit() const { return _quit; }
  GameApp& App() { return *_app; }
  DriverPlatform& Platform() { return *_platform; }

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
  DriverPlatform* _platform = nullptr;  // the game's, which it owns
  std::unique_ptr<GameApp> _app;
  bool _quit = false;
};

}  // namespace zintra::drive
