// The cats' figures. A figure is a template: the shared rig dressed in the cat's coat, markings and
// the things it wears, at "cats/<two digits>_<cat>" ("cats/00_Normal").
#pragma once
#include <string>

#include "modules/game_base/cat_type.h"

namespace zintra {

struct CatClipCache {
  // The address of the cat's figure.
  static std::string Get(CatType cat);
};

}  // namespace zintra
