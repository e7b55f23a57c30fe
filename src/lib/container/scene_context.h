// A scene's context, the first object of its scene: its container (the project's child) lives and
// ticks with the scene and disposes its services when the scene unloads.
#pragma once
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "lib/container/context.h"

namespace eng {
class Scene;
}

namespace wirra {

class ProjectContext;

class SceneContext final : public eng::Component {
 public:
  static constexpr int kCapacity = 128;
  static void Describe(eng::TypeBuilder<SceneContext>& t) { t.Base<eng::Component>(); }

  // Fills the scene's container: the project's one-shot extra bindings, then `first`, then the
  // installers registered under `name`.
  static SceneContext& Create(eng::Scene& scene, ProjectContext& project, std::string name,
                              const std::vector<Installer>& first = {});

  Container& GetContainer() { return _context->GetContainer(); }
  Context& GetContext() { return *_context; }

 protected:
  void OnDestroy() override;

 private:
  std::unique_ptr<Context> _context;
  std::weak_ptr<std::vector<SceneContext*>> _registry;
};

}  // namespace wirra
