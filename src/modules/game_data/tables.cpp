/*
 * Keeps the loader and the container it produced in one function-local state. Install must come
 * first; it drops what was loaded, so the next access loads afresh, and the end of its scope
 * clears both.
 */
#include <stdexcept>

#include "modules/game_data/table_container.h"

namespace zintra {
namespace {

struct State {
  Tables::Loader loader;
  std::shared_ptr<const TableContainer> loaded;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

eng::Scope Tables::Install(Loader loader) {
  TheState().loader = std::move(loader);
  TheState().loaded.reset();
  return eng::Scope([] { TheState() = {}; });
}

void Tables::Initialize() {
  State& s = TheState();
  if (s.loaded) return;
  if (!s.loader)
    throw std::logic_error("the design tables are read before the game has installed their loader");
  s.loaded = s.loader();  // a failure keeps nothing; the next access loads again
}

const TableContainer& Tables::Instance() {
  Initialize();
  // A loader can return null without throwing; the state then stays unloaded and a later call runs
  // it again.
  if (!TheState().loaded) throw std::runtime_error("the design tables loaded as nothing");
  return *TheState().loaded;
}

bool Tables::IsLoaded() {
  return TheState().loaded != nullptr;
}

}  // namespace zintra
