// Installers fill a context's container. Each is registered at build time in its own .cpp file,
// under the name of the context it fills:
//   const wirra::RegisterInstaller backKeys{"project", "back keys", [](wirra::Container& c) {
//     c.BindInterfacesAndSelfTo<BackKeys>();
//   }};
// A context runs its installers by priority, then by name. Since the first binding of a type wins
// inside a container, a stand-in registered at StandIn priority gives way to any real service that
// registers, with no edit elsewhere.
#pragma once
#include <string_view>
#include <vector>

namespace wirra {

class Container;

enum class Priority { Platform = -100, Service = 0, StandIn = 1000 };

using InstallFn = void (*)(Container& container);

struct InstallerEntry {
  std::string_view context;
  std::string_view name;
  InstallFn install;
  Priority priority;
};

struct RegisterInstaller {
  RegisterInstaller(std::string_view context, std::string_view name, InstallFn install,
                    Priority priority = Priority::Service);
};

// The installers registered for a context, in the order they run.
std::vector<InstallerEntry> InstallersOf(std::string_view context);

class IInstaller {
 public:
  virtual ~IInstaller() = default;
  virtual void InstallBindings(Container& container) = 0;
};

}  // namespace wirra
