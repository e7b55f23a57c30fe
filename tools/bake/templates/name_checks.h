// Names that authored data uses and other stages know: asset addresses (what the asset stages wrote)
// and text keys (the language pack's). A stage that knows a kind registers its check here; a kind
// nobody checks yet is accepted. The templates stage registers "asset address"; the language pack
// stage is to register "text key".
#pragma once
#include <functional>
#include <map>
#include <string>

#include "bake/stage.h"

namespace bake {

using NameCheck = std::function<bool(const std::string& name)>;
// Made once a bake, after the stages that run before the one that checks.
using NameCheckFactory = NameCheck (*)(const Context& context);

std::map<std::string, NameCheckFactory>& NameChecks();

struct RegisterNameCheck {
  RegisterNameCheck(const char* kind, NameCheckFactory factory) { NameChecks()[kind] = factory; }
};

}  // namespace bake
