// Time and drawing: wait, draw, clock, focus, quit.
#include <cmath>

#include <fmt/format.h>

#include "drive/command.h"
#include "engine/device/app_focus.h"

namespace zintra::drive {
namespace {

void Wait(Call& call) {
  double seconds = call.Number(0, "SECONDS");
  if (seconds < 0 || seconds > 3600) throw BadArguments("wait takes 0 to 3600 seconds");
  call.Step(static_cast<int>(seconds * 60 + 0.5));
}

// Runs no frame itself, so the setting shows from the next command that steps.
void Draw(Call& call) {
  auto word = call.Arg(0);
  if (word != "on" && word != "off") throw BadArguments("usage: draw on|off");
  call.app.GetLoop().SetDrawing(word == "on");
}

// Moves the wall clock without running frames in between, as when the phone slept.
void MoveClock(Call& call) {
  double seconds = call.Number(0, "SECONDS");
  if (std::abs(seconds) > 1e10) throw BadArguments("clock takes a number of seconds");
  call.platform.Clock().Advance(seconds);
  // The one frame lets the game meet the jump before the answer goes out. Negative seconds are
  // accepted too.
  call.Step(1);
}

void Focus(Call& call) {
  auto word = call.Arg(0);
  if (word != "0" && word != "1") throw BadArguments("usage: focus 0|1");
  eng::TheAppFocus().Set(word == "1");
  call.Step(1);
}

// Only asks: Step runs no further frame once this is set, and the same answer carries "quit".
void Quit(Call& call) {
  call.app.RequestQuit();
}

RegisterCommand wait{"wait", "wait SECONDS", 1, 1, Wait};
RegisterCommand draw{"draw", "draw on|off", 1, 1, Draw};
RegisterCommand clock{"clock", "clock SECONDS", 1, 1, MoveClock};
RegisterCommand focus{"focus", "focus 0|1", 1, 1, Focus};
RegisterCommand quit{"quit", "quit", 0, 0, Quit};

}  // namespace
}  // namespace zintra::drive
