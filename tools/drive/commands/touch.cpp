// The finger and the keys: tap, down, move, up, key. They go through the same input as the mouse.
#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <utility>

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

// `key NAME` presses a key for a frame; `key NAME down` and `key NAME up` hold and release it.
void Key(Call& call) {
  static const std::pair<std::string_view, eng::Key> kKeys[] = {
      {"back", eng::Key::Back},  {"left", eng::Key::Left}, {"right", eng::Key::Right},
      {"up", eng::Key::Up},      {"down", eng::Key::Down}, {"confirm", eng::Key::Confirm},
      {"cross", eng::Key::Cross}};
  const auto* found =
      std::find_if(std::begin(kKeys), std::end(kKeys), [&](auto& k) { return k.first == call.Arg(0); });
  if (found == std::end(kKeys))
    throw BadArguments(
        fmt::format("unknown key \"{}\" (known: back left right up down confirm cross)", call.Arg(0)));
  std::string_view how = call.args.size() > 1 ? call.Arg(1) : "";
  if (!how.empty() && how != "down" && how != "up") throw BadArguments("key NAME [down|up]");
  auto& input = call.app.GetInput();
  if (how != "up") input.PressKey(found->second);
  if (how.empty()) call.Step(1);  // a press: held for one frame
  if (how != "down") input.ReleaseKey(found->second);
  call.Step(1);
}

RegisterCommand tap{"tap", "tap X Y", 2, 2, Tap};
RegisterCommand down{"down", "down X Y", 2, 2, Down};
RegisterCommand move{"move", "move X Y", 2, 2, Move};
RegisterCommand up{"up", "up", 0, 0, Up};
RegisterCommand key{"key", "key NAME [down|up]", 1, 2, Key};

}  // namespace
}  // namespace zintra::drive
