// How a variable of a form becomes a formatting argument: a provider per usage, made by the
// built-in table or by the game's factory, and kept until the language changes.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "modules/localization/formatter.h"

namespace zintra::loc {

class Localization;

class ITextProvider {
 public:
  virtual ~ITextProvider() = default;
  virtual FormatArg Provide(std::int32_t argument) = 0;
};

// The game's usages (cats, interiors, themes ...): a provider, or null for a usage it does not know.
using TextProviderFactory = std::function<std::unique_ptr<ITextProvider>(std::uint32_t usage, Localization&)>;

}  // namespace zintra::loc
