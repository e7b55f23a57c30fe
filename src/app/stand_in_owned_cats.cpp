// Stand-in for the player's cats until the save is read at start: a new player's, the Normal cat
// alone.
#include "app/pending.h"

namespace zintra {

CatMask PendingOwnedCats() {
  return CatMask(CatType::Normal);
}

}  // namespace zintra
