// One container's own bindings, in the order they were made, and the map that answers single
// resolutions: the first binding of a (type, identifier) in a container wins.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "lib/container/argument_array.h"

namespace wirra {

using ProvideDelegate =
    std::function<Any(Container& container, const TypeInfo& concrete, const ArgumentArray& extra)>;

enum class BindFlag : std::uint8_t { Primary = 1, Interfaces = 2, PrimaryAndInterfaces = 3 };

struct BindingId {
  eng::TypeId type = nullptr;
  std::int32_t id = 0;
  bool operator==(const BindingId&) const = default;
};
struct BindingIdHash {
  std::size_t operator()(const BindingId& b) const {
    return std::hash<const void*>()(b.type) * 31 + std::hash<std::int32_t>()(b.id);
  }
};

struct ProviderInfo {
  std::array<const TypeInfo*, 4> contracts{};
  int contractCount = 0;
  std::int32_t id = 0;
  ProvideDelegate provider;            // empty once resolved, and for instance bindings
  const TypeInfo* concrete = nullptr;  // the type the provider builds
  ArgumentArray arguments;
  bool hasInstance = false;
  Any instance;

  bool Answers(eng::TypeId type) const;
};

class ProviderRepo {
 public:
  ProviderRepo(Container& owner, int capacity);

  int Register(ProviderInfo info);
  // The binding's instance, built on first use with the container it was bound in, then kept.
  Any Resolve(int index);
  int Find(const BindingId& key) const;  // -1: none
  int Count() const { return static_cast<int>(_providers.size()); }
  const ProviderInfo& At(int index) const { return _providers[index]; }

 private:
  Container& _owner;
  std::vector<ProviderInfo> _providers;
  std::unordered_map<BindingId, int, BindingIdHash> _primary;
};

}  // namespace wirra
