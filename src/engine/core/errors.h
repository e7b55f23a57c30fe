// The engine's exceptions. Each is a sentence a developer can act on.
#pragma once
#include <stdexcept>
#include <string>

namespace eng {

// Thrown when a Ref is followed after its target was destroyed; names the target's type.
class DeadRefError : public std::logic_error {
 public:
  explicit DeadRefError(const std::string& typeName)
      : std::logic_error("Ref<" + typeName + "> followed after its target was destroyed") {}
};

// Ends a wait whose source went away (a destroyed object, an unloaded scene, a dropped promise).
class CancelledError : public std::runtime_error {
 public:
  CancelledError() : std::runtime_error("the awaited source was destroyed") {}
  using std::runtime_error::runtime_error;
};

// Thrown by a missing packaged file, template, font or asset; names it.
class MissingAssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace eng
