/*
 * Builds a child container for one scene object when the injector reaches it, then passes the
 * object's frame updates to a kernel. Install has to run before GetContainer; until then updates
 * do nothing and destruction finds an empty kernel.
 */
#include "lib/container/object_context.h"

#include <stdexcept>

#include "engine/scene/object.h"
#include "lib/container/scene_bindings.h"

namespace wirra {

namespace {
const eng::RegisterType<SceneObjectContext> registered;
}

void SceneObjectContext::Describe(eng::TypeBuilder<SceneObjectContext>& t) {
  t.Base<eng::Component>()
      .Field<&SceneObjectContext::_context>("context")
      .AfterInject<&SceneObjectContext::Injected>();
}

void SceneObjectContext::Install(Container& parent, const ArgumentArray& extra) {
  // A second call is ignored, even with another parent or other arguments.
  if (_container) return;
  _container = std::make_unique<Container>(&parent, kCapacity);
  Container& c = *_container;
  eng::Object& object = GetObject();
  WirraBindingCollection::TryBind(object, c);
  for (const auto& entry : InstallersOf(_context)) entry.install(c);
  for (const auto& component : object.Components())
    if (auto* installer = dynamic_cast<ComponentInstaller*>(component.get())) {
      // Injected from the child container, so an installer component can depend on what the scene
      // bindings, registered installers and earlier installer components have bound.
      c.Inject(*installer, extra);
      installer->InstallBindings(c);
    }
  _kernel.RegisterServices(c);
  c.ResolveNonLazyProviders();
}

Container& SceneObjectContext::GetContainer() const {
  if (!_container)
    throw std::logic_error("the object context of " + GetObject().Path() + " is used before it was injected");
  return *_container;
}

SceneObjectContext* SceneObjectContext::Nearest(eng::Object& object) {
  const eng::TypeDesc& type = eng::TypeOf<SceneObjectContext>();
  for (eng::Object* at = &object; at; at = at->Parent())
    for (const auto& c : at->Components())
      if (&c->Type() == &type) return static_cast<SceneObjectContext*>(c.get());
  return nullptr;
}

bool SceneObjectContext::TryInject(eng::Object& object, Container& container, const ArgumentArray& extra) {
  auto* context = object.Get<SceneObjectContext>();
  if (!context) return false;
  container.Inject(*context, extra);
  return true;
}

void SceneObjectContext::Update(const eng::FrameTime&) {
  if (_container) _kernel.Tick();
}

void SceneObjectContext::LateUpdate(const eng::FrameTime&) {
  if (_container) _kernel.LateTick();
}

void SceneObjectContext::OnDestroy() {
  _kernel.Dispose();
}

}  // namespace wirra
