// A native alert dialog, as the driver sees it: `dialog` tells the oldest open one (null when none),
// `dialog N` presses its button N (-1 closes it without an answer), as a player would.
#include <fmt/format.h>

#include "drive/command.h"

namespace zintra::drive {
namespace {

eng::Json Describe(const eng::Alert* alert) {
  if (!alert) return {};
  auto j = eng::Json::Object();
  j.Set("title", alert->title);
  j.Set("message", alert->message);
  auto buttons = eng::Json::Array();
  for (auto& b : alert->buttons) buttons.Push(b);
  j.Set("buttons", std::move(buttons));
  return j;
}

void Dialog(Call& call) {
  auto* dialogs = &call.platform.Dialogs();
  if (!call.args.empty()) {
    double button = call.Number(0, "BUTTON");
    if (!dialogs->Open()) throw BadArguments("no dialog is open");
    if (button != static_cast<int>(button) || !dialogs->Answer(static_cast<int>(button)))
      throw BadArguments(fmt::format("the dialog has no button {}", call.Arg(0)));
    call.Step(1);
  }
  call.answer.Set("dialog", Describe(dialogs->Open()));
}

RegisterCommand dialog{"dialog", "dialog [BUTTON]", 0, 1, Dialog};

}  // namespace
}  // namespace zintra::drive
