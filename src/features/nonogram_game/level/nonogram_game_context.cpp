/*
 * Registers the context component without describing any field, since the level starter fills them
 * in code.
 */
#include "features/nonogram_game/level/nonogram_game_context.h"

namespace zintra::nonogram {

namespace {
const eng::RegisterType<NonogramGameContext> registered;
}

void NonogramGameContext::Describe(eng::TypeBuilder<NonogramGameContext>& t) {
  t.Base<eng::Component>();
}

}  // namespace zintra::nonogram
