/*
 * Puts a context on a new object of the scene, lists it with the project and fills it; destruction
 * disposes the services and then takes it off the list.
 */
#include "lib/container/scene_context.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "lib/container/project_context.h"

namespace wirra {

SceneContext& SceneContext::Create(eng::Scene& scene, ProjectContext& project, std::string name,
                                   const std::vector<Installer>& first) {
  auto& self = scene.CreateObject("SceneContext").Add<SceneContext>();
  project._scenes->push_back(&self);
  self._registry = project._scenes;
  self._context =
      std::make_unique<Context>(project.GetLoop(), &project.GetContainer(), kCapacity, std::move(name));
  std::vector<Installer> installers;
  // Runs ahead of the others because the first binding of a key wins.
  if (auto extra = project.TakeExtraBindings()) installers.push_back(std::move(extra));
  installers.insert(installers.end(), first.begin(), first.end());
  self._context->Install(installers);
  return self;
}

void SceneContext::OnDestroy() {
  if (_context) _context->Dispose();
  // Null when the project context, which owns the list, is already gone.
  if (auto registry = _registry.lock()) std::erase(*registry, this);
}

}  // namespace wirra
