/*
 * Collects the registered types, finds them by name and answers questions about one type together
 * with its bases. Registration only stores a function; the first Find() or All() calls them all
 * and builds the map. Lookups walk from the type itself towards its root, while the list-making
 * methods recurse so that the base's entries come first.
 */
#include "engine/reflect/type.h"

#include <map>
#include <stdexcept>

namespace eng {
namespace {

// A static inside a function exists as soon as it is first used, so registrations from other files
// work in whatever order their static initialisers run.
std::vector<const TypeDesc& (*)()>& Pending() {
  static std::vector<const TypeDesc& (*)()> pending;
  return pending;
}

// Built on first use, after static initialisation, so that descriptions may name each other.
const std::map<std::string, const TypeDesc*, std::less<>>& Registry() {
  // Runs once, so a type registered after the first lookup is not found.
  static const auto registry = [] {
    std::map<std::string, const TypeDesc*, std::less<>> map;
    for (auto get : Pending()) {
      const TypeDesc& d = get();
      auto [it, fresh] = map.emplace(std::string(d.Name()), &d);
      // Registering one type twice is harmless, as both calls give the same address. Names carry
      // no namespace, so a::Gem and b::Gem would collide here.
      if (!fresh && it->second != &d) throw std::logic_error("two types are named " + std::string(d.Name()));
    }
    return map;
  }();
  return registry;
}

}  // namespace

void RegisterTypeDesc(const TypeDesc& (*get)()) {
  Pending().push_back(get);
}

const TypeDesc* TypeDesc::Find(std::string_view name) {
  auto& r = Registry();
  auto it = r.find(name);
  return it == r.end() ? nullptr : it->second;
}

std::vector<const TypeDesc*> TypeDesc::All() {
  std::vector<const TypeDesc*> all;
  for (auto& [name, d] : Registry()) all.push_back(d);
  return all;
}

// Compares addresses, which works because TypeOf<T>() keeps a single description per type. A type
// counts as its own kind.
bool TypeDesc::IsA(const TypeDesc& other) const {
  for (const TypeDesc* t = this; t; t = t->_base)
    if (t == &other) return true;
  return false;
}

std::shared_ptr<Entity> TypeDesc::Create() const {
  if (!_create) throw std::logic_error("type " + _name + " cannot be created from data");
  return _create();
}

std::vector<const FieldDesc*> TypeDesc::Fields() const {
  std::vector<const FieldDesc*> fields = _base ? _base->Fields() : std::vector<const FieldDesc*>{};
  for (auto& f : _fields) fields.push_back(&f);
  return fields;
}

// A field of the derived type hides one of the same name in a base, though Fields() lists both.
const FieldDesc* TypeDesc::FindField(std::string_view name) const {
  for (const TypeDesc* t = this; t; t = t->_base)
    for (auto& f : t->_fields)
      if (f.name == name) return &f;
  return nullptr;
}

std::vector<const InjectDesc*> TypeDesc::Injected() const {
  std::vector<const InjectDesc*> fields = _base ? _base->Injected() : std::vector<const InjectDesc*>{};
  for (auto& f : _injected) fields.push_back(&f);
  return fields;
}

bool TypeDesc::HasInjected() const {
  for (const TypeDesc* t = this; t; t = t->_base)
    if (!t->_injected.empty() || t->_afterInject) return true;
  return false;
}

// Only the nearest method is returned, so a base's own one runs only if the derived method calls
// it.
TypeDesc::AfterInjectFn TypeDesc::AfterInject() const {
  for (const TypeDesc* t = this; t; t = t->_base)
    if (t->_afterInject) return t->_afterInject;
  return nullptr;
}

const MethodDesc* TypeDesc::FindMethod(std::string_view name) const {
  for (const TypeDesc* t = this; t; t = t->_base)
    for (auto& m : t->_methods)
      if (m.name == name) return &m;
  return nullptr;
}

}  // namespace eng
