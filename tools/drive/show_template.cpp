#include "drive/show_template.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace zintra::drive {
namespace {
constexpr const char* kScene = "Show";
}

eng::Object& ShowTemplate(GameApp& app, std::string_view address) {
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
  return *scene.Attach(std::move(canvas)).Children().front();
}

}  // namespace zintra::drive
