/*
 * Collects registrations in a list during static initialisation and turns them into a map by type
 * id when an instance is first asked for. Instantiate tries the installed hook, then falls back to
 * the type's own constructor when there is no hook or it declines.
 */
#include "lib/container/constructor.h"

#include <unordered_map>

namespace wirra {
namespace {

IConstructorHook*& TheHook() {
  static IConstructorHook* hook = nullptr;
  return hook;
}

// Local to the function so that the list exists whenever a registration in another source file
// runs, whatever the order of static initialisation.
std::vector<const TypeInfo& (*)()>& Registered() {
  static std::vector<const TypeInfo& (*)()> registered;
  return registered;
}

// Built on first use, after static initialisation has registered every type.
class Registrations final : public IConstructorHook {
 public:
  bool TryCreateInstance(const TypeInfo& concrete, Container& container, const ArgumentArray& extra,
                         Any& instance) override {
    // A type registered once the map has entries is not seen, and emplace keeps the first entry of
    // a duplicate id.
    if (_byType.empty())
      for (auto get : Registered()) _byType.emplace(get().id, get().construct);
    auto it = _byType.find(concrete.id);
    if (it == _byType.end() || !it->second) return false;
    instance = it->second(container, extra);
    return true;
  }

 private:
  std::unordered_map<eng::TypeId, Any (*)(Container&, const ArgumentArray&)> _byType;
};

}  // namespace

// The pointer is not owned, so the hook must outlive its use; null turns it off.
void Constructor::SetHook(IConstructorHook* hook) {
  TheHook() = hook;
}

IConstructorHook* Constructor::Hook() {
  return TheHook();
}

Any Constructor::Instantiate(const TypeInfo& concrete, Container& container, const ArgumentArray& extra) {
  Any made;
  if (auto* hook = Hook(); hook && hook->TryCreateInstance(concrete, container, extra, made)) return made;
  if (!concrete.construct) throw ConstructorError();
  return concrete.construct(container, extra);
}

IConstructorHook& RegisteredConstructors() {
  static Registrations hook;
  return hook;
}

void AddRegisteredConstructor(const TypeInfo& (*type)()) {
  Registered().push_back(type);
}

}  // namespace wirra
