// `show ADDRESS`: puts a template on screen by itself, to look at it, in a scene of its own; the next
// `show` replaces it. A UI template goes on a canvas of its own over everything else, a world object
// where the world camera looks. A missing or damaged template answers the loader's error, which names
// the address.
#include <algorithm>

#include "drive/command.h"

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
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

  // Built before it joins the scene, so that a template that cannot be built leaves nothing behind.
  auto tree = app.GetTemplates().Build(address, /*underRect=*/true);
  if (dynamic_cast<eng::RectTransform*>(&tree->GetTransform())) {
    // UI: on a canvas of its own, over the game's.
    auto canvas = eng::Object::Create("ShowCanvas", true);
    auto& component = canvas->Add<eng::Canvas>();
    component.SetCamera(&app.HudCamera());
    component.overrideSorting = true;
    component.sortingOrder = 32000;
    eng::Place(std::move(tree), canvas.get(), nullptr, {}, eng::Activation::Active);
    scene.Attach(std::move(canvas));
  } else {
    // A world object (a cat's figure): where the world camera looks.
    auto& transform = tree->GetTransform();
    glm::vec3 at = transform.LocalPosition();
    transform.SetLocalPosition({app.WorldCamera().position, at.z});
    eng::Place(std::move(tree), nullptr, &scene, {}, eng::Activation::Active);
  }
  call.Step(1);
}

RegisterCommand show{"show", "show ADDRESS", 1, 16, Show};

}  // namespace
}  // namespace zintra::drive
