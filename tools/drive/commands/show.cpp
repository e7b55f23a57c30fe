// `show ADDRESS`: puts a template on screen by itself, to look at it. It goes on a canvas of its own,
// over everything else, in a scene of its own; the next `show` replaces it. A missing or damaged
// template answers the loader's error, which names the address.
#include <algorithm>

#include "drive/command.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace zintra::drive {
namespace {

constexpr const char* kScene = "Show";

void Show(Call& call) {
  auto& app = call.app;
  // An address may hold spaces ("Title_UI (ChineseBuild)"): it is the rest of the line.
  std::string address(call.Arg(0));
  for (std::size_t i = 1; i < call.args.size(); ++i) address += " " + std::string(call.Arg(i));
  auto& loop = app.GetLoop();
  auto& scenes = loop.Scenes();
  auto it = std::find_if(scenes.begin(), scenes.end(), [](auto& s) { return s->Name() == kScene; });
  // A fresh scene each time: the previous template goes, whatever it left behind.
  if (it != scenes.end()) loop.UnloadScene(**it);
  auto& scene = loop.CreateScene(kScene);

  auto canvas = eng::Object::Create("ShowCanvas", true);
  auto& component = canvas->Add<eng::Canvas>();
  component.SetCamera(&app.HudCamera());
  component.overrideSorting = true;
  component.sortingOrder = 32000;
  // Built before it joins the scene, so that a template that cannot be built leaves nothing behind.
  app.GetTemplates().Instantiate(address, *canvas);
  scene.Attach(std::move(canvas));
  call.Step(1);
}

RegisterCommand show{"show", "show ADDRESS", 1, 16, Show};

}  // namespace
}  // namespace zintra::drive
