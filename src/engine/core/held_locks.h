// Locks that say their name while they are held, for diagnostics: the driver's `stats` lists them,
// so a test that finds input blocked can see by what. A lock registers itself once, with a question
// the registry asks only when somebody looks.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scope.h"

namespace eng {

class HeldLocks {
 public:
  // Registered until the scope ends.
  [[nodiscard]] static Scope Track(std::string name, std::function<bool()> held);
  // The names of the locks held now, in the order they were registered.
  static std::vector<std::string> Names();
};

}  // namespace eng
