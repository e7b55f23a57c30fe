/*
 * Fills a container in a fixed order, lets a kernel collect its services, then hooks that kernel
 * into the frame loop. Dispose undoes this from the other end, and the destructor calls it too, so
 * it has to bear repeated calls.
 */
#include "lib/container/context.h"

#include "engine/scene/loop.h"

namespace wirra {

Context::Context(eng::Loop& loop, Container* parent, int capacity, std::string name)
    : _loop(loop), _name(std::move(name)), _container(parent, capacity) {}

Context::~Context() {
  Dispose();
}

void Context::Install(const std::vector<Installer>& first) {
  for (const auto& install : first) install(_container);
  for (const auto& entry : InstallersOf(_name)) entry.install(_container);
  _kernel.RegisterServices(_container);
  _container.ResolveNonLazyProviders();
  // Services tick before the components' updates, and late-tick after theirs; nearer contexts
  // (scenes) after the project's.
  const int order = _container.Parent() ? -900 : -1000;
  _hooks.push_back(
      _loop.AddHook(eng::Phase::Update, order, [this](const eng::FrameTime&) { _kernel.Tick(); }));
  _hooks.push_back(
      _loop.AddHook(eng::Phase::LateUpdate, order, [this](const eng::FrameTime&) { _kernel.LateTick(); }));
}

void Context::Dispose() {
  // Hooks go before the kernel, because a tick on a disposed kernel throws.
  _hooks.clear();
  _kernel.Dispose();
}

}  // namespace wirra
