/*
 * Runs the parentless context at the root, setting the constructor hook before filling it because
 * Install already builds the eager bindings.
 */
#include "lib/container/project_context.h"

#include "lib/container/constructor.h"

namespace wirra {

ProjectContext::ProjectContext(eng::Loop& loop)
    : _loop(loop), _context(loop, nullptr, 64, std::string(kName)) {}

ProjectContext::~ProjectContext() {
  Dispose();
}

void ProjectContext::Install(const std::vector<Installer>& first) {
  Constructor::SetHook(&RegisteredConstructors());
  _context.Install(first);
}

}  // namespace wirra
