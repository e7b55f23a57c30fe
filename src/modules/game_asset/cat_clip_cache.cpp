#include "modules/game_asset/cat_clip_cache.h"

namespace zintra {

std::string CatClipCache::Get(CatType cat) {
  return "cats/" + CatTypeUtils::ToResourceKeyString(cat);
}

}  // namespace zintra
