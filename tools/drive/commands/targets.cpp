// What a tap would reach now: targets.
#include "drive/command.h"
#include "engine/ui/tap_targets.h"

namespace zintra::drive {
namespace {

// Passing the world camera and tap mask makes the search cover world objects besides the UI. Runs
// no frame, so the positions hold only until the next command that steps; none found gives an
// empty list.
void Targets(Call& call) {
  auto list = eng::Json::Array();
  for (const auto& t :
       eng::Targets(call.app.GetInput().Screen(), &call.app.WorldCamera(), GameApp::kWorldTapMask)) {
    auto entry = eng::Json::Object();
    entry.Set("path", t.path);
    entry.Set("x", static_cast<double>(t.pixel.x));
    entry.Set("y", static_cast<double>(t.pixel.y));
    list.Push(std::move(entry));
  }
  call.answer.Set("targets", std::move(list));
}

RegisterCommand targets{"targets", "targets", 0, 0, Targets};

}  // namespace
}  // namespace zintra::drive
