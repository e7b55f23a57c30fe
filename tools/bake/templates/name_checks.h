// Names that authored data uses and other stages know: asset addresses (what the asset stages wrote)
// and text keys (the language pack's). A stage that knows a kind registers the names it knows here; a
// kind nobody registers is not checked. The templates stage registers "asset address" (fields marked
// eng::AssetAddress) and "sprite" (sprite fields); the stage that bakes the texts is to register
// "text key" (fields marked eng::TextKey):
//
//   const bake::RegisterNameCheck keys("text key", [](const bake::Context& c) { return KeysOf(c); });
#pragma once
#include <map>
#include <set>
#include <string>

#include "bake/stage.h"

namespace bake {

using KnownNames = std::set<std::string>;
// Called once a bake, after the stages that run before the one that checks.
using KnownNamesFactory = KnownNames (*)(const Context& context);

std::map<std::string, KnownNamesFactory>& NameChecks();

struct RegisterNameCheck {
  RegisterNameCheck(const char* kind, KnownNamesFactory factory) { NameChecks()[kind] = factory; }
};

}  // namespace bake
