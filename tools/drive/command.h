// A driver command: a name, a usage line and what it does. Each command registers itself in the file
// that defines it (tools/drive/commands/), so adding a command touches no shared file:
//
//   namespace { void Tap(Call& call) { ... } RegisterCommand tap{"tap", "tap X Y", 2, 2, Tap}; }
//
// A command throws BadArguments for input it refuses; any other exception is reported as a failure
// of the command. Either way the answer is {"ok": false, ...} and the game goes on.
#pragma once
#include <chrono>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "app/game_app.h"
#include "drive/driver_platform.h"
#include "engine/formats/json.h"

namespace zintra::drive {

struct BadArguments : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Frame figures since the last `stats`.
struct FrameStats {
  std::vector<double> logicMs, frameMs;
  int mostDrawCalls = 0;
  std::uint64_t frames = 0;
  std::uint64_t allocations = 0;  // made inside frames; the driver's own answers are not counted
  std::chrono::steady_clock::time_point frameStart, logicEnd;  // of the frame in progress
};

// What a command may touch: the game, the answer it is building, and the driver's own state.
struct Call {
  GameApp& app;
  DriverPlatform& platform;                // the driver's clock and dialogs
  std::span<const std::string_view> args;  // after the command's name
  eng::Json& answer;
  FrameStats& stats;
  glm::vec2& finger;  // the last pixel touched, where `up` lifts the finger

  // Runs frames on the virtual clock, recording their figures.
  void Step(int frames);
  std::string_view Arg(std::size_t i) const { return args[i]; }
  double Number(std::size_t i, const char* what) const;
};

struct Command {
  std::string_view name, usage;
  std::size_t minArgs, maxArgs;
  void (*run)(Call&);
};

struct RegisterCommand {
  RegisterCommand(std::string_view name, std::string_view usage, std::size_t minArgs, std::size_t maxArgs,
                  void (*run)(Call&));
};

const Command* FindCommand(std::string_view name);
std::vector<std::string_view> CommandNames();

}  // namespace zintra::drive
