// The finger and the keys: tap, down, move, up, key. They go through the same input as the mouse.
#include <fmt/format.h>

#include "drive/command.h"
#include "engine/input/input.h"

namespace zintra::drive {
namespace {

glm::vec2 Pixel(Call& call) {
  return {call.Number(0, "X"), call.Number(1, "Y")};
}

void Tap(Call& call) {
  call.finger = Pixel(call);
  call.app.GetInput().Down(call.finger);
  call.Step(1);
  call.app.GetInput().Up(call.finger);
  call.Step(1);
}

void Down(Call& call) {
  call.finger = Pixel(call);
  call.app.GetInput().Down(call.finger);
  call.Step(1);
}

void Move(Call& call) {
  call.finger = Pixel(call);
  call.app.GetInput().Move(call.finger);
  call.Step(1);
}

void Up(Call& call) {
  call.app.GetInput().Up(call.finger);
  call.Step(1);
}

void Key(Call& call) {
  if (call.Arg(0) != "back") throw BadArguments(fmt::format("unknown key \"{}\" (known: back)", call.Arg(0)));
  call.app.GetInput().PressKey(eng::Key::Back);
  call.Step(1);
}

RegisterCommand tap{"tap", "tap X Y", 2, 2, Tap};
RegisterCommand down{"down", "down X Y", 2, 2, Down};
RegisterCommand move{"move", "move X Y", 2, 2, Move};
RegisterCommand up{"up", "up", 0, 0, Up};
RegisterCommand key{"key", "key back", 1, 1, Key};

}  // namespace
}  // namespace zintra::drive
