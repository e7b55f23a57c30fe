// The back key's road: a stack of receivers, the top one asked first; a receiver answers whether it
// used the key, and the next one down is asked when it did not. The project's dispatcher is bound in
// its container and ticked every frame.
#pragma once
#include <functional>
#include <memory>

#include "engine/core/scope.h"

namespace zintra {

class BackKeyDispatcher {
 public:
  using Delegate = std::function<bool()>;  // true: the key was used
  virtual ~BackKeyDispatcher() = default;

  // Puts a receiver on top; it leaves the stack when the scope ends.
  [[nodiscard]] virtual eng::Scope Push(Delegate receiver) = 0;
};

}  // namespace zintra
