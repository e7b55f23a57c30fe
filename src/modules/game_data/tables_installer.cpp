// The design tables in the title scene's container, for services that take them as a dependency
// (the tower-level calculator, the unlock-condition resolver); everyone else reads `Tables`.
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "modules/game_data/table_container.h"

namespace zintra {
namespace {

const wirra::RegisterInstaller tables{
    "title", "design tables", [](wirra::Container& c) {
      // The container lives for the run, as the tables do: the binding shares it without owning it.
      // The container binds mutable types; every table it holds is const.
      c.Bind(std::shared_ptr<TableContainer>(std::shared_ptr<void>(),
                                             const_cast<TableContainer*>(&Tables::Instance())));
    }};

}  // namespace
}  // namespace zintra
