#include "lib/container/installers.h"

#include <algorithm>

namespace wirra {
namespace {
std::vector<InstallerEntry>& All() {
  static std::vector<InstallerEntry> all;
  return all;
}
}  // namespace

RegisterInstaller::RegisterInstaller(std::string_view context, std::string_view name, InstallFn install,
                                     Priority priority) {
  All().push_back({context, name, install, priority});
}

std::vector<InstallerEntry> InstallersOf(std::string_view context) {
  std::vector<InstallerEntry> of;
  for (const auto& e : All())
    if (e.context == context) of.push_back(e);
  // Registration order across files is the linker's; priority and name make it the same every run.
  std::ranges::sort(of, [](const InstallerEntry& a, const InstallerEntry& b) {
    return a.priority != b.priority ? a.priority < b.priority : a.name < b.name;
  });
  return of;
}

}  // namespace wirra
