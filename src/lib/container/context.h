// A context gives a container its place in the running game: it fills it (extra bindings first,
// then the given installers, then those registered under its name), builds and ticks its kernel on
// the frame loop, and disposes it when the context ends. The project context lives for the run;
// each scene has a SceneContext whose container's parent is the project's.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scope.h"
#include "lib/container/installers.h"
#include "lib/container/kernel.h"

namespace eng {
class Loop;
}

namespace wirra {

using Installer = std::function<void(Container&)>;

class Context {
 public:
  Context(eng::Loop& loop, Container* parent, int capacity, std::string name);
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  const std::string& Name() const { return _name; }
  Container& GetContainer() { return _container; }
  Kernel& GetKernel() { return _kernel; }

  // Installs, registers the kernel's services, builds the eager bindings and starts ticking.
  void Install(const std::vector<Installer>& first = {});
  // Stops ticking and disposes the kernel's services; the container stays readable.
  void Dispose();

 private:
  eng::Loop& _loop;
  std::string _name;
  Container _container;
  Kernel _kernel;
  std::vector<eng::Scope> _hooks;
};

}  // namespace wirra
