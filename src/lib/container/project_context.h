// The project's context: one container for the whole run, the parent of every scene's. It installs
// the registered constructors, then its installers; it knows the live scene contexts and holds the
// one-shot extra bindings that the next scene context applies before its own installers.
#pragma once
#include <memory>

#include "lib/container/context.h"

namespace eng {
class Scene;
}

namespace wirra {

class SceneContext;

class ProjectContext {
 public:
  static constexpr std::string_view kName = "project";

  explicit ProjectContext(eng::Loop& loop);
  ~ProjectContext();

  void Install(const std::vector<Installer>& first = {});
  Container& GetContainer() { return _context.GetContainer(); }
  Context& GetContext() { return _context; }
  eng::Loop& GetLoop() { return _loop; }
  void Dispose() { _context.Dispose(); }

  // Applied to the next scene context made, before its installers; then forgotten.
  void SetExtraBindings(Installer install) { _extraBindings = std::move(install); }
  Installer TakeExtraBindings() { return std::exchange(_extraBindings, nullptr); }

  // The live scene contexts, oldest first.
  const std::vector<SceneContext*>& Scenes() const { return *_scenes; }
  // The newest scene's answer for T (with what it inherits), or none.
  template <typename T>
  std::shared_ptr<T> TryResolveInScenes();

 private:
  friend class SceneContext;
  eng::Loop& _loop;
  Context _context;
  Installer _extraBindings;
  std::shared_ptr<std::vector<SceneContext*>> _scenes = std::make_shared<std::vector<SceneContext*>>();
};

}  // namespace wirra

#include "lib/container/scene_context.h"

template <typename T>
std::shared_ptr<T> wirra::ProjectContext::TryResolveInScenes() {
  std::shared_ptr<T> found;
  for (auto it = _scenes->rbegin(); it != _scenes->rend(); ++it)
    if ((*it)->GetContainer().TryResolve(found)) return found;
  return nullptr;
}
