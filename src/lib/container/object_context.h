// An object context gives one object and everything under it a container of their own, a child of
// the container that copies the object. It is filled when the object is injected: the scene bindings
// on the object, then the installers registered under the context's name and those placed on the
// object as components, then the eager bindings. The object's kernel ticks while the object is live
// and disposes what the child bound when the object is destroyed. What the child binds stays
// invisible to its parent.
#pragma once
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "lib/container/kernel.h"

namespace wirra {

class SceneObjectContext final : public eng::Component, public eng::IUpdate, public eng::ILateUpdate {
 public:
  static constexpr int kCapacity = 32;
  static void Describe(eng::TypeBuilder<SceneObjectContext>& t);

  // Fills the object's container once, as a child of `parent`.
  void Install(Container& parent, const ArgumentArray& extra = {});
  bool Installed() const { return _container != nullptr; }
  // std::logic_error before the object was injected.
  Container& GetContainer() const;
  const std::string& ContextName() const { return _context; }
  void SetContextName(std::string name) { _context = std::move(name); }

  // The context on the object or its nearest ancestor that carries one, or none.
  static SceneObjectContext* Nearest(eng::Object& object);
  // Installs the context on `object`, if it carries one, under `container`.
  static bool TryInject(eng::Object& object, Container& container, const ArgumentArray& extra = {});

  void Update(const eng::FrameTime& time) override;
  void LateUpdate(const eng::FrameTime& time) override;

 protected:
  void OnDestroy() override;

 private:
  void Injected() {}  // marks the context for the injector, which installs it first

  std::string _context;
  std::unique_ptr<Container> _container;
  Kernel _kernel;
};

// An installer placed on a context's object (a scene's sandbox, an activity's own services).
class ComponentInstaller : public eng::Component, public IInstaller {
 public:
  static void Describe(eng::TypeBuilder<ComponentInstaller>& t) { t.Base<eng::Component>(); }
};

}  // namespace wirra
