// The container never catches, logs or retries: every failure is one of these, to the caller.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include "lib/container/hasher.h"

namespace wirra {

// Nothing (or nothing but an empty object) is bound for a required type and identifier.
class ResolveError : public std::runtime_error {
 public:
  ResolveError(std::string typeName, std::int32_t id)
      : std::runtime_error("Failed to Resolve: " + typeName + ", " + Hasher::ToHumanReadableString(id)),
        _typeName(std::move(typeName)),
        _id(id) {}
  const std::string& TypeName() const { return _typeName; }
  std::int32_t Id() const { return _id; }

 private:
  std::string _typeName;
  std::int32_t _id;
};

// A binding under no type, or under more types than a binding holds.
class ContractCountError : public std::invalid_argument {
 public:
  explicit ContractCountError(int count)
      : std::invalid_argument("지원되는 타입개수가 아닙니다: " + std::to_string(count)) {}
};

// A type the container cannot build: abstract, or with no constructor described for it.
class ConstructorError : public std::logic_error {
 public:
  ConstructorError()
      : std::logic_error("There are multiple constructors but none are marked with [Inject]") {}
};

}  // namespace wirra
